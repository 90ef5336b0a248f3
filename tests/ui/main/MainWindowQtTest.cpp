#include "config/LocalFiles.h"
#include "device/Listener.h"
#include "device/ReadAll.h"
#include "ui/profile/CConfigureDlg.h"
#include "profile/ProfileFile.h"
#include "support/TempDir.h"
#include "ui/controls/CTransparentListBox.h"
#include "support/FakeServices.h"
#include "support/LinkedKeyboard.h"
#include "support/TempDir.h"
#include "ui/controls/CBitSlider.h"
#include "ui/main/CZadeDevuzoveDlg.h"
#include "ui/main/QtConnectionEvents.h"
#include "common/WindowMessages.h"
#include "platform/WindowMessageEvent.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace hx {
namespace {

// The real window, off screen, over the virtual keyboard and the build's skin.
class MainWindowQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        k.state->folders = {std::filesystem::path(HX_SKIN_DIR).parent_path().parent_path(),
                            dir.path()};
        ASSERT_TRUE(k.link.OpenDeviceHandle());
    }
    test::TempDir dir;
    test::LinkedKeyboard k;
    test::ScriptedUi ui;
    test::RecordingShell shell;
};

TEST_F(MainWindowQtTest, SizedFromTheSkinAndHidesFromItsButton) {
    CZadeDevuzoveDlg window(*k.state, k.link, ui, shell);
    const QImage picture = window.Compose();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(window.size(), picture.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(960, 10)); // hide button
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowQtTest, WithoutATrayHidingMinimisesSoTheWindowCanComeBack) {
    CZadeDevuzoveDlg window(*k.state, k.link, ui, shell);
    bool trayShown = false;
    window.SetTrayShown([&] { return trayShown; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(960, 10)); // hide button
    EXPECT_TRUE(window.isVisible()) << "still in the task bar";
    EXPECT_TRUE(window.isMinimized());
    window.Present(); // the task bar, or a second start
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());

    trayShown = true;
    window.close(); // the window manager's close: to the tray again
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowQtTest, StartupReadMovesTheTrackbarsAndEscapeNeverCloses) {
    CZadeDevuzoveDlg window(*k.state, k.link, ui, shell);
    window.show();
    StartupRead read;
    {
        auto session = k.link.Begin();
        read.status = ReadEverything(session, read.image, read.firmware);
    }
    const auto lighting = read.image.span(image::kLightingSettings);
    QtConnectionEvents events(&window);
    events.PostStartupRead(read);
    QCoreApplication::processEvents();

    EXPECT_EQ(window.slider(kBrightnessSliderId)->value(), lighting[image::kLightingBrightness]);
    EXPECT_EQ(window.slider(kSpeedSliderId)->value(), lighting[image::kLightingSpeed]);
    // The thumb is drawn where the new position puts it, before the slider repaints itself.
    const SliderPlacement brightness = window.slider(kBrightnessSliderId)->Placement(&window);
    EXPECT_EQ(brightness.thumb.x,
              ThumbTravelPosition(0, 50, brightness.position, kStyleThumbTravel));
    EXPECT_EQ(k.state->imageSnapshot, k.state->image);
    EXPECT_TRUE(std::filesystem::exists(dir / "keymap.bin"));

    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.result(), 0);
}

TEST_F(MainWindowQtTest, CtrlZUndoesAnEditAndCtrlYBringsItBack) {
    CZadeDevuzoveDlg window(*k.state, k.link, ui, shell);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    StartupRead read;
    {
        auto session = k.link.Begin();
        read.status = ReadEverything(session, read.image, read.firmware);
    }
    QtConnectionEvents events(&window);
    events.PostStartupRead(read);
    QCoreApplication::processEvents();

    // As the speed trackbar leaves it: an unsaved edit in the image.
    std::uint8_t& speed = k.state->image.at(image::kLightingSettings, image::kLightingSpeed);
    const std::uint8_t before = speed;
    speed = static_cast<std::uint8_t>((before + 3) % 10);
    const std::uint8_t edited = speed;

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(speed, before);
    EXPECT_EQ(window.slider(kSpeedSliderId)->value(), before) << "the trackbar follows";
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(speed, edited);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(speed, edited);
    EXPECT_EQ(window.slider(kSpeedSliderId)->value(), edited);
}

