#pragma once

#include "common/Tr.h"
#include "model/AppState.h"
#include "config/Drift.h"
#include "device/ConnectionEvents.h"
#include "device/DeviceLink.h"
#include "platform/Shell.h"
#include "platform/QtKeyHook.h"
#include "platform/UiServices.h"
#include "ui/controls/LabelFonts.h"
#include "ui/controls/SkinCache.h"
#include "ui/main/MainWindowController.h"
#include "ui/main/MainWindowHost.h"
#include "ui/main/PaintRecorder.h"
#include "ui/main/QtPanelSliders.h"
#include "ui/panel/MainSliders.h"

#include <QDialog>
#include <QImage>
#include <QRegion>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace hx {

class SkinnedSlider;

inline constexpr const char* kMainWindowTitle = HX_TR("ORVEX HXTR-720 Gaming Keyboard");

// The frameless main window: composes itself from the skin and the state into a back buffer,
// forwards every event to its controller and does what the returned effects say.
class MainWindow final : public QDialog, private MainWindowHost {
    Q_OBJECT

public:
    MainWindow(AppState& state, DeviceLink& link, UiServices& ui, Shell& shell,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowController& controller() { return controller_; }
    // The composed picture of the window, as the next paint shows it.
    QImage Compose();
    // The same for a screen of device pixel ratio `ratio` (2x images from 1.5 up).
    QImage Compose(double ratio);
    // Shows, raises and activates the window (tray double-click, second instance).
    void Present();
    // Present at the program's start: a window manager that starts at the same moment may take
    // the map request and drop it, leaving the window unmapped while Qt holds it shown. Until the
    // window is exposed (a few checks, half a second apart), it is shown again.
    void PresentAtStart();
    // The tray's Exit: ends the program as the close region does, asking first about edits not
    // sent to the keyboard.
    void RequestEnd();
    // What the keyboard is busy with in a conversation off this thread ("" once it is not):
    // shown in the window and told to assistive technology. Save, reset and cancel wait until it
    // is done; edits wait too while the conversation holds the settings (a factory reset).
    void SetBusy(const std::string& what, bool holdsSettings = false);
    // A dialog's commit into the state, through the controller's gate; a refusal is said over
    // the dialog, which stays open.
    bool AdmitCommit();
    // Save and the factory reset talk to the keyboard through `work` from now on, off this
    // thread; without it they run on this thread under the wait cursor.
    void SetKeyboardWork(KeyboardWork& work);
    // The keyboard was read again (arrival, resume) and found holding `keyboard`.
    void OnKeyboardReread(const Reread& before, const DeviceImage& keyboard);
    // Called when a full read was handled, e.g. to take a screenshot.
    void SetAfterFullRead(std::function<void()> callback) { afterFullRead_ = std::move(callback); }
    // What a click on the not-read notice runs: opening and reading the keyboard again.
    void SetRetryRead(std::function<void()> retry) { retryRead_ = std::move(retry); }
    // What WM_NO_KEYBOARD_NOTICE shows (the tray's balloon).
    void SetNoKeyboardNotice(std::function<void()> show) { noKeyboardNotice_ = std::move(show); }
    // Whether a tray icon leads back to a hidden window; without one, hiding minimises, so the
    // task bar or the window list still has it. Unset: hiding hides.
    void SetTrayShown(std::function<bool()> shown) { trayShown_ = std::move(shown); }
    // The hide button, Cancel and the window manager's close: to the tray, or minimised.
    void HideToTray() override;
    SkinnedSlider* slider(int id);
    const AppState& appState() const { return state_; }
    // Assistive technology acting on a focus stop: the stop takes the focus, then `key` (when
    // given) acts on it as if typed.
    void ActOnStop(FocusStop stop, std::optional<NavKey> key);
    // Assistive technology setting a trackbar's value.
    void SetSliderFromAccessibility(int id, int position);
    // Where what the window shows disagrees with what memory holds, a line each: a trackbar's
    // position and the setting it edits, a trackbar that takes edits when none may be made (or
    // refuses them when they may), a list open while the settings are held. Debug builds check
    // it after every event the window handles and log what they find.
    std::vector<std::string> Disagreements() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab walk the window's own focus order, not Qt's chain of child widgets.
    bool focusNextPrevChild(bool next) override;
    void reject() override;

private:
    void Apply(const MainWindowEffects& effects);
    // MainWindowHost: what the window does for its logic, in the order RunEffects gives.
    void MoveTrackbars() override;
    void StartMove() override;
    void ShowWaiting(bool waiting) override;
    void ShowWarning(const std::string& text) override;
    void RetryRead() override;
    bool RunDialog(MainWindowDialog dialog, std::uint8_t key) override;
    void SendSettingsRead(SettingsRead kind) override;
    // Asks Qt to repaint the part of the window whose picture the state changed.
    void Repaint() override;
    // Tells assistive technology what a keyboard step changed.
    void Announce(bool focusMoved, bool valueChanged) override;
    void SayBusy() override;
    // Tells assistive technology the busy strip's lines as an alert.
    void AlertBusy();
    void End() override;
    bool RunModal(MainWindowDialog dialog, std::uint8_t key);
    void CreateSliders();
    void ShowSystemMenu(const QPoint& globalPos);
    void ShowAboutBox();
    void OnSliderChanged(int id);
    void ShowAgainUnlessExposed(int checksLeft);
    void BindShortcuts();
    bool HandleEvent(QEvent* event);
    void LogDisagreements();

    AppState& state_;
    UiServices& ui_;
    QtKeyHook keyHook_;
    // What the last check logged, so a lasting disagreement is logged once.
    std::vector<std::string> loggedDisagreements_;
    bool checkAgreement_ = false;
    // Effects are being carried out (Apply): what they change shows once they are done.
    int applying_ = 0;
    std::filesystem::path skinFolder_;
    SkinCache skins_;
    LabelFonts fonts_;
    // The skin's background at the screen's pixel ratio (2x from 1.5 up), looked up once per
    // ratio; it shares the skin cache's pixels.
    QImage background_;
    double backgroundRatio_ = 0;
    int backgroundDecodes_ = -1;
    // The paint calls the window shows and the ones of the state now; compared, they give the
    // part to repaint.
    std::unique_ptr<PaintRecorder> shown_;
    std::unique_ptr<PaintRecorder> next_;
    int decodesShown_ = 0; // the skin decodes when shown_ was taken: a new image repaints all
    MainWindowController controller_;
    SliderRedrawMemo sliderMemo_;
    SkinnedSlider* speed_ = nullptr;
    SkinnedSlider* brightness_ = nullptr;
    SkinnedSlider* reportRate_ = nullptr;
    std::unique_ptr<QtPanelSliders> sliders_;
    std::function<void()> afterFullRead_;
    std::function<void()> noKeyboardNotice_;
    std::function<void()> retryRead_;
    std::function<bool()> trayShown_;
};

} // namespace hx
