#include "app/Language.h"
#include "device/Listener.h"
#include "model/DeviceImage.h"
#include "model/EffectTable.h"
#include "model/FunctionCatalogue.h"
#include "model/RemapEntry.h"
#include "platform/QtTranslate.h"
#include "support/FakeServices.h"
#include "support/LinkedKeyboard.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/HotRect.h"
#include "ui/controls/LabelFonts.h"
#include "ui/controls/QtCanvas.h"
#include "ui/controls/SkinCache.h"
#include "ui/controls/SkinManifest.h"
#include "ui/controls/SkinnedSliderModel.h"
#include "ui/frame/MainLayout.h"
#include "ui/keymap/KeyMapController.h"
#include "ui/keymap/KeyMapLayout.h"
#include "ui/keymap/KeyMapPaint.h"
#include "ui/macro/MacroManagerLayout.h"
#include "ui/macro/MacroTexts.h"
#include "ui/main/HelpWindow.h"
#include "ui/main/MainAccessibleText.h"
#include "ui/main/MainWindowController.h"
#include "ui/panel/EffectList.h"
#include "ui/panel/MainSliders.h"
#include "ui/panel/PanelSliders.h"
#include "ui/panel/ResponseList.h"
#include "ui/profile/ProfileDialogLayout.h"
#include "ui/sync/ChangeLines.h"
#include "ui/sync/PendingPaint.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace hx {
namespace {

namespace fs = std::filesystem;

bool HasCyrillic(std::string_view utf8) {
    // U+0400..U+04FF are two bytes, D0..D3 and a continuation byte.
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80)
            return true;
    }
    return false;
}

// The program's translators for one language, as main() installs them.
class Speaking {
public:
    explicit Speaking(const char* language) {
        translators_.Install(*QCoreApplication::instance(), QString::fromLatin1(language));
    }

private:
    Translators translators_;
};

// One call of a paint: a label (at its corner, or centred in an area), or a skin image, bitmap
// or filled cell as the rectangle it covers.
struct Drawn {
    QRect rect; // an image's; empty for a label
    std::string text;
    int x = 0, y = 0, height = 0;
    std::optional<Rect> area{};
    bool IsLabel() const { return rect.isEmpty(); }
};

// Keeps what a paint draws, in order: its labels and where its pictures lie.
class PaintLog final : public Canvas {
public:
    PaintLog(SkinCache& skins, std::filesystem::path folder)
        : skins_(skins), folder_(std::move(folder)) {}

    std::vector<Drawn> calls;

    void DrawSkinImage(std::string_view name, int x, int y) override {
        const QImage image = skins_.Load(folder_, name);
        Picture({x, y, image.width(), image.height()});
    }
    void DrawSkinImagePart(std::string_view, Rect source, int x, int y) override {
        Picture({x, y, source.width, source.height});
    }
    void DrawBitmapPart(BitmapId, Rect source, int x, int y) override {
        Picture({x, y, source.width, source.height});
    }
    void DrawLabel(std::string_view text, int x, int y, int height, Colour) override {
        if (!text.empty())
            calls.push_back({{}, std::string(text), x, y, height});
    }
    void DrawLabelCentred(std::string_view text, int height, Colour, Rect area) override {
        if (!text.empty())
            calls.push_back({{}, std::string(text), 0, 0, height, area});
    }
    void DrawOutline(int, int, int, int) override {}
    void FillCell(int left, int top, int right, int bottom, Colour) override {
        Picture({left, top, right - left, bottom - top});
    }

private:
    void Picture(Rect r) {
        if (r.width > 0 && r.height > 0)
            calls.push_back({QRect(r.x, r.y, r.width, r.height), {}});
    }

    SkinCache& skins_;
    std::filesystem::path folder_;
};

// The region code under a point of a window (a button, a list row), or a negative number.
using HitTestFn = std::function<int(int x, int y)>;