// Each drag of a trackbar, from press to release, is one undo step of its own, also several in a
// row; a key on a trackbar is one step at once.
TEST_F(MainWindowQtTest, EachTrackbarMoveIsOneUndoStep) {
    CZadeDevuzoveDlg window(*k.state, k.link, ui, shell);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    StartupRead read;
    {
        auto session = k.link.Begin();
        read.status = ReadEverything(session, read.image, read.firmware);
    }
    QtConnectionEvents events(&window);
    events.PostStartupRead(read);
    QCoreApplication::processEvents();

    CBitSlider* slider = window.slider(kBrightnessSliderId);
    const std::uint8_t& brightness =
        k.state->image.at(image::kLightingSettings, image::kLightingBrightness);
    const int start = brightness;
    const auto drag = [slider](std::initializer_list<int> through) {
        slider->setSliderDown(true);
        for (const int v : through)
            slider->setValue(v);
        slider->setSliderDown(false);
    };
    drag({10, 11, 12});
    drag({30, 31});
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    ASSERT_EQ(brightness, 32);

    const auto undo = [&window] { QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier); };
    undo();
    EXPECT_EQ(brightness, 31) << "the key step alone";
    undo();
    EXPECT_EQ(brightness, 12) << "the second drag whole";
    EXPECT_EQ(slider->value(), 12) << "the trackbar follows";
    undo();
    EXPECT_EQ(brightness, start) << "the first drag whole";
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(brightness, 12);
}

// The fields the keyboard keeps, as the start-up read carries them.
constexpr ByteField kKeyboardFields[] = {
    image::kReportRate,         image::kKeyRemapTable,    image::kDeviceMacroSlots,
    image::kResponseTime,       image::kLightingSettings, image::kEffectColours,
    image::kGameMode,           image::kKeyEnableBitmap,  image::kWinLock,
    image::kPerKeyColourTables,
};

// Every field of `live` changed to another value the keyboard keeps as it is.
std::unique_ptr<AppState> DifferentProfile(const AppState& live) {
    auto p = std::make_unique<AppState>(live);
    DeviceImage& i = p->image;
    const auto flip = [&i](ByteField f, std::uint8_t mask) {
        for (std::uint8_t& b : i.span(f))
            b ^= mask;
    };
    // Flips every byte of each record of `f` but its first `kept`, which carry what the
    // keyboard checks (a remap entry's kind, a colour entry's leading 0, a slot's repeat count).
    const auto flipRecords = [&i](ByteField f, std::size_t size, std::size_t kept,
                                  std::uint8_t mask) {
        auto bytes = i.span(f);
        for (std::size_t n = 0; n < bytes.size(); ++n)
            if (n % size >= kept)
                bytes[n] ^= mask;
    };
    i.at(image::kReportRate) =
        static_cast<std::uint8_t>((live.image.at(image::kReportRate) + 2) % 4);
    auto l = i.span(image::kLightingSettings);
    const auto old = live.image.span(image::kLightingSettings);
    l[image::kLightingMode] = old[image::kLightingMode] == 13 ? 2 : 13; // both have a speed
    l[image::kLightingSpeed] = static_cast<std::uint8_t>((old[image::kLightingSpeed] + 4) % 10);
    l[image::kLightingBrightness] =
        static_cast<std::uint8_t>((old[image::kLightingBrightness] + 17) % 51);
    l[image::kLightingColourChoice] = old[image::kLightingColourChoice] == 5 ? 6 : 5;
    l[image::kLightingDirection] = old[image::kLightingDirection] == 1 ? 2 : 1;
    flip(image::kEffectColours, 0x5A);
    flipRecords(image::kPerKeyColourTables, image::kColourEntrySize, 1, 0xA5);
    flipRecords(image::kKeyRemapTable, image::kRemapEntrySize, 1, 0x21);
    flipRecords(image::kDeviceMacroSlots, image::kMacroSlotSize, 2, 0x3C);
    i.at(image::kGameMode) = live.image.at(image::kGameMode) == 0 ? 1 : 0;
    i.at(image::kWinLock) = live.image.at(image::kWinLock) == 0 ? 1 : 0;
    i.at(image::kResponseTime) = live.image.at(image::kResponseTime) == 3 ? 4 : 3;
    flip(image::kKeyEnableBitmap, 0x0F);
    // As the keyboard keeps the Windows-key lock: sent in bit 1, reported in bit 8.
    i.SetEnableBit(image::kWinKeySendBit, i.at(image::kWinLock) == 0);
    i.SetEnableBit(image::kWinLockReadBit, i.at(image::kWinLock) == 0);
    // A key table as the program keeps it: every record knows its key's own code.
    StampDefaultKeyCodes(p->keys);
    p->keys[63].at(keyrecord::kAssignType) = 1;
    p->keys[63].at(keyrecord::kChosenCodes) = 0x42;
    return p;
}

