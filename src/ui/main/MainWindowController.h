#pragma once

#include "common/Tr.h"
#include "model/AppState.h"
#include "device/ConnectionEvents.h"
#include "device/DeviceLink.h"
#include "model/AssignmentResult.h"
#include "work/KeyboardWork.h"
#include "platform/Shell.h"
#include "platform/UiServices.h"
#include "ui/controls/Canvas.h"
#include "ui/main/MainWindowEffects.h"
#include "ui/frame/FocusOrder.h"
#include "ui/frame/MainWindowState.h"
#include "ui/panel/PanelSliders.h"
#include "config/FactoryReset.h"
#include "work/JobCopy.h"
#include "ui/main/BusyNotice.h"
#include "ui/sync/KeyboardSync.h"

#include <cstdint>
#include <functional>
#include <string>

namespace hx {

inline constexpr const char* kNoKeyboardText = HX_TR("No Gaming Keyboard Detected!");
inline constexpr const char* kWarningCaption = HX_TR("Warning");
inline constexpr const char* kNotConfirmedText =
    HX_TR("The keyboard did not confirm the changes. Nothing was lost; press Save to try again.");
// Shown when a read of the keyboard failed; the reason follows in brackets.
inline constexpr const char* kNotReadText =
    HX_TR("The keyboard could not be read; unplug it and plug it in again.");
inline constexpr const char* kNotSavedUnreadText =
    HX_TR("Nothing was saved: the keyboard has not been read completely. Unplug it and plug it in "
          "again.");
inline constexpr const char* kNotSavedOutOfRangeText =
    HX_TR("Nothing was saved: a value to send is outside its range.");
// After a read, when the keyboard holds a value outside its range; the fields follow.
inline constexpr const char* kKeyboardHoldsBadValueText =
    HX_TR("The keyboard holds a value outside its range. A valid value is shown in its place; "
          "press Save to send it.");
// After a read, when the firmware version the keyboard reports cannot be right; why follows.
inline constexpr const char* kKeyboardReportsBadFirmwareText =
    HX_TR("The keyboard reports a firmware version that cannot be right, so no firmware update is "
          "offered.");
inline constexpr const char* kKeymapNotWrittenText = HX_TR(
    "The keyboard has the changes, but keymap.bin could not be written, so the next start may ask "
    "about them as changed elsewhere.");
inline constexpr const char* kResetNotReadText = HX_TR(
    "The keyboard was reset to its factory settings, but they could not be read back. Unplug it "
    "and plug it in again; nothing is saved to it until it has been read.");
inline constexpr const char* kUnsavedChangesCaption = HX_TR("Unsaved changes");
inline constexpr const char* kUnsavedChangeText =
    HX_TR("1 change has not been sent to the keyboard. Save it before closing?");
inline constexpr const char* kUnsavedChangesText =
    HX_TR("%1 changes have not been sent to the keyboard. Save them before closing?");
inline constexpr const char* kSaveChoice = HX_TR("Save");
inline constexpr const char* kDiscardChoice = HX_TR("Discard");
inline constexpr const char* kCancelChoice = HX_TR("Cancel");
inline constexpr const char* kResetQuestion = HX_TR("Confirm to return Factory Setting?");
inline constexpr const char* kResetCaption = HX_TR("Factory Setting");

// The main window without its window: paint order, click dispatch, hover and drag, the
// trackbars' settings and the handlers of the keyboard's notices. The Qt window forwards its
// events here and does what the returned effects say; it draws from the state with Paint.
class MainWindowController {
public:
    MainWindowController(AppState& state, DeviceLink& link, UiServices& ui, Shell& shell);

    MainWindowState& windowState() { return window_; }
    const MainWindowState& windowState() const { return window_; }
    // The assignment state the key-assignment dialog works on; it keeps the last chosen function
    // between openings.
    AssignmentResult& assignment() { return assignment_; }

    // Draws the window from the state; it changes no setting and no flag.
    void Paint(Canvas& canvas, PanelSliders& sliders) const;