// One picture of a window: what its paint drew, its size, the regions whose captions must stay
// inside them, and the places of the window's own controls (edits, lists) over it.
struct Picture {
    std::string name;
    std::vector<Drawn> calls;
    QSize size;
    HitTestFn region{};
    std::vector<Rect> controls{};
};

QRect ToQRect(Rect r) {
    return {r.x, r.y, r.width, r.height};
}

// The rectangle of the region under `p`, as far as the region reaches from it along its row
// and its column; none when no captioned region is there.
std::optional<QRect> RegionAround(const HitTestFn& region, QPoint p) {
    if (!region || region(p.x(), p.y()) < 0)
        return std::nullopt;
    const int code = region(p.x(), p.y());
    const auto reach = [&](int dx, int dy) {
        QPoint at = p;
        while (std::abs(at.x() - p.x()) < 2000 && std::abs(at.y() - p.y()) < 2000 &&
               region(at.x() + dx, at.y() + dy) == code)
            at += QPoint(dx, dy);
        return at;
    };
    return QRect(QPoint(reach(-1, 0).x(), reach(0, -1).y()),
                 QPoint(reach(1, 0).x(), reach(0, 1).y()));
}

// The main window's trackbars, drawn where the window places them.
class PlacedSliders final : public PanelSliders {
public:
    void Show(int, bool) override {}
    void DrawSlider(Canvas& canvas, int id) override {
        const int top = id == kSpeedSliderId        ? kSpeedSliderTop
                        : id == kBrightnessSliderId ? kBrightnessSliderTop
                                                    : rateTop_;
        SliderPlacement placement;
        placement.left = kSliderLeft;
        placement.top = top;
        placement.right = kSliderLeft + kSliderWidth;
        placement.bottom = top + kSliderHeight;
        hx::DrawSlider(canvas, id, placement);
    }
    void PlaceReportRate(int top) override { rateTop_ = top; }

private:
    int rateTop_ = 0;
};

// The window pixels a label covers visibly (a quarter opaque or more) when it is drawn alone
// through the program's own canvas on a screen of device pixel ratio `ratio`.
QRect InkOf(const Drawn& label, double ratio, int windowWidth, SkinCache& skins,
            LabelFonts& fonts) {
    const int first = label.area ? label.area->y : label.y;
    const int rows = label.area ? label.area->height : label.height;
    const QRect band(0, first - 2 * label.height, windowWidth, rows + 4 * label.height);
    QImage image(band.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QtCanvas canvas(image, skins, fonts, {});
        canvas.painter().translate(0, -band.top());
        if (label.area)
            canvas.DrawLabelCentred(label.text, label.height, kLabelColour, *label.area);
        else
            canvas.DrawLabel(label.text, label.x, label.y, label.height, kLabelColour);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 64)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // Device pixels back to the window's: every window pixel any of them falls in.
    const auto window = [ratio](int device) {
        return static_cast<int>(std::floor(device / ratio));
    };
    return QRect(QPoint(window(left), window(top) + band.top()),
                 QPoint(window(right), window(bottom) + band.top()));
}

std::string Describe(const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + ".." +
           std::to_string(r.right()) + "," + std::to_string(r.bottom());
}

// How near a label's ink may come to anything else; inside a button, past its one-pixel frame
// as well.
constexpr int kGap = 2;
constexpr int kInsideButton = kCaptionInset;

bool SameLabel(const Drawn& a, const Drawn& b) {
    return a.text == b.text && a.x == b.x && a.y == b.y && a.height == b.height && a.area == b.area;
}

