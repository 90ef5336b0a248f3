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
#include "ui/controls/LabelFonts.h"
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
#include "ui/panel/PanelFakes.h"
#include "ui/profile/ProfileDialogLayout.h"
#include "ui/sync/ChangeLines.h"
#include "ui/sync/PendingPaint.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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

struct Label {
    std::string text;
    int x = 0, y = 0, height = 0;
};

// Keeps the labels a paint draws; everything else is of no interest here.
class LabelRecorder final : public Canvas {
public:
    std::vector<Label> labels;
    void DrawSkinImage(std::string_view, int, int) override {}
    void DrawSkinImagePart(std::string_view, Rect, int, int) override {}
    void DrawBitmapPart(BitmapId, Rect, int, int) override {}
    void DrawLabel(std::string_view text, int x, int y, int height, Colour) override {
        labels.push_back({std::string(text), x, y, height});
    }
    void DrawOutline(int, int, int, int) override {}
    void FillCell(int, int, int, int, Colour) override {}
};

// The region code under a point of a window (a button, a list row), or a negative number.
using HitTestFn = std::function<int(int x, int y)>;

// One picture of a window: its labels, the window's width, and the regions whose labels must
// stay inside them (a button's caption, a list's row).
struct Picture {
    std::string name;
    std::vector<Label> labels;
    int width = 0;
    HitTestFn region{};
    // A control a label stands beside (an edit box), as the column where it begins, if any.
    std::function<std::optional<int>(const Label&)> control{};
};

// The width of a window's background, wherever in the skin's folders it lies.
int WindowWidth(const char* background) {
    for (const auto& entry : fs::recursive_directory_iterator(HX_SKIN_DIR))
        if (entry.path().filename() == background)
            return QImage(QString::fromStdString(entry.path().string())).width();
    return 0;
}

// The first column right of `x` on row `y` that is no longer in the region under (x, y).
std::optional<int> RegionEnd(const HitTestFn& region, int x, int y) {
    if (!region)
        return std::nullopt;
    const int code = region(x, y);
    if (code < 0)
        return std::nullopt;
    int end = x;
    while (end < 4000 && region(end, y) == code)
        ++end;
    return end;
}

// Where a label may reach: the end of the region it is drawn in, the next label to its right on
// the same lines, and the window's edge, whichever comes first.
int RoomEnd(const Picture& p, const Label& l) {
    int end = p.width;
    const int middle = l.y + l.height / 2;
    if (const auto regionEnd = RegionEnd(p.region, l.x + 1, middle))
        end = std::min(end, *regionEnd);
    if (const auto control = p.control ? p.control(l) : std::nullopt)
        end = std::min(end, *control);
    for (const Label& other : p.labels) {
        const bool sameLines = other.y < l.y + l.height && l.y < other.y + other.height;
        if (sameLines && other.x > l.x && !other.text.empty())
            end = std::min(end, other.x);
    }
    return end;
}

// The fixture paints every window of the program in the states that change its labels.
class WindowTextsTest : public ::testing::Test {
protected:
    WindowTextsTest() { k.state->keyboardRead = Status::Ok(); }

