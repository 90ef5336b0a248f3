#include "ui/main/MainWindow.h"

#include "ui/keymap/KeyAssignmentDialog.h"
#include "ui/macro/MacroManagerDialog.h"
#include "ui/profile/ProfileManagerDialog.h"
#include "ui/controls/SkinnedSlider.h"
#include "ui/controls/DialogKeys.h"
#include "ui/controls/QtCanvas.h"
#include "ui/controls/SkinManifest.h"
#include "ui/controls/SkinnedWindow.h"
#include "common/Log.h"
#include "common/Tr.h"
#include "platform/QtTranslate.h"
#include "platform/WindowMessageEvent.h"
#include "ui/frame/MainLayout.h"
#include "ui/main/MainWindowAccessible.h"
#include "ui/main/QtConnectionEvents.h"
#include "common/WindowMessages.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace hx {
namespace {

constexpr int kTitleStripHeight = 30;

// The window's keys: Tab is taken by focusNextPrevChild, Alt+Space by the system menu.
std::optional<NavKey> NavKeyOf(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier && e->key() == Qt::Key_Down)
        return NavKey::kOpenList;
    if (mods != Qt::NoModifier)
        return std::nullopt;
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return NavKey::kActivate;
    case Qt::Key_Escape:
        return NavKey::kEscape;
    case Qt::Key_Left:
        return NavKey::kLeft;
    case Qt::Key_Right:
        return NavKey::kRight;
    case Qt::Key_Up:
        return NavKey::kUp;
    case Qt::Key_Down:
        return NavKey::kDown;
    default:
        return std::nullopt;
    }
}

struct SliderSetup {
    int id;
    int x, y;
    int initial; // -1: not set
};

// Where the three trackbars start and the ranges they edit.
constexpr SliderSetup kSliders[] = {
    {kSpeedSliderId, kSliderLeft, kSpeedSliderTop, -1},
    {kBrightnessSliderId, kSliderLeft, kBrightnessSliderTop, 1},
    {kReportRateSliderId, kSliderLeft, 530, 1},
};

} // namespace

MainWindow::MainWindow(AppState& state, DeviceLink& link, UiServices& ui, Shell& shell,
                       QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), state_(state), ui_(ui),
      skinFolder_(SkinFolderPath(state.folders.resources, SkinFolder::kMain)),
      shown_(std::make_unique<PaintRecorder>(skins_, fonts_, skinFolder_)),
      next_(std::make_unique<PaintRecorder>(skins_, fonts_, skinFolder_)),
      controller_(state, link, ui, shell) {
    setWindowTitle(Translated(kMainWindowTitle));
    setWindowIcon(ApplicationIcon());
    SetUpSkinnedWindow(*this, skins_, skinFolder_, kMainBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    InstallMainWindowAccessibility();
    CreateSliders();
    BindShortcuts();
}

void MainWindow::BindShortcuts() {
    // Undo and redo whatever has the focus inside the window; Qt's own Redo sequence differs
    // between platforms, so both usual ones are bound here.
    const auto bind = [this](const char* keys, MainWindowEffects (MainWindowController::*step)()) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, step] { Apply((controller_.*step)()); });
    };
    bind("Ctrl+Z", &MainWindowController::Undo);
    bind("Ctrl+Shift+Z", &MainWindowController::Redo);
    bind("Ctrl+Y", &MainWindowController::Redo);
    // The main buttons, from anywhere in the window.
    const auto click = [this](const char* keys, int code) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, code] { Apply(controller_.ActivateRegion(code)); });
    };
    click("Ctrl+S", kHitSave);
    click("Ctrl+M", kHitMacro);
    click("Ctrl+P", kHitProfile);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateSliders() {
    for (const SliderSetup& s : kSliders) {
        auto* slider = new SkinnedSlider(this);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, SliderMaximum(s.id));
        slider->setSingleStep(1);
        slider->setPageStep(1);
        // The window keeps the keyboard focus and moves the trackbars itself (see
        // MainWindowController::NavigationKey); a focused trackbar would take Tab away.
        slider->setFocusPolicy(Qt::NoFocus);
        slider->setEnabled(controller_.EditsAllowed());
        slider->setGeometry(s.x, s.y, 30, 10);
        slider->SetReportTarget(this, s.id);
        slider->SetUpSlider();
        if (s.initial >= 0)
            slider->SetPosition(s.initial);
        // A press is one undo step from press to release, however the thumb moved meanwhile; a
        // move without the mouse (a key, assistive technology) is one step at once.
        connect(slider, &SkinnedSlider::movedByUser, this, [this, slider](int id, int position) {
            controller_.OnSliderMoved(id, position);
            if (!slider->InGesture())
                controller_.OnSliderMoveEnded();
        });
        connect(slider, &SkinnedSlider::gestureStarted, this,
                [this](int id) { controller_.OnSliderPressed(id); });
        connect(slider, &SkinnedSlider::gestureEnded, this,
                [this] { controller_.OnSliderMoveEnded(); });
        // The panel sections show the sliders they own when they draw them.
        slider->hide();
        (s.id == kSpeedSliderId        ? speed_
         : s.id == kBrightnessSliderId ? brightness_
                                       : reportRate_) = slider;
    }
    sliders_ = std::make_unique<QtPanelSliders>(*this, *speed_, *brightness_, *reportRate_);
}

