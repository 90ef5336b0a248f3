#include "config/LocalFiles.h"
#include "device/Listener.h"
#include "device/ReadAll.h"
#include "ui/profile/ProfileManagerDialog.h"
#include "profile/ProfileFile.h"
#include "support/TempDir.h"
#include "ui/controls/SkinnedList.h"
#include "support/FakeServices.h"
#include "support/LinkedKeyboard.h"
#include "support/TempDir.h"
#include "ui/controls/SkinnedSlider.h"
#include "ui/panel/MainSliders.h"
#include "ui/main/MainWindow.h"
#include "ui/main/QtConnectionEvents.h"
#include "common/WindowMessages.h"
#include "platform/WindowMessageEvent.h"
#include "ui/frame/MainLayout.h"
#include "ui/keymap/KeyAssignmentDialog.h"
#include "model/RemapEntry.h"
#include "model/KeyLayout.h"
#include "ui/sync/PendingPaint.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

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
    // Shows and activates the window and hands it the start-up read, as the program does.
    void ShowAfterStartupRead(MainWindow& window) {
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
    }

    test::TempDir dir;
    test::LinkedKeyboard k;
    test::ScriptedUi ui;
    test::RecordingShell shell;
};

TEST_F(MainWindowQtTest, SizedFromTheSkinAndHidesFromItsButton) {
    MainWindow window(*k.state, k.link, ui, shell);
    const QImage picture = window.Compose();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(window.size(), picture.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(960, 10)); // hide button
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowQtTest, WithoutATrayHidingMinimisesSoTheWindowCanComeBack) {
    MainWindow window(*k.state, k.link, ui, shell);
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

// At 2x the picture is skingen's own 2x render, pixel for pixel: the edge of a key cap is as
// sharp as the generator drew it, not the 1x picture blown up.
TEST_F(MainWindowQtTest, At2xTheKeyCapsAreSkingensOwn2xRender) {
    MainWindow window(*k.state, k.link, ui, shell);
    const QImage picture = window.Compose(2.0);
    ASSERT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.size(), window.size() * 2);
    const QImage keyboard(QString::fromStdString(std::string(HX_SKIN_DIR) + "/kb_BK@2x.png"));
    ASSERT_FALSE(keyboard.isNull());
    // Esc and F1 with the plate round them, in device pixels.
    const QRect block(2 * 10, 2 * 10, 2 * 100, 2 * 40);
    const QImage expected = keyboard.copy(block).convertToFormat(QImage::Format_RGB32);
    const QImage shown =
        picture.copy(block.translated(2 * 307, 2 * 211)).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == expected);
    EXPECT_NE(keyboard.copy(block).pixel(0, 0), keyboard.copy(block).pixel(2 * 20, 2 * 20))
        << "the block holds an edge";
}