// What a label's ink comes too near to or crosses in its picture, one line each; none when it
// stays inside the window, the picture it lies on (the last one drawn before it under its
// middle) and the region it captions, and keeps its distance from the window's controls, from
// the smaller pictures beside it (a trackbar, a radio, a marker), from every picture drawn over
// it and from every other label.
std::vector<std::string> Crowding(const Picture& p, std::size_t index,
                                  const std::vector<QRect>& inks) {
    const QRect ink = inks[index];
    const QRect around = ink.adjusted(-kGap, -kGap, kGap, kGap);
    const std::optional<QRect> region = RegionAround(p.region, ink.center());
    const int inset = region ? kInsideButton : kGap;
    std::vector<std::string> found;
    const auto inside = [&](const QRect& place, const std::string& what) {
        if (!place.adjusted(inset, inset, -inset, -inset).contains(ink))
            found.push_back("leaves " + what + " " + Describe(place));
    };
    inside(QRect(QPoint(0, 0), p.size), "the window");
    if (region)
        inside(*region, "its region");
    QRect place(QPoint(0, 0), p.size);
    for (std::size_t i = 0; i < index; ++i)
        if (!p.calls[i].IsLabel() && p.calls[i].rect.contains(ink.center()))
            place = p.calls[i].rect;
    inside(place, "the picture it lies on");
    const auto area = [](const QRect& r) { return r.width() * r.height(); };
    for (std::size_t i = 0; i < p.calls.size(); ++i) {
        const Drawn& d = p.calls[i];
        if (d.IsLabel() || d.rect == place || !d.rect.intersects(around))
            continue;
        const bool over = i > index;
        const bool beside = !d.rect.contains(ink.center()) && area(d.rect) < area(place);
        if (over || beside)
            found.push_back(std::string(over ? "is covered by" : "meets") + " a picture at " +
                            Describe(d.rect));
    }
    for (const Rect& control : p.controls)
        if (ToQRect(control).intersects(around))
            found.push_back("meets a control at " + Describe(ToQRect(control)));
    for (std::size_t i = 0; i < p.calls.size(); ++i) {
        const Drawn& other = p.calls[i];
        if (i != index && other.IsLabel() && !SameLabel(other, p.calls[index]) &&
            inks[i].intersects(around))
            found.push_back("meets \"" + Translated(other.text).toStdString() + "\" at " +
                            Describe(inks[i]));
    }
    return found;
}

// The fixture paints every window of the program in the states that change its labels.
class WindowTextsTest : public ::testing::Test {
protected:
    WindowTextsTest() { k.state->keyboardRead = Status::Ok(); }

    Picture Paint(std::string name, SkinFolder folder, std::string_view background,
                  const std::function<void(Canvas&)>& paint, HitTestFn region = {},
                  std::vector<Rect> controls = {}) {
        const fs::path skinFolder =
            SkinFolderPath(fs::path(HX_SKIN_DIR).parent_path().parent_path(), folder);
        PaintLog log(skins, skinFolder);
        paint(log);
        const QSize size = skins.Load(skinFolder, background).size();
        return {std::move(name), std::move(log.calls), size, std::move(region),
                std::move(controls)};
    }

