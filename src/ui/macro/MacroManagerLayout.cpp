/*
 * Hit-tests, tracks hover over and paints the macro manager's skinned regions. The kRegions table,
 * indexed by region number, is the single source for hit tests, hot rects and images.
 * MacroRegionAt scans it in order. MacroPointerMoved updates the shared MacroPointerState and
 * reports which regions need repainting. The paint functions then draw buttons from that hover
 * state and the two check boxes from MacroPaintFlags.
 */
#include "ui/macro/MacroManagerLayout.h"

#include "ui/macro/MacroTexts.h"
#include "ui/controls/HotRect.h"

namespace hx {
namespace {

// The entries are indexed by region number, so their order must match the MacroRegion enum; it is
// also the order in which MacroRegionAt tests them.
constexpr std::array<SkinnedButton, kMacroRegionCount> kRegions{{
    {{290, 100, 379, 124}, "Record-normal.png", "Record-over.png"},
    {{368, 168, 382, 182}, "Pane.png", "PaneMakingTick.png"},
    {{296, 315, 310, 329}, "Pane.png", "PaneMakingTick.png"},
    {{20, 368, 77, 392}, "button-new-normal.png", "button-new-over.png"},
    {{80, 368, 137, 392}, "button-new-normal.png", "button-new-over.png"},
    {{280, 400, 337, 424}, "button-new-normal.png", "button-new-over.png"},
    {{340, 400, 397, 424}, "button-new-normal.png", "button-new-over.png"},
}};

// The buttons whose state is the pointer hovering over them.
constexpr std::array kHoverButtons{kMacroRegionRecord, kMacroRegionNew, kMacroRegionDelete,
                                   kMacroRegionOk, kMacroRegionCancel};

// A caption is drawn with its top left at (x, y), using the given text height.
struct Caption {
    std::string_view text;
    int x, y, height;
};
constexpr std::array kHeadings{
    Caption{kTitleText, 16, 9, 18},
    Caption{kMacroListHeading, 32, 60, 15},
    Caption{kEventListHeading, 185, 60, 15},
    Caption{kSettingsHeading, 280, 60, 15},
};
constexpr int kRecordCaptionHeight = 14;
constexpr Caption kRecordStopCaption{kRecordStopHint, 292, 128, 12};
constexpr int kDelayLabelX = 290;
// Holds one y for each of the three parts of kDelayBoxLabel, stacked 15 pixels apart at x 290.
constexpr std::array kDelayLabelY{153, 168, 183};
constexpr int kCheckLabelHeight = 15;
// Two pixels clear above its tick box.
constexpr Caption kRepeatCaption{kRepeatLabel, 295, 298, kCheckLabelHeight};
// The captions of regions 3 to 6, in region order, each centred on its button.
constexpr int kButtonCaptionHeight = 12;
// Indexed by region - kMacroRegionNew, so the order New, Delete, OK, Cancel matches regions 3 to
// 6.
constexpr std::array kButtonCaptions{kNewText, kDeleteText, kOkText, kCancelText};

void Draw(Canvas& canvas, const Caption& c) {
    canvas.DrawLabel(c.text, c.x, c.y, c.height, kLabelColour);
}

// All four captions are drawn each time, whichever region was repainted.
void DrawButtonCaptions(Canvas& canvas) {
    for (int region = kMacroRegionNew; region <= kMacroRegionCancel; ++region)
        canvas.DrawLabelCentred(kButtonCaptions[static_cast<std::size_t>(region - kMacroRegionNew)],
                                kButtonCaptionHeight, kLabelColour,
                                CaptionArea(kRegions[static_cast<std::size_t>(region)]));
}

// The check boxes show their flags and ignore hover; every other region shows its hover entry.
bool IsActive(int region, const MacroPointerState& pointer, const MacroPaintFlags& flags) {
    switch (region) {
    case kMacroRegionDelayBox:
        return flags.delayMode;
    case kMacroRegionRepeatBox:
        return flags.repeatEnabled;
    default:
        return pointer.hover[static_cast<std::size_t>(region)];
    }
}

void DrawRegionImage(Canvas& canvas, int region, bool active) {
    const SkinnedButton& r = kRegions[static_cast<std::size_t>(region)];
    DrawSkinnedButton(canvas, r, active);
}

void DrawRecordCaption(Canvas& canvas, bool recordingOn) {
    canvas.DrawLabelCentred(recordingOn ? kStopRecordingText : kStartRecordingText,
                            kRecordCaptionHeight, kLabelColour,
                            CaptionArea(kRegions[kMacroRegionRecord]));
}

} // namespace

// The first region in table order that contains the point wins.
int MacroRegionAt(int x, int y) {
    for (int i = 0; i < kMacroRegionCount; ++i) {
        const SkinnedButton& r = kRegions[static_cast<std::size_t>(i)];
        if (r.Contains(x, y))
            return i;
    }
    return kMacroRegionNone;
}

// A number outside 0..6 gives {1, 1, 0, 0}, which is empty because left > right.
HotRect MacroRegionRect(int region) {
    if (region < 0 || region >= kMacroRegionCount)
        return {1, 1, 0, 0};
    return kRegions[static_cast<std::size_t>(region)];
}

MacroMouseMove MacroPointerMoved(MacroPointerState& pointer, int x, int y) {
    MacroMouseMove out;
    const int r = MacroRegionAt(x, y);
    // When the pointer stays in the same region, nothing is repainted; a drag is allowed only when
    // that region is none.
    if (r == pointer.lastRegion) {
        out.dragWindow = r == kMacroRegionNone;
        return out;
    }
    pointer.lastRegion = r;
    // Entering a check box records the region but leaves the hover flags and asks for no repaint.
    if (r == kMacroRegionDelayBox || r == kMacroRegionRepeatBox)
        return out;
    // Only the button now under the pointer is left hovered. Going from no region onto OK sets
    // hover[5] and repaints {5}; leaving every region repaints all five buttons.
    for (int button : kHoverButtons)
        pointer.hover[static_cast<std::size_t>(button)] = button == r;
    if (r == kMacroRegionNone)
        out.repaint.assign(kHoverButtons.begin(), kHoverButtons.end());
    else
        out.repaint.push_back(r);
    return out;
}

void PaintMacroManager(Canvas& canvas, const MacroPointerState& pointer,
                       const MacroPaintFlags& flags) {
    // The background goes first, and each button's caption is drawn after all the button images so
    // no image covers it. The delay box is drawn last.
    canvas.DrawSkinImage(kMacroBackground, 0, 0);
    for (const Caption& c : kHeadings)
        Draw(canvas, c);
    DrawRegionImage(canvas, kMacroRegionRecord, IsActive(kMacroRegionRecord, pointer, flags));
    DrawRecordCaption(canvas, flags.recordingOn);
    Draw(canvas, kRecordStopCaption);
    for (std::size_t i = 0; i < kDelayBoxLabel.size(); ++i)
        canvas.DrawLabel(kDelayBoxLabel[i], kDelayLabelX, kDelayLabelY[i], kCheckLabelHeight,
                         kLabelColour);
    DrawRegionImage(canvas, kMacroRegionRepeatBox, flags.repeatEnabled);
    Draw(canvas, kRepeatCaption);
    for (int region = kMacroRegionNew; region <= kMacroRegionCancel; ++region)
        DrawRegionImage(canvas, region, IsActive(region, pointer, flags));
    DrawButtonCaptions(canvas);
    DrawRegionImage(canvas, kMacroRegionDelayBox, flags.delayMode);
}

void PaintMacroRegion(Canvas& canvas, int region, const MacroPointerState& pointer,
                      const MacroPaintFlags& flags) {
    // A number outside 0..6 draws nothing.
    if (region < 0 || region >= kMacroRegionCount)
        return;
    DrawRegionImage(canvas, region, IsActive(region, pointer, flags));
    DrawButtonCaptions(canvas);
    // The record button's caption sits in its own area, so it is drawn again over the fresh image.
    if (region == kMacroRegionRecord)
        DrawRecordCaption(canvas, flags.recordingOn);
}

} // namespace hx