    void LeftButtonDown() { window_.leftButtonHeld = true; }
    MainWindowEffects LeftButtonUp(int x, int y);
    MainWindowEffects MouseMove(int x, int y, bool leftButtonDown);
    // The window used from the keyboard: Tab walks FocusOrder, Space and Enter click the
    // focused stop, arrows move trackbars, lists and between keys of the picture.
    MainWindowEffects NavigationKey(NavKey key);
    // A shortcut for a region (Ctrl+S for Save): a click on it, wherever the focus is.
    MainWindowEffects ActivateRegion(int code);
    // What FocusOrder holds now, and the stop the focus rests on (kNoFocus before the first).
    std::vector<FocusStop> FocusStops() const;
    // Puts the focus on `stop` (assistive technology choosing a region) without acting on it.
    MainWindowEffects FocusOn(FocusStop stop);
    // Moves trackbar `id` to `position` (clamped) for assistive technology, as a drag would.
    MainWindowEffects SetSliderPosition(int id, int position);
    // Where the focus ring is drawn round the focused stop.
    HotRect FocusRingRect() const;
    // The trackbar a focus stop stands for, or 0.
    static int SliderOfStop(FocusStop stop);
    // Moves trackbar `id` by `step` positions within its range, as the user would.
    void StepSlider(int id, int step);

    // A press on trackbar `id` began: its moves until OnSliderMoveEnded are one undo step, also
    // when a conversation ends meanwhile (its own step leaves the trackbar as it was pressed).
    void OnSliderPressed(int id);
    // The user moved trackbar `id` to `position`: the setting it edits follows.
    void OnSliderMoved(int id, int position);
    // A trackbar move is complete (a drag released, a key pressed, a click on its channel): the
    // move is one step of the undo history of its own.
    void OnSliderMoveEnded();

    // WM_SETTINGS_READ. A full read (with what the start-up read returned, when it is that
    // one: merged here) is shown and offers a firmware update; a refresh only shows what the
    // image holds, a profile just loaded or unsaved edits alike. Neither talks to the keyboard.
    MainWindowEffects OnSettingsRead(SettingsRead kind, const StartupRead* startupRead = nullptr);
    // WM_DEVICE_KEY: the keyboard reported a launch key.
    void OnDeviceKey(std::uint8_t code);

    // The window ran what an effect asked for.
    MainWindowEffects RunWork(MainWindowWork work);
    MainWindowEffects DialogEnded(MainWindowDialog dialog, bool ok);

    // The tray's Exit: as the close region, asking first about edits not sent.
    MainWindowEffects RequestEnd();

    // Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y: a step through the unsaved edits.
    MainWindowEffects Undo();
    MainWindowEffects Redo();
    // After the keyboard was read again (arrival, resume) and found holding `keyboard`: a
    // keyboard changed meanwhile is a question; sending ours again is a Save.
    MainWindowEffects OnKeyboardReread(const Reread& before, const DeviceImage& keyboard);
    KeyboardSync& sync() { return sync_; }
    std::size_t PendingCount() const { return sync_.PendingCount(); }
    // What Save will send, a line each, as the pending list shows them; and whether it is open.
    std::vector<std::string> PendingLines() const { return sync_.PendingLines(); }
    bool pendingListOpen() const { return pendingListOpen_; }