TEST_F(MainWindowQtTest, StartupReadMovesTheTrackbarsAndEscapeNeverCloses) {
    MainWindow window(*k.state, k.link, ui, shell);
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
    MainWindow window(*k.state, k.link, ui, shell);
    ASSERT_NO_FATAL_FAILURE(ShowAfterStartupRead(window));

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
    MainWindow window(*k.state, k.link, ui, shell);
    ASSERT_NO_FATAL_FAILURE(ShowAfterStartupRead(window));

    SkinnedSlider* slider = window.slider(kBrightnessSliderId);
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

// A press on a trackbar's channel makes the thumb step towards the pointer and then jump to it;
// with the drag that follows, press to release, it is one undo step, which puts back exactly the
// value from before the press. A click on the report rate's channel likewise.
TEST_F(MainWindowQtTest, APressOnTheChannelAndItsDragAreOneUndoStep) {
    MainWindow window(*k.state, k.link, ui, shell);
    ASSERT_NO_FATAL_FAILURE(ShowAfterStartupRead(window));
    struct Case {
        const char* name;
        int slider;
        ByteField field;
        bool drag;
    };
    const Case cases[] = {
        {"brightness, pressed and dragged",
         kBrightnessSliderId,
         {image::kLightingSettings.offset + image::kLightingBrightness, 1},
         true},
        {"report rate, clicked", kReportRateSliderId, image::kReportRate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinnedSlider* slider = window.slider(c.slider);
        slider->show();
        const std::uint8_t& value = k.state->image.at(c.field);
        const std::uint8_t before = value;
        // Away from the thumb, at whichever end it is not.
        const bool thumbLeft = slider->value() < (slider->minimum() + slider->maximum()) / 2;
        const QPoint press(thumbLeft ? slider->width() - 20 : 20, slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, {}, press);
        if (c.drag)
            QTest::mouseMove(slider, press + QPoint(thumbLeft ? -30 : 30, 0));
        QTest::mouseRelease(slider, Qt::LeftButton, {},
                            c.drag ? press + QPoint(thumbLeft ? -30 : 30, 0) : press);
        ASSERT_NE(value, before) << "the press moved the setting";
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(value, before) << "one undo step back to where it was";
        EXPECT_EQ(slider->value(), SliderSetting(k.state->image, c.slider));
    }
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
    MainWindow window(*k.state, k.link, ui, shell);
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
        auto* dialog = qobject_cast<ProfileManagerDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        SkinnedList& list = *dialog->list();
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
    MainWindow window(*k.state, k.link, ui, shell);
    int balloons = 0;
    window.SetNoKeyboardNotice([&] { ++balloons; });
    QCoreApplication::postEvent(&window, new WindowMessageEvent(WM_NO_KEYBOARD_NOTICE, 14, 0));
    QCoreApplication::postEvent(&window, new WindowMessageEvent(WM_NO_KEYBOARD_NOTICE, 15, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(balloons, 1);
    EXPECT_FALSE(window.isVisible());
}

// The window shown, active and read, as after start-up.
class KeyboardUseTest : public MainWindowQtTest {
protected:
    void SetUp() override {
        MainWindowQtTest::SetUp();
        ASSERT_TRUE(k.link.OpenNotifyHandle());
        listener.Start();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        StartupRead read;
        {
            auto session = k.link.Begin();
            read.status = ReadEverything(session, read.image, read.firmware);
        }
        QtConnectionEvents(&window).PostStartupRead(read);
        QCoreApplication::processEvents();
    }
    void TearDown() override { listener.Stop(); }
    FocusStop Focus() { return window.controller().windowState().focus; }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&window, key, mods);
    }
    bool TabTo(FocusStop stop) {
        for (int i = 0; i < 200 && Focus() != stop; ++i)
            Press(Qt::Key_Tab);
        return Focus() == stop;
    }
    std::uint8_t Kept(std::size_t at) {
        return k.keyboard.Memory().image.at(image::kLightingSettings, at);
    }

    Listener listener{k.link, k.events}; // counts the keyboard's confirmations
    MainWindow window{*k.state, k.link, ui, shell};
};

// A walk with no mouse event at all: the effect, the brightness and a key's assignment, then
// Ctrl+S; the keyboard's memory holds all three.
TEST_F(KeyboardUseTest, KeyboardAloneChangesEffectBrightnessAndAKeyThenSaves) {
    ASSERT_TRUE(TabTo({FocusKind::kRegion, kHitEffectBox}));
    const std::uint8_t mode = k.state->image.at(image::kLightingSettings, image::kLightingMode);
    Press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(window.controller().windowState().effectListOpen);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    const std::uint8_t chosen = k.state->image.at(image::kLightingSettings, image::kLightingMode);
    EXPECT_NE(chosen, mode);

    ASSERT_TRUE(TabTo({FocusKind::kRegion, kHitBrightnessRow}));
    Press(Qt::Key_Left, {}, 60);
    Press(Qt::Key_Right, {}, 7);
    EXPECT_EQ(window.slider(kBrightnessSliderId)->value(), 7) << "the trackbar follows";

    ASSERT_TRUE(TabTo({FocusKind::kKey, 0})); // Esc
    Press(Qt::Key_Down, {}, 3);
    Press(Qt::Key_Right);
    ASSERT_EQ(Focus(), (FocusStop{FocusKind::kKey, 63})); // A
    bool typed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<KeyAssignmentDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        // Typed into the dialog: B is captured; Escape twice hands over the keyboard (the
        // pause lets the hook settle each release); Enter is Save.
        for (Qt::Key key : {Qt::Key_B, Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return}) {
            QTest::keyClick(dialog->windowHandle(), key);
            QTest::qWait(2 * QtKeyHook::kReleaseHold.count());
        }
        typed = !dialog->isVisible();
        if (dialog->isVisible())
            dialog->reject();
    });
    Press(Qt::Key_Space);
    ASSERT_TRUE(typed) << "Enter did not end the dialog";
    // Back in the main window, as the window manager hands it the keyboard again.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    EXPECT_EQ(Kept(image::kLightingMode), chosen);
    EXPECT_EQ(Kept(image::kLightingBrightness), 7);
    EXPECT_EQ(ReadRemapEntry(k.keyboard.Memory().image, 63), (RemapBytes{0x00, 0x00, 0x05, 0x00}))
        << "A sends B";
}