SkinnedSlider* MainWindow::slider(int id) {
    return id == kSpeedSliderId ? speed_ : id == kBrightnessSliderId ? brightness_ : reportRate_;
}

QImage MainWindow::Compose() {
    return Compose(devicePixelRatioF());
}

QImage MainWindow::Compose(double ratio) {
    QImage buffer = LoadBackBuffer(skins_, skinFolder_, kMainBackground, ratio);
    if (buffer.isNull())
        return buffer;
    {
        QtCanvas canvas(buffer, skins_, fonts_, skinFolder_);
        controller_.Paint(canvas, *sliders_);
    }
    return buffer;
}

namespace {

// `logical` in the device pixels of an image of pixel ratio `ratio`.
QRectF DevicePixels(const QRect& logical, qreal ratio) {
    return {logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
            logical.height() * ratio};
}

} // namespace

void MainWindow::Repaint() {
    next_->Clear();
    controller_.Paint(*next_, *sliders_);
    const QRegion changed = next_->ChangedSince(*shown_);
    std::swap(shown_, next_);
    if (skins_.decodeCount() != decodesShown_) {
        decodesShown_ = skins_.decodeCount();
        update();
    } else if (!changed.isEmpty()) {
        update(changed);
    }
}

// Drawn straight into the window's backing store, which already is a back buffer kept from
// paint to paint: only the event's region is drawn again.
void MainWindow::paintEvent(QPaintEvent* event) {
    const double ratio = devicePixelRatioF();
    // The background at the screen's ratio, looked up again only when the ratio or a skin changed.
    if (background_.isNull() || backgroundRatio_ != ratio ||
        backgroundDecodes_ != skins_.decodeCount()) {
        background_ = SkinBackground(skins_, skinFolder_, kMainBackground, ratio);
        backgroundRatio_ = ratio;
        backgroundDecodes_ = skins_.decodeCount();
    }
    if (background_.isNull())
        return;
    const qreal r = background_.devicePixelRatio();
    QtCanvas canvas(*this, r, skins_, fonts_, skinFolder_);
    // Everything is drawn in order as always; the clip keeps the pixel work to the region.
    QPainter& painter = canvas.painter();
    painter.setClipRegion(event->region());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : event->region())
        painter.drawImage(QRectF(part), background_, DevicePixels(part, r));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    controller_.Paint(canvas, *sliders_);
}