    // What the keyboard is busy with in a conversation off the window's thread (a command sent
    // to the window, a Save, a re-read), "" when it is not. Meanwhile the window shows it and
    // takes no Save, reset or cancel; it takes edits, which the conversation's end keeps on top of
    // its own, unless the conversation holds the settings (a factory reset): then an open list
    // closes and every edit is refused and said.
    void SetBusy(std::string what, bool holdsSettings = false);
    const std::string& busy() const { return busy_; }
    bool holdsSettings() const { return holdsSettings_; }
    // Every edit and conversation enters through here: admitted (an edit counted in the state's
    // edit version), or refused and said (effects.refusedBusy) while the keyboard is busy with
    // what it must wait for.
    bool Admit(ActionKind kind, MainWindowEffects& effects);
    // Save and the factory reset talk to the keyboard through `work`, off the window's thread;
    // what they end with is handed to `later` (the window applies it as any effects). Without
    // it they run whole within RunWork.
    void SetKeyboardWork(KeyboardWork& work, std::function<void(const MainWindowEffects&)> later) {
        work_ = &work;
        later_ = std::move(later);
    }
    // The program is ending: a conversation that ends now commits its outcome, says nothing.
    void Ending() { ending_ = true; }
    // A setting may be edited now: the keyboard is read and no conversation holds the settings.
    bool EditsAllowed() const { return state_.keyboardRead.ok() && !holdsSettings_; }

private:
    void Dispatch(int hit, MainWindowEffects& effects);
    // A click while the keyboard is not read: its notice reads it again; edits are refused.
    void NotReadClick(int x, int y, MainWindowEffects& effects);
    // What a click at (x, y) would do, for the keyboard's busy times.
    ActionKind KindOfClick(int x, int y) const;
    // What a navigation key would do.
    ActionKind KindOfNavigation(NavKey key) const;
    void PaintFocus(Canvas& canvas) const;
    bool ListKey(NavKey key, MainWindowEffects& effects);
    void ArrowKey(NavKey key, MainWindowEffects& effects);
    void Activate(MainWindowEffects& effects);
    void MoveFocus(FocusStop to, MainWindowEffects& effects);
    void KeyClick(std::uint8_t key, MainWindowEffects& effects);
    void FactoryResetClicked(MainWindowEffects& effects);
    void CancelEdits(MainWindowEffects& effects);
    void Close(MainWindowEffects& effects);
    void End(MainWindowEffects& effects);
    MainWindowEffects Save();
    MainWindowEffects FactoryReset();
    MainWindowEffects SaveEnded(const SaveOutcome& outcome);
    MainWindowEffects ResetEnded(const ResetOutcome& outcome);
    // Runs `talk` through work_ on a copy of the parts it reads (or on the state itself without
    // work_); the parts it writes are merged into the state, the window's edits made meanwhile on
    // top, before `ended` runs on the window's thread. `what` is said meanwhile.
    template <typename Outcome>
    MainWindowEffects Converse(const char* what, const JobParts& parts,
                               std::function<Outcome(AppState&)> talk,
                               MainWindowEffects (MainWindowController::*ended)(const Outcome&));
    MainWindowEffects AfterHistoryStep(const Status& saved);
    // What a full read leaves to say: why it failed, a bad value, a firmware version that cannot
    // be right, or else the firmware update offer.
    void WarnAfterFullRead(MainWindowEffects& effects);
    void AfterDriftDecision(DriftDecision decision, MainWindowEffects& effects);
    std::uint8_t EffectMode() const;
    void ReportFileError(const Status& saved, const char* when);
    void SayIfNotSaved(const Status& saved);

    // Runs `step` (a step of the history taken at a conversation's end) with a trackbar held
    // meanwhile set back to where it was pressed, so the press stays one step of its own.
    template <typename Step> void WithoutHeldSlider(Step step);

    AppState& state_;
    DeviceLink& link_;
    UiServices& ui_;
    Shell& shell_;
    MainWindowState window_;
    // Kept between openings: the dialog preselects the function chosen last.
    AssignmentResult assignment_;
    // The key the open key-assignment dialog edits.
    std::uint8_t assigningKey_ = kNone;
    KeyboardSync sync_;
    bool pendingListOpen_ = false;
    // The trackbar pressed and not yet released (0: none), and its position at the press.
    int heldSlider_ = 0;
    int heldFrom_ = 0;
    // Close asked to save first: the window ends once that Save is confirmed.
    bool endAfterSave_ = false;
    std::string busy_;
    bool holdsSettings_ = false;
    KeyboardWork* work_ = nullptr;
    std::function<void(const MainWindowEffects&)> later_;
    bool ending_ = false;
};

} // namespace hx
