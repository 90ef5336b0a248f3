// Painting is drawing only: whatever a window shows, and however often, the settings, the key
// table, their snapshots, the macro library, the customised-key marks and the window's own flags
// stay as they were. Run over every window of the program with values a paint could be tempted
// to "fix": a colour choice outside the cells, a brightness beyond its trackbar, trackbars that
// do not show the image's values, a marked left Windows key.
#include "common/Clock.h"
#include "ui/keymap/KeyAssignmentDialog.h"
#include "ui/macro/MacroManagerDialog.h"
#include "ui/profile/ProfileManagerDialog.h"
#include "support/FakeKeyHook.h"
#include "support/FakeServices.h"
#include "support/LinkedKeyboard.h"
#include "support/TempDir.h"
#include "ui/controls/SkinnedSlider.h"
#include "ui/main/MainWindow.h"
#include "ui/frame/KeyRects.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hx {
namespace {

// Compares each part of AppState that a paint must leave alone and labels each failure with
// `where`; the window's own flags are not part of AppState, so the test compares them separately.
void ExpectSame(const AppState& a, const AppState& b, const std::string& where) {
    EXPECT_TRUE(a.image == b.image) << where << ": DeviceImage changed";
    EXPECT_TRUE(a.imageSnapshot == b.imageSnapshot) << where << ": image snapshot changed";
    EXPECT_TRUE(a.keys == b.keys) << where << ": KeyTable changed";
    EXPECT_TRUE(a.keysSnapshot == b.keysSnapshot) << where << ": key snapshot changed";
    EXPECT_TRUE(a.macroLibrary == b.macroLibrary) << where << ": macro library changed";
    EXPECT_EQ(a.keyCustomised, b.keyCustomised) << where << ": customised marks changed";
}

class PaintOnlyReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skins are looked up in the grandparent of the skin folder as well as the temporary
        // folder.
        k.state->folders = {std::filesystem::path(HX_SKIN_DIR).parent_path().parent_path(),
                            dir.path()};
        AppState& s = *k.state;
        // Fills every byte with i*11+7 wrapped to 8 bits (byte 0 = 7, byte 1 = 18, byte 24 = 271 -
        // 256 = 15), so neighbouring bytes differ and a stray write by a paint stands out.
        for (std::size_t i = 0; i < s.image.bytes.size(); ++i)
            s.image.bytes[i] = static_cast<std::uint8_t>(i * 11 + 7);
        auto lighting = s.image.span(image::kLightingSettings);
        lighting[image::kLightingColourChoice] = 0;
        lighting[image::kLightingBrightness] = 60; // beyond the trackbar's 0..50
        lighting[image::kLightingSpeed] = 7;
        s.image.at(image::kReportRate) = 3;
        // The snapshot is taken after the edits, so image and snapshot start equal and a paint
        // that "saves" or "reverts" either of them changes the comparison.
        s.imageSnapshot = s.image;
        s.keys[5].at(keyrecord::kAssignType) = 2;
        s.keysSnapshot = s.keys;
        s.macroLibrary.records[0].SetName(u"Combo");
        // Marks the left Windows key and key 3 as customised; a paint that recomputed the marks
        // from the key table could clear them.
        s.keyCustomised[kLeftWinKey] = 1;
        s.keyCustomised[3] = 1;
    }

    // Paints `widget` through the platform several times, as exposes and updates would.
    static void PaintRepeatedly(QWidget& widget) {
        // Each round paints synchronously, renders again into a pixmap through grab(), and then
        // lets queued events and deferred updates run.
        for (int i = 0; i < 3; ++i) {
            widget.repaint();
            (void)widget.grab();
            QCoreApplication::processEvents();
        }
    }

    test::TempDir dir;
    test::LinkedKeyboard k;
    test::ScriptedUi ui;
    test::RecordingShell shell;
    test::FakeKeyHook hook;
};

TEST_F(PaintOnlyReadsTest, NoWindowChangesAnythingByPainting) {
    MainWindow main(*k.state, k.link, ui, shell);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The trackbars show values the image does not hold.
    main.slider(kSpeedSliderId)->SetPosition(2);
    main.slider(kBrightnessSliderId)->SetPosition(10);
    main.slider(kReportRateSliderId)->SetPosition(0);

    // Each look is a set of window flags, applied by `set` on reset flags, together with the
    // lighting-mode byte written into the image before painting.
    struct Look {
        const char* name;
        std::function<void(MainWindowState&)> set;
        std::uint8_t mode;
    };
    const Look looks[] = {
        {"as started", [](MainWindowState&) {}, 2},
        {"grey-cell mode", [](MainWindowState&) {}, 3},
        {"effect list open", [](MainWindowState& w) { w.effectListOpen = true; }, 2},
        {"response list open", [](MainWindowState& w) { w.responseListOpen = true; }, 13},
        {"help shown", [](MainWindowState& w) { w.helpVisible = true; }, 2},
        {"sections collapsed",
         [](MainWindowState& w) {
             w.lightingCollapsed = w.gameCollapsed = w.responseCollapsed = w.rateCollapsed = true;
         },
         13},
        {"per-key colours over a hovered key",
         [](MainWindowState& w) {
             w.perKeyColourMode = true;
             w.selectedKey = 42;
         },
         52},
        {"keymap with a hovered key", [](MainWindowState& w) { w.selectedKey = 42; }, 1},
    };
    for (const Look& look : looks) {
        // The mode is written and the snapshot retaken so that the baseline for each look matches
        // the state the paint sees.
        k.state->image.at(image::kLightingSettings, image::kLightingMode) = look.mode;
        k.state->imageSnapshot = k.state->image;
        MainWindowState& window = main.controller().windowState();
        // Resetting the flags before each look stops flags from one look leaking into the next.
        window = {};
        look.set(window);
        // Copied on the heap, since AppState is large.
        const auto before = std::make_unique<AppState>(*k.state); // large: kept off the stack
        const MainWindowState flags = window;
        PaintRepeatedly(main);
        (void)main.Compose();
        ExpectSame(*k.state, *before, std::string("main window, ") + look.name);
        EXPECT_TRUE(main.controller().windowState() == flags)
            << look.name << ": window flags changed";
    }

    // One baseline serves all three dialogs because none of them may change anything, and each
    // check runs after its dialog's scope ends, so closing a dialog is covered too.
    const auto before = std::make_unique<AppState>(*k.state);
    {
        ProfileManagerDialog profiles(*k.state, ui);
        profiles.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&profiles));
        PaintRepeatedly(profiles);
        (void)profiles.Compose();
    }
    ExpectSame(*k.state, *before, "profile manager");
    {
        AssignmentResult result;
        KeyAssignmentDialog keys(*k.state, ui, hook, result);
        // Opens on key 5, the key whose assign type SetUp set to 2.
        keys.Open(5);
        keys.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&keys));
        // The dialog's page is recorded before painting, because a paint must not turn the page
        // either.
        const KeyMapPage page = keys.controller().page();
        PaintRepeatedly(keys);
        (void)keys.Compose();
        EXPECT_EQ(keys.controller().page(), page);
    }
    ExpectSame(*k.state, *before, "key assignment");
    {
        ManualClock clock;
        MacroManagerDialog macros(*k.state, ui, hook, clock);
        macros.Open();
        macros.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&macros));
        PaintRepeatedly(macros);
    }
    ExpectSame(*k.state, *before, "macro manager");
}

} // namespace
} // namespace hx