    std::vector<Picture> Pictures() {
        std::vector<Picture> pictures;
        const int mainWidth = WindowWidth(kMainBackground.data());
        for (const EffectRow& row : kEffects) {
            k.state->image.at(image::kLightingSettings, image::kLightingMode) = row.mode;
            LabelRecorder canvas;
            controller.Paint(canvas, sliders);
            const MainWindowState window = controller.windowState();
            const std::uint8_t mode = row.mode;
            pictures.push_back({"main window, effect " + std::to_string(row.mode), canvas.labels,
                                mainWidth, [window, mode](int x, int y) {
                                    const int code = HitTest(x, y, window, mode);
                                    return FindMainButton(code) ? code : -1;
                                }});
        }
        {
            LabelRecorder canvas;
            MainWindowState open = controller.windowState();
            open.effectListOpen = true;
            PaintEffectList(canvas, open, sliders);
            pictures.push_back({"effect list", canvas.labels, mainWidth, [](int x, int y) {
                                    const std::uint8_t row = EffectListRowAt(x, y);
                                    return row == kNone ? -1 : row;
                                }});
        }
        {
            // What Save will send: the pill's count and the list, its overflow line included.
            LabelRecorder canvas;
            PaintPendingPill(canvas, 12, TranslatedUtf8);
            PaintPendingList(canvas, {}, TranslatedUtf8);
            PaintPendingList(canvas, std::vector<std::string>(kPendingListRows + 3, "-"),
                             TranslatedUtf8);
            pictures.push_back({"pending changes", canvas.labels, mainWidth, [](int x, int y) {
                                    if (kPendingPill.Contains(x, y))
                                        return 0;
                                    return kPendingListArea.Contains(x, y) ? 1 : -1;
                                }});
        }
        {
            LabelRecorder canvas;
            PaintHelpWindow(canvas);
            pictures.push_back({"help window", canvas.labels, mainWidth, {}});
        }
        const int keyMapWidth = WindowWidth(kKeyMapBackground.data());
        for (std::uint8_t tab = 0; tab < 4; ++tab) {
            AssignmentResult result;
            KeyMapController dialog{*k.state, ui, result};
            const DialogButtonSpec& b = kDialogButtons[kButtonFirstTab + tab];
            dialog.LeftButtonUp((b.left + b.right) / 2, (b.top + b.bottom) / 2);
            LabelRecorder canvas;
            PaintKeyMap(canvas, dialog);
            pictures.push_back({"key dialog, page " + std::to_string(tab), canvas.labels,
                                keyMapWidth,
                                [](int x, int y) {
                                    const std::uint8_t button = KeyMapButtonHitTest(x, y);
                                    const bool captioned =
                                        (button >= kButtonFirstTab && button < kButtonTabStrip) ||
                                        button >= kButtonReset;
                                    return button != kNoButton && captioned ? button : -1;
                                },
                                // The advanced page's kinds stand left of their path fields.
                                [tab](const Label& l) -> std::optional<int> {
                                    const bool inRows = l.y >= AdvancedRowTop(0) - 5 &&
                                                        l.y < AdvancedRowTop(kAdvancedRows);
                                    if (tab == 3 && inRows && l.x < kPathFieldX)
                                        return kPathFieldX;
                                    return std::nullopt;
                                }});
        }
        for (const auto& hints : {kCaptureHints, kCommandHints,
                                  std::array<PlacedText, 2>{kCaptureHints[0], kOneKeyHint}}) {
            Picture p{"key dialog, keyboard hints", {}, keyMapWidth, {}};
            for (const PlacedText& t : hints)
                p.labels.push_back({std::string(t.text), t.x, t.y, kHintHeight});
            pictures.push_back(p);
        }
        const int macroWidth = WindowWidth(kMacroBackground.data());
        for (const bool recording : {false, true}) {
            LabelRecorder canvas;
            PaintMacroManager(canvas, {}, {recording, true, true});
            pictures.push_back({recording ? "macro manager, recording" : "macro manager",
                                canvas.labels, macroWidth, [](int x, int y) {
                                    const int region = MacroRegionAt(x, y);
                                    const bool captioned =
                                        region == kMacroRegionRecord || region >= kMacroRegionNew;
                                    return captioned ? region : -1;
                                }});
        }
        {
            LabelRecorder canvas;
            PaintProfileDialog(canvas);
            pictures.push_back({"profile manager", canvas.labels, WindowWidth(kProfileBackground),
                                [](int x, int y) {
                                    const ProfileClick click = ProfileDialogHitTest(x, y);
                                    const bool captioned = click == ProfileClick::kNew ||
                                                           click == ProfileClick::kDelete;
                                    return captioned ? static_cast<int>(click) : -1;
                                }});
        }
        return pictures;
    }

    test::LinkedKeyboard k;
    Listener listener{k.link, k.events};
    test::ScriptedUi ui;
    test::RecordingShell shell;
    test::FakeSliders sliders;
    MainWindowController controller{*k.state, k.link, ui, shell};
};

// The design's own Ukrainian captions that are wider than their buttons, as the window has
// always drawn them (the key dialog's Reset, Cancel and Save, the macro manager's OK, the profile
// manager's Delete): the Ukrainian window keeps its texts exactly, so these are pinned here, and
// every other text of every language must fit.
const std::vector<std::pair<std::string, std::string>> kDesignOverflows{
    {"key dialog", "Скинути"},        {"key dialog", "Скасувати"},     {"key dialog", "Зберегти"},
    {"macro manager", "Підтвердити"}, {"profile manager", "Видалити"},
};

bool IsDesignOverflow(const Picture& p, const Label& l) {
    return std::ranges::any_of(kDesignOverflows, [&](const auto& known) {
        return p.name.starts_with(known.first) && l.text == known.second;
    });
}

TEST_F(WindowTextsTest, EveryLabelFitsItsPlaceInBothLanguages) {
    LabelFonts fonts;
    std::size_t measured = 0;
    std::vector<std::pair<std::string, std::string>> designOverflowsSeen;
    for (const char* language : {"uk", "en"}) {
        Speaking speaking(language);
        for (const Picture& p : Pictures()) {
            ASSERT_GT(p.width, 0) << p.name << ": no background in " << HX_SKIN_DIR;
            for (const Label& l : p.labels) {
                const QString shown = Translated(l.text);
                const int width =
                    QFontMetrics(fonts.ForHeight(l.height).font).horizontalAdvance(shown);
                const int end = RoomEnd(p, l);
                const bool designs =
                    std::string(language) == kSourceLanguage && IsDesignOverflow(p, l);
                if (designs && l.x + width > end) {
                    designOverflowsSeen.push_back({p.name, l.text});
                    continue;
                }
                EXPECT_LE(l.x + width, end)
                    << language << ", " << p.name << ": \"" << shown.toStdString() << "\" at "
                    << l.x << "," << l.y << " is " << width << " px wide, room for " << end - l.x;
                ++measured;
            }
        }
    }
    // Four windows, each with a dozen captions or more, in two languages.
    EXPECT_GT(measured, 400u);
    // The list above stays true: each of its texts still overflows.
    for (const auto& [window, text] : kDesignOverflows)
        EXPECT_TRUE(std::ranges::any_of(designOverflowsSeen,
                                        [&](const auto& seen) {
                                            return seen.first.starts_with(window) &&
                                                   seen.second == text;
                                        }))
            << window << ": " << text << " fits now";
}

TEST_F(WindowTextsTest, InEnglishNoWindowShowsCyrillic) {
    Speaking english("en");
    for (const Picture& p : Pictures())
        for (const Label& l : p.labels)
            EXPECT_FALSE(HasCyrillic(Translated(l.text).toStdString())) << p.name << ": " << l.text;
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