TEST_F(MainWindowQtTest, AProfileOpenedThroughTheManagerIsExactlyWhatSaveSends) {
    ASSERT_TRUE(k.link.OpenNotifyHandle());
    Listener listener(k.link, k.events);
    listener.Start();
    CZadeDevuzoveDlg window(*k.state, k.link, ui, shell);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    StartupRead read;
    {
        auto session = k.link.Begin();
        read.status = ReadEverything(session, read.image, read.firmware);
    }
    QtConnectionEvents(&window).PostStartupRead(read);
    QCoreApplication::processEvents();

    const auto profile = DifferentProfile(*k.state);
    for (const ByteField f : kKeyboardFields)
        ASSERT_FALSE(profile->image.SameField(k.state->image, f)) << f.offset;
    std::vector<std::uint8_t> bytes(BlockBytes(profile->image).begin(),
                                    BlockBytes(profile->image).end());
    const auto keys = BlockBytes(profile->keys);
    bytes.insert(bytes.end(), keys.begin(), keys.end());
    const std::filesystem::path file = dir / "Configure" / "Game.bin";
    std::filesystem::create_directories(file.parent_path());
    test::WriteAll(file, bytes);

    // In the profile manager: select the profile, Open from the context menu, the file dialog
    // choosing the profile's own file, then the close button.
    ui.menuChoices = {3};
    ui.files = {file};
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CConfigureDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        CTransparentListBox& list = *dialog->list();
        ASSERT_EQ(list.count(), 1);
        list.setCurrentRow(0);
        QTest::mouseClick(list.viewport(), Qt::RightButton, {},
                          list.visualItemRect(list.item(0)).center());
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(255, 15));
        ran = true;
    });
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 620)); // the profile button
    ASSERT_TRUE(ran);
    EXPECT_EQ(window.slider(kBrightnessSliderId)->value(),
              profile->image.at(image::kLightingSettings, image::kLightingBrightness));
    EXPECT_EQ(window.slider(kReportRateSliderId)->value(), profile->image.at(image::kReportRate));

    // However often the window paints before Save.
    for (int i = 0; i < 3; ++i) {
        window.repaint();
        QCoreApplication::processEvents();
    }
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(950, 620)); // Save
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;

    EXPECT_TRUE(k.state->image == profile->image) << "the live image is the profile";
    EXPECT_TRUE(k.state->imageSnapshot == profile->image) << "and it was sent";
    EXPECT_TRUE(k.state->keys == profile->keys);
    const DeviceImage memory = k.keyboard.Memory().image;
    for (const ByteField f : kKeyboardFields) {
        if (f.offset != image::kWinLock.offset) { // kept only as bit 8 of the bitmap
            EXPECT_TRUE(memory.SameField(profile->image, f)) << "field at " << f.offset;
        }
    }
    listener.Stop();
}

TEST_F(MainWindowQtTest, NoKeyboardNoticeActsOnlyOnItsParameter) {
    CZadeDevuzoveDlg window(*k.state, k.link, ui, shell);
    int balloons = 0;
    window.SetNoKeyboardNotice([&] { ++balloons; });
    QCoreApplication::postEvent(&window, new WindowMessageEvent(WM_NO_KEYBOARD_NOTICE, 14, 0));
    QCoreApplication::postEvent(&window, new WindowMessageEvent(WM_NO_KEYBOARD_NOTICE, 15, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(balloons, 1);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace hx
