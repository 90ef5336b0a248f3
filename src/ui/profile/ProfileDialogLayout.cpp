/*
 * Holds the fixed layout of the profile manager's drawn parts. One table of click regions serves
 * both hit-testing and ProfileClickRect. PaintProfileDialog draws the title, the close button, and
 * the New and Delete images with captions placed to match.
 */
#include "ui/profile/ProfileDialogLayout.h"

#include "common/Tr.h"
#include "profile/ProfileTexts.h"
#include "ui/controls/HotRect.h"

#include <array>

namespace hx {
namespace {

constexpr int kTitleHeight = 15;
constexpr int kButtonLabelHeight = 16;

// The New and Delete images, 67 by 26, and where their captions go: right of the icon each
// carries at its left, inside the frame.
constexpr int kNewX = 13;
constexpr int kDeleteX = 183;
constexpr int kCommandY = 575;
constexpr Rect CaptionRightOfIcon(int imageX) {
    constexpr int kIconWidth = 17;
    constexpr int kInset = 3;
    // Worked example for New: x = 13 + 17 = 30, y = 575 + 3 = 578, width = 67 - 17 - 3 = 47,
    // height = 26 - 6 = 20.
    return {imageX + kIconWidth, kCommandY + kInset, 67 - kIconWidth - kInset, 26 - 2 * kInset};
}

struct ClickRegion {
    HotRect rect;
    ProfileClick click;
};
// Checked in order, and the first region containing the point wins. New and Delete start one pixel
// right of and below their images and reach down to 624, well below the 26-pixel pictures.
constexpr std::array kRegions{
    ClickRegion{{248, 11, 262, 24}, ProfileClick::kClose},
    ClickRegion{{14, 576, 79, 624}, ProfileClick::kNew},
    ClickRegion{{184, 576, 249, 624}, ProfileClick::kDelete},
};

} // namespace

ProfileClick ProfileDialogHitTest(int x, int y) {
    for (const ClickRegion& r : kRegions) {
        if (r.rect.Contains(x, y))
            return r.click;
    }
    return ProfileClick::kNone;
}

HotRect ProfileClickRect(ProfileClick click) {
    for (const ClickRegion& r : kRegions) {
        if (r.click == click)
            return r.rect;
    }
    // left 1 > right 0 marks an empty rectangle, returned for kNone or any click without a region.
    return {1, 1, 0, 0};
}

void PaintProfileDialog(Canvas& canvas) {
    canvas.DrawLabel(kProfileTitle, 10, 10, kTitleHeight, kLabelColour);
    canvas.DrawSkinImage("button-close-normal.png", 247, 10);
    canvas.DrawSkinImage("New.png", kNewX, kCommandY);
    canvas.DrawLabelCentred(kProfileNewText, kButtonLabelHeight, kLabelColour,
                            CaptionRightOfIcon(kNewX));
    canvas.DrawSkinImage("Delete.png", kDeleteX, kCommandY);
    canvas.DrawLabelCentred(kProfileDeleteText, kButtonLabelHeight, kLabelColour,
                            CaptionRightOfIcon(kDeleteX));
}

} // namespace hx