void MainWindow::OnKeyboardReread(const Reread& before, const DeviceImage& keyboard) {
    Apply(controller_.OnKeyboardReread(before, keyboard));
}

void MainWindow::RequestEnd() {
    Apply(controller_.RequestEnd());
}

void MainWindow::Present() {
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::PresentAtStart() {
    Present();
    ShowAgainUnlessExposed(6);
}

void MainWindow::ShowAgainUnlessExposed(int checksLeft) {
    constexpr int kCheckMs = 500;
    QTimer::singleShot(kCheckMs, this, [this, checksLeft] {
        // Hidden or minimised meanwhile by the user or the tray: nothing to make sure of.
        if (!isVisible() || isMinimized() || !windowHandle() || windowHandle()->isExposed())
            return;
        Log(LogLevel::kInfo, "the window was not mapped (a window manager starting meanwhile?): "
                             "showing it again");
        // Withdrawn and shown anew: a new map request, which the window manager now takes.
        hide();
        Present();
        if (checksLeft > 1)
            ShowAgainUnlessExposed(checksLeft - 1);
    });
}

bool MainWindow::event(QEvent* e) {
    const bool handled = HandleEvent(e);
#ifndef NDEBUG
    // From the first read handled on, when the trackbars were first moved to the state.
    checkAgreement_ = checkAgreement_ || dynamic_cast<SettingsReadEvent*>(e) != nullptr;
    if (checkAgreement_)
        LogDisagreements();
#endif
    return handled;
}

std::vector<std::string> MainWindow::Disagreements() const {
    std::vector<std::string> found;
    const bool editable = controller_.EditsAllowed();
    for (const SkinnedSlider* s : {brightness_, speed_, reportRate_}) {
        if (!s)
            continue;
        const int id = s->reportingId();
        // A trackbar in the user's hands leads; the image follows it at every move.
        if (!s->InGesture() && s->value() != SliderSetting(state_.image, id))
            found.push_back("trackbar " + std::to_string(id) + " shows " +
                            std::to_string(s->value()) + ", the setting is " +
                            std::to_string(SliderSetting(state_.image, id)));
        if (s->isEnabled() != editable)
            found.push_back("trackbar " + std::to_string(id) +
                            (editable ? " refuses edits that may be made"
                                      : " takes edits that may not be made"));
    }
    const MainWindowState& w = controller_.windowState();
    if (controller_.holdsSettings() && (w.effectListOpen || w.responseListOpen))
        found.push_back("a list is open while the settings are held");
    return found;
}

void MainWindow::LogDisagreements() {
    // A dialog over the window edits what the window shows only once it ends, and effects
    // under way move the trackbars once they are carried out.
    if (QWidget* modal = QApplication::activeModalWidget(); (modal && modal != this) || applying_)
        return;
    std::vector<std::string> found = Disagreements();
    if (found == loggedDisagreements_)
        return;
    for (const std::string& line : found)
        Log(LogLevel::kError, "the window disagrees with memory: " + line);
    loggedDisagreements_ = std::move(found);
}

bool MainWindow::HandleEvent(QEvent* e) {
    // A box over the window takes the mouse: a press on a trackbar ends here.
    if (e->type() == QEvent::WindowBlocked)
        for (SkinnedSlider* s : {brightness_, speed_, reportRate_})
            if (s)
                s->EndGesture();
    switch (static_cast<int>(e->type())) {
    case WM_SETTINGS_READ:
        if (const auto* read = dynamic_cast<SettingsReadEvent*>(e)) {
            Apply(controller_.OnSettingsRead(read->kind(), read->startupRead()));
            if (afterFullRead_ && read->kind() == SettingsRead::kFullRead)
                afterFullRead_();
        }
        return true;
    case WM_DEVICE_KEY:
        controller_.OnDeviceKey(
            static_cast<std::uint8_t>(static_cast<WindowMessageEvent*>(e)->wParam()));
        return true;
    case WM_NO_KEYBOARD_NOTICE:
        if (static_cast<WindowMessageEvent*>(e)->wParam() == kNoKeyboardNoticeParam &&
            noKeyboardNotice_)
            noKeyboardNotice_();
        return true;
    case WM_SLIDER_CHANGED:
        OnSliderChanged(static_cast<int>(static_cast<WindowMessageEvent*>(e)->wParam()));
        return true;
    default:
        return QDialog::event(e);
    }
}

void MainWindow::OnSliderChanged(int id) {
    SkinnedSlider* s = slider(id);
    if (s && sliderMemo_.TakeReport(id, s->value()))
        Repaint();
}

void MainWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        controller_.LeftButtonDown();
    } else if (e->button() == Qt::RightButton && e->position().y() < kTitleStripHeight) {
        ShowSystemMenu(e->globalPosition().toPoint());
    }
}

void MainWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QPoint p = e->position().toPoint();
        Apply(controller_.LeftButtonUp(p.x(), p.y()));
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Apply(controller_.MouseMove(p.x(), p.y(), e->buttons() & Qt::LeftButton));
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && (e->modifiers() & Qt::AltModifier)) {
        ShowSystemMenu(mapToGlobal(QPoint(0, kTitleStripHeight)));
        return;
    }
    if (const std::optional<NavKey> key = NavKeyOf(e)) {
        Apply(controller_.NavigationKey(*key));
        return;
    }
    // F1 as well: the main window has no help key of its own.
    if (IsDialogClosingKey(e) || e->key() == Qt::Key_F1) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void MainWindow::ActOnStop(FocusStop stop, std::optional<NavKey> key) {
    Apply(controller_.FocusOn(stop));
    if (key)
        Apply(controller_.NavigationKey(*key));
}

void MainWindow::SetSliderFromAccessibility(int id, int position) {
    Apply(controller_.SetSliderPosition(id, position));
}

bool MainWindow::focusNextPrevChild(bool next) {
    Apply(controller_.NavigationKey(next ? NavKey::kNext : NavKey::kPrevious));
    return true;
}

void MainWindow::Announce(bool focusMoved, bool valueChanged) {
    const std::vector<FocusStop> stops = controller_.FocusStops();
    const auto at = std::find(stops.begin(), stops.end(), controller_.windowState().focus);
    if (at == stops.end())
        return;
    const int child = static_cast<int>(at - stops.begin());
    if (focusMoved) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
    if (valueChanged) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        changed.setChild(child);
        QAccessible::updateAccessibility(&changed);
        if (const int slider = MainWindowController::SliderOfStop(*at)) {
            QAccessibleValueChangeEvent value(this, SliderSetting(state_.image, slider));
            value.setChild(child);
            QAccessible::updateAccessibility(&value);
        }
    }
}