    std::vector<Picture> Pictures() {
        std::vector<Picture> pictures;
        const auto mainWindow = [&](std::string name) {
            const MainWindowState window = controller.windowState();
            const std::uint8_t mode =
                k.state->image.at(image::kLightingSettings, image::kLightingMode);
            pictures.push_back(Paint(
                std::move(name), SkinFolder::kMain, kMainBackground,
                [&](Canvas& c) { controller.Paint(c, sliders); },
                [window, mode](int x, int y) {
                    const int code = HitTest(x, y, window, mode);
                    return FindMainButton(code) ? code : -1;
                }));
        };
        for (const EffectRow& row : kEffects) {
            k.state->image.at(image::kLightingSettings, image::kLightingMode) = row.mode;
            mainWindow("main window, effect " + std::to_string(row.mode));
        }
        {
            MainWindowState& window = controller.windowState();
            window.lightingCollapsed = window.gameCollapsed = window.responseCollapsed =
                window.rateCollapsed = true;
            mainWindow("main window, sections closed");
            window.lightingCollapsed = window.gameCollapsed = window.responseCollapsed =
                window.rateCollapsed = false;
        }
        {
            MainWindowState open = controller.windowState();
            open.effectListOpen = true;
            pictures.push_back(Paint(
                "effect list", SkinFolder::kMain, kMainBackground,
                [&](Canvas& c) { PaintEffectList(c, open, sliders); },
                [](int x, int y) {
                    const std::uint8_t row = EffectListRowAt(x, y);
                    return row == kNone ? -1 : row;
                }));
        }
        {
            MainWindowState open = controller.windowState();
            open.responseListOpen = true;
            pictures.push_back(Paint(
                "response times", SkinFolder::kMain, kMainBackground,
                [&](Canvas& c) { PaintResponseList(c, open, sliders); },
                [open](int x, int y) {
                    const std::uint8_t row = ResponseListRowAt(x, y, open);
                    return row == kNone ? -1 : row;
                }));
        }
        // What Save will send: the pill's count, and the list empty and overflowing.
        const auto pending = [](int x, int y) {
            if (kPendingPill.Contains(x, y))
                return 0;
            return kPendingListArea.Contains(x, y) ? 1 : -1;
        };
        pictures.push_back(Paint(
            "pending pill", SkinFolder::kMain, kMainBackground,
            [](Canvas& c) { PaintPendingPill(c, 12, TranslatedUtf8); }, pending));
        pictures.push_back(Paint(
            "pending list, empty", SkinFolder::kMain, kMainBackground,
            [](Canvas& c) { PaintPendingList(c, {}, TranslatedUtf8); }, pending));
        pictures.push_back(Paint(
            "pending list, full", SkinFolder::kMain, kMainBackground,
            [](Canvas& c) {
                PaintPendingList(c, std::vector<std::string>(kPendingListRows + 3, "-"),
                                 TranslatedUtf8);
            },
            pending));
        pictures.push_back(Paint("help window", SkinFolder::kMain, kMainBackground,
                                 [](Canvas& c) { PaintHelpWindow(c); }));

        // The key dialog's controls on each page.
        const std::array<std::vector<Rect>, 4> pageControls{
            {{kSingleKeyEditPlace, kComboEditPlace}, {kMacroListPlace}, {kFunctionTreePlace}, {}}};
        const HitTestFn keyMapRegion = [](int x, int y) {
            const std::uint8_t button = KeyMapButtonHitTest(x, y);
            const bool captioned =
                (button >= kButtonFirstTab && button < kButtonTabStrip) || button >= kButtonReset;
            return button != kNoButton && captioned ? button : -1;
        };
        for (std::uint8_t tab = 0; tab < 4; ++tab) {
            AssignmentResult result;
            KeyMapController dialog{*k.state, ui, result};
            const DialogButtonSpec& b = kDialogButtons[kButtonFirstTab + tab];
            dialog.LeftButtonUp((b.left + b.right) / 2, (b.top + b.bottom) / 2);
            pictures.push_back(Paint(
                "key dialog, page " + std::to_string(tab), SkinFolder::kCustom, kKeyMapBackground,
                [&](Canvas& c) { PaintKeyMap(c, dialog); }, keyMapRegion, pageControls[tab]));
        }
        for (const auto& hints : {kCaptureHints, kCommandHints,
                                  std::array<PlacedText, 2>{kCaptureHints[0], kOneKeyHint}})
            pictures.push_back(Paint(
                "key dialog, keyboard hints", SkinFolder::kCustom, kKeyMapBackground,
                [&](Canvas& c) {
                    for (const PlacedText& t : hints)
                        c.DrawLabel(t.text, t.x, t.y, kHintHeight, kLabelColour);
                },
                {}, pageControls[0]));

        for (const bool recording : {false, true})
            pictures.push_back(Paint(
                recording ? "macro manager, recording" : "macro manager",
                SkinFolder::kMacroManagement, kMacroBackground,
                [&](Canvas& c) {
                    PaintMacroManager(c, {}, {recording, true, true});
                },
                [](int x, int y) {
                    const int region = MacroRegionAt(x, y);
                    const bool captioned =
                        region == kMacroRegionRecord || region >= kMacroRegionNew;
                    return captioned ? region : -1;
                },
                {kMacroNameListPlace, kMacroEventListPlace, kMacroRepeatEditPlace}));
        pictures.push_back(Paint(
            "profile manager", SkinFolder::kConfig, kProfileBackground,
            [](Canvas& c) { PaintProfileDialog(c); },
            [](int x, int y) {
                const ProfileClick click = ProfileDialogHitTest(x, y);
                const bool captioned =
                    click == ProfileClick::kNew || click == ProfileClick::kDelete;
                return captioned ? static_cast<int>(click) : -1;
            },
            {kProfileListPlace}));
        return pictures;
    }