// The tree a screen reader reads: a child per region, named from the window's texts, with
// roles, states and values; focus moves and values set through it reach the image.
TEST_F(KeyboardUseTest, AccessibleTreeNamesEveryRegionTakesValuesAndFollowsTheFocus) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->childCount(), static_cast<int>(window.controller().FocusStops().size()));
    const auto find = [root](const QString& name) -> QAccessibleInterface* {
        for (int i = 0; i < root->childCount(); ++i)
            if (QAccessibleInterface* c = root->child(i); c->text(QAccessible::Name) == name)
                return c;
        return nullptr;
    };
    QAccessibleInterface* brightness = find("Яскравість");
    ASSERT_NE(brightness, nullptr);
    EXPECT_EQ(brightness->role(), QAccessible::Slider);
    EXPECT_EQ(brightness->parent(), root);
    EXPECT_EQ(root->indexOfChild(brightness), root->indexOfChild(find("Яскравість")));
    QAccessibleValueInterface* value = brightness->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->maximumValue().toInt(), 50);
    value->setCurrentValue(12);
    EXPECT_EQ(k.state->image.at(image::kLightingSettings, image::kLightingBrightness), 12);
    EXPECT_EQ(window.slider(kBrightnessSliderId)->value(), 12);
    EXPECT_EQ(brightness->text(QAccessible::Value), "12");

    // The pending pill holds what Save will send, a line each.
    const std::vector<std::string> lines = window.controller().PendingLines();
    ASSERT_FALSE(lines.empty());
    QAccessibleInterface* pill = find(QString::fromStdString(PendingPillText(lines.size())));
    ASSERT_NE(pill, nullptr);
    ASSERT_EQ(pill->childCount(), static_cast<int>(lines.size()));
    QAccessibleInterface* line = pill->child(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::ListItem);
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), lines[0]);
    EXPECT_EQ(line->parent(), pill);
    EXPECT_EQ(pill->indexOfChild(line), 0);
    EXPECT_FALSE(pill->state().expanded);

    QAccessibleInterface* gameOn = find("Режим гри ввімк");
    ASSERT_NE(gameOn, nullptr);
    EXPECT_EQ(gameOn->role(), QAccessible::RadioButton);
    EXPECT_TRUE(gameOn->state().checkable);
    EXPECT_FALSE(gameOn->state().checked) << "the read leaves game mode as the keyboard had it";
    QAccessibleInterface* gameOff = find("Режим гри вимк");
    ASSERT_NE(gameOff, nullptr);
    EXPECT_TRUE(gameOff->state().checked);
    QAccessibleInterface* save = find("Зберегти");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->role(), QAccessible::PushButton);
    QAccessibleInterface* f1 = find("Key F1");
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->text(QAccessible::Value), "its own function");
    EXPECT_TRUE(f1->rect().contains(window.mapToGlobal(QPoint(307 + 80, 211 + 25))));
    EXPECT_EQ(root->childAt(window.mapToGlobal(QPoint(307 + 80, 211 + 25)).x(),
                            window.mapToGlobal(QPoint(307 + 80, 211 + 25)).y()),
              f1);

    // Tab moves the focus child (the events that say so reach only a live AT-SPI bus, which
    // the offscreen platform has not).
    Press(Qt::Key_Tab);
    EXPECT_EQ(root->focusChild(), root->child(0));
    EXPECT_TRUE(root->child(0)->state().focused);
    // A press action acts as a click: the help window opens.
    root->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(window.controller().windowState().helpVisible);
}

// The keyboard is read while the window is built: what the reading threads say before the
// window exists reaches it once it does, in the order it was said.
TEST(QtConnectionEventsTest, NoticesBeforeTheWindowReachItInOrder) {
    struct Recorder final : QWidget {
        std::vector<int> types;
        bool event(QEvent* e) override {
            if (e->type() >= QEvent::User)
                types.push_back(static_cast<int>(e->type()));
            return QWidget::event(e);
        }
    } window;
    QtConnectionEvents events;
    std::thread reader([&] {
        events.PostDeviceKey(7);
        events.PostStartupRead(StartupRead{});
    });
    reader.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.types.empty());
    events.SetWindow(&window);
    events.PostSettingsRead(SettingsRead::kRefresh);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.types, (std::vector<int>{WM_DEVICE_KEY, WM_SETTINGS_READ, WM_SETTINGS_READ}));
}

} // namespace
} // namespace hx