void MainWindow::SetBusy(const std::string& what, bool holdsSettings) {
    const bool was = !controller_.busy().empty();
    controller_.SetBusy(what, holdsSettings);
    // Whether the trackbars take edits follows at once (an open list may have just closed too),
    // before the cursor's change sends the window an event.
    MoveTrackbars();
    // The pointer still works (hover, Help, Hide, Close): the cursor that says so.
    if (what.empty())
        unsetCursor();
    else
        setCursor(Qt::BusyCursor);
    if (!what.empty())
        AlertBusy();
    else if (was) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void MainWindow::SetKeyboardWork(KeyboardWork& work) {
    controller_.SetKeyboardWork(work, [this](const MainWindowEffects& effects) { Apply(effects); });
}

void MainWindow::SayBusy() {
    QApplication::beep();
    AlertBusy();
}

void MainWindow::AlertBusy() {
    // The window's description carries the busy lines (MainWindowAccessible); a screen reader
    // speaks an alert's object at once.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MainWindow::focusOutEvent(QFocusEvent* e) {
    QDialog::focusOutEvent(e);
    Repaint();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // A close from the window manager hides the window to the tray, like the hide button;
    // the program ends from its own close button or the tray menu.
    e->ignore();
    HideToTray();
}

void MainWindow::HideToTray() {
    if (!trayShown_ || trayShown_())
        hide();
    else
        showMinimized();
}

void MainWindow::reject() {}

void MainWindow::ShowSystemMenu(const QPoint& globalPos) {
    QMenu menu(this);
    menu.addAction(Translated(HX_TR("About ZadeDevuzove(&A)...")), this, &MainWindow::ShowAboutBox);
    menu.exec(globalPos);
}

void MainWindow::ShowAboutBox() {
    QDialog about(this);
    about.setWindowTitle(Translated(HX_TR("?? ZadeDevuzove")));
    auto* layout = new QVBoxLayout(&about);
    layout->addWidget(new QLabel(Translated(HX_TR("ZadeDevuzove 1.0 ?")), &about));
    auto* buttons = new QDialogButtonBox(&about);
    buttons->addButton(Translated(HX_TR("??")), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    layout->addWidget(buttons);
    about.exec();
}

void MainWindow::Apply(const MainWindowEffects& effects) {
    ++applying_;
    RunEffects(effects, controller_, *this);
    --applying_;
}

void MainWindow::StartMove() {
    if (windowHandle())
        windowHandle()->startSystemMove();
}

void MainWindow::ShowWaiting(bool waiting) {
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::ShowWarning(const std::string& text) {
    ui_.ShowMessage(text, kWarningCaption, MessageButtons::kOk);
}

void MainWindow::RetryRead() {
    if (retryRead_)
        retryRead_();
}

void MainWindow::SendSettingsRead(SettingsRead kind) {
    // Sent, not posted: handled before anything else, a paint included.
    SettingsReadEvent read(kind);
    QCoreApplication::sendEvent(this, &read);
}

void MainWindow::End() {
    done(QDialog::Accepted);
}

bool MainWindow::RunDialog(MainWindowDialog dialog, std::uint8_t key) {
    const bool ok = RunModal(dialog, key);
    // The keyboard comes back here, where it was, even without a window manager to hand it.
    activateWindow();
    return ok;
}

bool MainWindow::AdmitCommit() {
    MainWindowEffects effects;
    if (controller_.Admit(ActionKind::kEdit, effects))
        return true;
    // The strip is behind the dialog: its words are said over it, and the dialog stays open.
    SayBusy();
    std::string said;
    for (const std::string& line : BusyLines(controller_.busy(), controller_.holdsSettings()))
        said += (said.empty() ? "" : "\n") + TranslatedUtf8(line);
    ui_.ShowMessage(said, kWarningCaption, MessageButtons::kOk);
    return false;
}

bool MainWindow::RunModal(MainWindowDialog dialog, std::uint8_t key) {
    const CommitGate gate = [this] { return AdmitCommit(); };
    switch (dialog) {
    case MainWindowDialog::kProfileManager:
        return RunProfileManager(state_, ui_, this, geometry(), gate);
    case MainWindowDialog::kMacroManager:
        return RunMacroManager(state_, ui_, keyHook_, this, gate);
    case MainWindowDialog::kKeyAssignment:
        return RunKeyAssignment(state_, key, controller_.assignment(), ui_, keyHook_, this, gate);
    case MainWindowDialog::kNone:
        break;
    }
    return false;
}

void MainWindow::MoveTrackbars() {
    // The trackbars follow the image; what they cannot show (a value beyond their range) stays
    // in the image as it is.
    // A keyboard not read has no settings to edit: a later read would replace them.
    for (SkinnedSlider* s : {brightness_, speed_, reportRate_}) {
        s->SetPosition(SliderSetting(state_.image, s->reportingId()));
        s->setEnabled(controller_.EditsAllowed());
    }
    Repaint();
}

} // namespace hx