    SkinCache skins;
    test::LinkedKeyboard k;
    Listener listener{k.link, k.events};
    test::ScriptedUi ui;
    test::RecordingShell shell;
    PlacedSliders sliders;
    MainWindowController controller{*k.state, k.link, ui, shell};
};

// Every label of every window, in both languages, at 1x and at the 2x the scaled screens take:
// its drawn pixels stay inside the window, the picture it lies on and the region it captions,
// and keep their distance from the window's controls, other pictures and other labels.
TEST_F(WindowTextsTest, EveryLabelFitsItsPlaceInBothLanguages) {
    std::size_t measured = 0;
    for (const char* language : {"uk", "en"}) {
        Speaking speaking(language);
        // Laid-out texts are kept by their source text, so each language starts afresh.
        LabelFonts fonts;
        std::map<std::string, QRect> known;
        for (const Picture& p : Pictures()) {
            ASSERT_FALSE(p.size.isEmpty()) << p.name << ": no background in " << HX_SKIN_DIR;
            for (const double ratio : {1.0, 2.0}) {
                std::vector<QRect> inks;
                for (const Drawn& d : p.calls) {
                    if (!d.IsLabel()) {
                        inks.emplace_back();
                        continue;
                    }
                    const std::string key = d.text + "|" + std::to_string(d.x) + "|" +
                                            std::to_string(d.y) + "|" + std::to_string(d.height) +
                                            "|" + std::to_string(ratio) + "|" +
                                            (d.area ? Describe(ToQRect(*d.area)) : "");
                    auto at = known.find(key);
                    if (at == known.end())
                        at =
                            known.emplace(key, InkOf(d, ratio, p.size.width(), skins, fonts)).first;
                    inks.push_back(at->second);
                }
                for (std::size_t i = 0; i < p.calls.size(); ++i) {
                    if (!p.calls[i].IsLabel() || inks[i].isEmpty())
                        continue;
                    ++measured;
                    for (const std::string& problem : Crowding(p, i, inks))
                        ADD_FAILURE() << language << " " << ratio << "x, " << p.name << ": \""
                                      << Translated(p.calls[i].text).toStdString() << "\" at "
                                      << Describe(inks[i]) << " " << problem;
                }
            }
        }
    }
    // Four windows, each with a dozen captions or more, in two languages at two ratios.
    EXPECT_GT(measured, 800u);
}

TEST_F(WindowTextsTest, InEnglishNoWindowShowsCyrillic) {
    Speaking english("en");
    for (const Picture& p : Pictures())
        for (const Drawn& d : p.calls)
            EXPECT_FALSE(HasCyrillic(Translated(d.text).toStdString())) << p.name << ": " << d.text;
    // What assistive technology reads of the main window, with a key on a function.
    for (const FocusStop& stop : controller.FocusStops()) {
        const RegionDescription d = DescribeStop(stop, controller.windowState(), *k.state,
                                                 controller.PendingCount(), TranslatedUtf8);
        EXPECT_FALSE(HasCyrillic(Translated(d.name).toStdString())) << d.name;
        EXPECT_FALSE(HasCyrillic(Translated(d.value).toStdString())) << d.name << ": " << d.value;
    }
}

// What assistive technology reads of the main window in Ukrainian: every name is Ukrainian but
// the design's own Latin captions.
TEST_F(WindowTextsTest, InUkrainianAssistiveTechnologyHearsUkrainian) {
    Speaking ukrainian("uk");
    const std::vector<std::string> latin{"Keymap", "DIY"};
    std::vector<std::string> names;
    for (const FocusStop& stop : controller.FocusStops()) {
        const RegionDescription d = DescribeStop(stop, controller.windowState(), *k.state,
                                                 controller.PendingCount(), TranslatedUtf8);
        const std::string name = Translated(d.name).toStdString();
        names.push_back(name);
        EXPECT_TRUE(HasCyrillic(name) || std::ranges::find(latin, name) != latin.end()) << name;
    }
    EXPECT_NE(std::ranges::find(names, "Клавіша Esc"), names.end());
}

TEST_F(WindowTextsTest, PendingChangesNameEffectsAndFunctionsInTheUsersLanguage) {
    DeviceImage from = k.state->image;
    from.at(image::kLightingSettings, image::kLightingMode) = 1;
    DeviceImage to = from;
    to.at(image::kLightingSettings, image::kLightingMode) = 2;
    const std::size_t key = 5;
    WriteRemapEntry(to, key, kFunctionCatalogue[0].bytes);
    const auto lines = [&] {
        return DescribeImageChanges(from, to, k.state->macroLibrary, TranslatedUtf8);
    };
    {
        Speaking english("en");
        const std::vector<std::string> shown = lines();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], "Lighting effect Steady → Breathing");
        EXPECT_TRUE(shown[1].ends_with(": now Search")) << shown[1];
        EXPECT_EQ(KeyAssignmentText(to, key, k.state->macroLibrary, TranslatedUtf8), "now Search");
    }
    Speaking ukrainian("uk");
    const std::vector<std::string> shown = lines();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Ефект підсвічування Постійний режим → Режим дихання");
    EXPECT_TRUE(shown[1].starts_with("Клавіша ") && shown[1].ends_with(": тепер Пошук"))
        << shown[1];
}

// The design's own texts in English: the Ukrainian window shows them as they stand.
const std::vector<std::string> kDesignEnglish{
    "modification path", "Please select a folder\n", "Profile", "Only Create Six Profile mostly\n",
    "Please select a profile to Save\n", "Please select a profile to Open\n",
    "Please keep a profile\n", "Please select a profile to delete\n", "Delete current profile ?",
    "Please select a profile to copy\n", "Fail", "Please select Sub item", "Macro Manager",
    "Please select a Macro file to record \n", "Please select a Macro file to delete\n",
    "Confirm to delete?", "Please edit current delay\n", "About ZadeDevuzove(&A)...",
    "?? ZadeDevuzove", "ZadeDevuzove 1.0 ?", "??", "ORVEX HXTR-720 Gaming Keyboard",
    "No Gaming Keyboard Detected!", "Warning", "Confirm to return Factory Setting?",
    "Factory Setting", "Exit", "Update new firmware？", "Firmware Update",
    // No words to put into another language.
    "%1 ms", "%1 ms, %2"};

// The texts lupdate collected from the code (the check script keeps the file complete).
std::vector<std::string> MarkedTexts() {
    QFile file(QString::fromUtf8(HX_SOURCE_DIR) + "/translations/hxtr720_en.ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString ts = QString::fromUtf8(file.readAll());
    std::vector<std::string> texts;
    static const QRegularExpression source(QStringLiteral("<source>(.*?)</source>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = source.globalMatch(ts); it.hasNext();) {
        QString text = it.next().captured(1);
        text.replace("&quot;", "\"").replace("&apos;", "'").replace("&lt;", "<");
        text.replace("&gt;", ">").replace("&amp;", "&");
        texts.push_back(text.toStdString());
    }
    return texts;
}

TEST(WindowTexts, EveryMarkedTextHasEnglishWords) {
    Speaking english("en");
    const std::vector<std::string> texts = MarkedTexts();
    ASSERT_GT(texts.size(), 100u);
    for (const std::string& text : texts) {
        const std::string shown = TranslatedUtf8(text);
        EXPECT_FALSE(shown.empty()) << text;
        EXPECT_FALSE(HasCyrillic(shown)) << text << " -> " << shown;
    }
}

// In Ukrainian the design's words stand exactly as the code has them, and every text written
// here in English is said in Ukrainian.
TEST(WindowTexts, InUkrainianTheDesignsWordsStandAndOursAreUkrainian) {
    Speaking ukrainian("uk");
    const std::vector<std::string> texts = MarkedTexts();
    std::size_t ours = 0;
    for (const std::string& text : texts) {
        const std::string shown = TranslatedUtf8(text);
        const bool design =
            HasCyrillic(text) || std::ranges::find(kDesignEnglish, text) != kDesignEnglish.end();
        if (design) {
            EXPECT_EQ(shown, text);
        } else {
            EXPECT_TRUE(HasCyrillic(shown)) << text << " -> " << shown;
            ++ours;
        }
    }
    EXPECT_GT(ours, 200u);
}

// The string literals of a C++ line that hold Cyrillic, each with whether a mark
// (HX_TR(, HX_TR16( or HX_TR_NOTE() stands right before it. Comments end the scan.
std::vector<std::pair<std::string, bool>> CyrillicLiterals(const std::string& line) {
    std::vector<std::pair<std::string, bool>> found;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 2, "//") == 0)
            break;
        if (line[i] == '\'') {
            i = line.find('\'', i + (line[i + 1] == '\\' ? 3 : 2));
            if (i == std::string::npos)
                break;
            continue;
        }
        if (line[i] != '"')
            continue;
        std::size_t end = i + 1;
        while (end < line.size() && line[end] != '"')
            end += line[end] == '\\' ? 2 : 1;
        const std::string literal = line.substr(i + 1, end - i - 1);
        if (HasCyrillic(literal)) {
            std::size_t before = i;
            if (before > 0 && line[before - 1] == 'u')
                --before;
            const std::string lead = line.substr(0, before);
            const bool marked = lead.ends_with("HX_TR(") || lead.ends_with("HX_TR16(") ||
                                lead.ends_with("HX_TR_NOTE(");
            found.emplace_back(literal, marked);
        }
        i = end;
    }
    return found;
}

TEST(WindowTexts, NoCyrillicTextInTheCodeIsLeftUntranslated) {
    // Names the program gives files, which are never translated: a copied profile's name.
    const std::vector<std::string> stored{"Скопіювати of "};
    std::size_t marked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(HX_SOURCE_DIR) / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            for (const auto& [literal, isMarked] : CyrillicLiterals(line)) {
                marked += isMarked;
                const bool allowed =
                    std::find(stored.begin(), stored.end(), literal) != stored.end();
                EXPECT_TRUE(isMarked || allowed)
                    << entry.path().string() << ":" << number << ": \"" << literal
                    << "\" is shown untranslated: mark it HX_TR(...)";
            }
    }
    EXPECT_GT(marked, 100u);
}

TEST(WindowTexts, TheScannerFindsMarkedAndUnmarkedLiterals) {
    const auto found = CyrillicLiterals(
        R"(f(HX_TR("Так"), "Ні", u"Так", HX_TR16("Ні"), HX_TR_NOTE("Ні", "a"), "yes", '"'); // "Коментар")");
    const std::vector<std::pair<std::string, bool>> expected{
        {"Так", true}, {"Ні", false}, {"Так", false}, {"Ні", true}, {"Ні", true}};
    EXPECT_EQ(found, expected);
}

// The design's "Клавіша" is a key in the key dialog and a click in the macro manager's mouse menu.
TEST(WindowTexts, AWordOfTwoSensesIsTranslatedByItsNote) {
    {
        Speaking english("en");
        EXPECT_EQ(Translated(kMenuClick, kMenuClickNote), "Click");
        EXPECT_EQ(Translated(kMenuClick), "Key");
    }
    Speaking ukrainian("uk");
    EXPECT_EQ(Translated(kMenuClick, kMenuClickNote), QString::fromUtf8("Клавіша"));
}

} // namespace
} // namespace hx
