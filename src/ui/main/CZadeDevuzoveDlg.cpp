/*
 * The main window: a frameless dialog of fixed size whose whole face is composed off-screen on
 * each paint, from the main.png skin with the controller drawing over it. Mouse, key and posted
 * window-message events are handed to the controller, which calls back through this object to move
 * and show sliders, open dialogs, change the cursor and hide or end the window. Three trackbars
 * are made once, hidden, and shown only while the panel sections that draw them ask for it; their
 * changes come back as WM_SLIDER_CHANGED. Settings reads arrive as WM_SETTINGS_READ, either
 * carrying a startup read to merge into the state or as a plain message whose lParam picks refresh
 * or full read.
 */
#include "ui/main/CZadeDevuzoveDlg.h"

#include "keymap/CKeyMap.h"
#include "macro/CMacroRecordDlg.h"
#include "profile/CConfigureDlg.h"
#include "ui/controls/CBitSlider.h"
#include "ui/controls/DialogKeys.h"
#include "ui/controls/QtCanvas.h"
#include "ui/controls/WindowMessageEvent.h"
#include "ui/main/QtConnectionEvents.h"
#include "ui/controls/WindowMessages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <QTimer>
#include <QWindow>

namespace hx {
namespace {

// Right clicks this many pixels or fewer from the top open the system menu, and Alt+Space opens
// the menu just below this strip.
constexpr int kTitleStripHeight = 30;

// One trackbar: its id, its top-left corner, its range 0 ... maximum and its starting value.
struct SliderSetup {
    int id;
    int x, y;
    int maximum;
    int initial; // -1: not set
};

// Where the three trackbars start and the ranges they edit.
constexpr SliderSetup kSliders[] = {
    {kSpeedSliderId, 28, 303, 9, -1},
    {kBrightnessSliderId, 28, 260, 50, 1},
    {kReportRateSliderId, 28, 530, 3, 1},
};

} // namespace

// The controller receives this window for two of its parameters, as the two interfaces it calls
// back through.
CZadeDevuzoveDlg::CZadeDevuzoveDlg(AppState& state, DeviceLink& link, UiServices& ui, Shell& shell,
                                   QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), state_(state), ui_(ui),
      skinFolder_(state.folders.resources / "png" / "english"),
      controller_(state, link, ui, shell, *this, *this) {
    setWindowTitle(kMainWindowTitle);
    setWindowIcon(ApplicationIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The window takes the background image's size and keeps it, since no layout resizes a
    // fixed-size dialog.
    const QImage background = skins_.Load(skinFolder_, "main.png");
    setFixedSize(background.size());
    CreateSliders();
    // Undo and redo whatever has the focus inside the window; Qt's own Redo sequence differs
    // between platforms, so both usual ones are bound here.
    const auto bind = [this](const char* keys, void (MainWindowController::*step)()) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        connect(shortcut, &QShortcut::activated, this, [this, step] { (controller_.*step)(); });
    };
    bind("Ctrl+Z", &MainWindowController::Undo);
    bind("Ctrl+Shift+Z", &MainWindowController::Redo);
    bind("Ctrl+Y", &MainWindowController::Redo);
}

CZadeDevuzoveDlg::~CZadeDevuzoveDlg() = default;

// Each trackbar reports changes to this window under its own id, and single and page steps are
// both 1. An initial value of -1 (the speed slider) leaves the value as the slider was created.
void CZadeDevuzoveDlg::CreateSliders() {
    for (const SliderSetup& s : kSliders) {
        auto* slider = new CBitSlider(this);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, s.maximum);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->setGeometry(s.x, s.y, 30, 10);
        slider->SetReportTarget(this, s.id);
        slider->SetUpSlider();
        if (s.initial >= 0)
            slider->setValue(s.initial);
        // The panel sections show the sliders they own when they draw them.
        slider->hide();
        (s.id == kSpeedSliderId        ? speed_
         : s.id == kBrightnessSliderId ? brightness_
                                       : reportRate_) = slider;
    }
}

// The same mapping as in CreateSliders: any id that is neither speed nor brightness gets
// reportRate_.
CBitSlider* CZadeDevuzoveDlg::slider(int id) {
    return id == kSpeedSliderId ? speed_ : id == kBrightnessSliderId ? brightness_ : reportRate_;
}

// A fresh background copy on each call, with the controller drawing over it; a null image comes
// back when the skin cannot be loaded.
QImage CZadeDevuzoveDlg::Compose() {
    QImage buffer = LoadBackBuffer(skins_, skinFolder_, "main.png");
    if (buffer.isNull())
        return buffer;
    {
        // The canvas lives only inside this block, so it is gone before the buffer is returned.
        QtCanvas canvas(buffer, skins_, fonts_, skinFolder_);
        controller_.Paint(canvas);
    }
    return buffer;
}

void CZadeDevuzoveDlg::paintEvent(QPaintEvent*) {
    const QImage buffer = Compose();
    QPainter painter(this);
    // The window is marked opaque with no system background, so when Compose fails nothing fills
    // it.
    if (!buffer.isNull())
        painter.drawImage(0, 0, buffer);
}

void CZadeDevuzoveDlg::Present() {
    showNormal();
    raise();
    activateWindow();
}

bool CZadeDevuzoveDlg::event(QEvent* e) {
    switch (static_cast<int>(e->type())) {
    case WM_SETTINGS_READ:
        // A startup read is merged into the state first. OnStartupMerged runs only when that read
        // succeeded, but the full-read notice follows either way.
        if (auto* startup = dynamic_cast<StartupReadEvent*>(e)) {
            MergeStartupRead(startup->read(), state_);
            if (startup->read().status)
                controller_.OnStartupMerged();
            controller_.OnSettingsRead(SettingsRead::kFullRead);
        } else {
            // lParam 1 is the refresh that OpenProfileManager posts; any other value counts as a
            // full read.
            const auto* m = static_cast<WindowMessageEvent*>(e);
            controller_.OnSettingsRead(m->lParam() == 1 ? SettingsRead::kRefresh
                                                        : SettingsRead::kFullRead);
        }
        // Runs after every settings read, refreshes included, whenever a handler has been set.
        if (afterFullRead_)
            afterFullRead_();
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

void CZadeDevuzoveDlg::OnSliderChanged(int id) {
    CBitSlider* s = slider(id);
    // The memo decides whether this report changes anything, and the window repaints only when it
    // does.
    if (s && sliderMemo_.TakeReport(id, s->value()))
        update();
}

void CZadeDevuzoveDlg::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        controller_.OnLeftButtonDown();
    } else if (e->button() == Qt::RightButton && e->position().y() < kTitleStripHeight) {
        ShowSystemMenu(e->globalPosition().toPoint());
    }
}

void CZadeDevuzoveDlg::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QPoint p = e->position().toPoint();
        controller_.OnLeftButtonUp(p.x(), p.y());
    }
}

void CZadeDevuzoveDlg::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    controller_.OnMouseMove(p.x(), p.y(), e->buttons() & Qt::LeftButton);
}

void CZadeDevuzoveDlg::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && (e->modifiers() & Qt::AltModifier)) {
        ShowSystemMenu(mapToGlobal(QPoint(0, kTitleStripHeight)));
        return;
    }
    // F1 as well: the main window has no help key of its own.
    if (IsDialogClosingKey(e) || e->key() == Qt::Key_F1) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void CZadeDevuzoveDlg::focusOutEvent(QFocusEvent* e) {
    QDialog::focusOutEvent(e);
    update();
}

void CZadeDevuzoveDlg::closeEvent(QCloseEvent* e) {
    // A close from the window manager hides the window to the tray, like the hide button;
    // the program ends from its own close button or the tray menu.
    e->ignore();
    hide();
}

// Left empty, so anything that calls reject, such as Escape in QDialog, neither hides nor closes
// the window.
void CZadeDevuzoveDlg::reject() {}

void CZadeDevuzoveDlg::ShowSystemMenu(const QPoint& globalPos) {
    QMenu menu(this);
    menu.addAction("About ZadeDevuzove(&A)...", this, &CZadeDevuzoveDlg::ShowAboutBox);
    menu.exec(globalPos);
}

void CZadeDevuzoveDlg::ShowAboutBox() {
    QDialog about(this);
    about.setWindowTitle("?? ZadeDevuzove");
    auto* layout = new QVBoxLayout(&about);
    layout->addWidget(new QLabel("ZadeDevuzove 1.0 ?", &about));
    auto* buttons = new QDialogButtonBox(&about);
    buttons->addButton("??", QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    layout->addWidget(buttons);
    about.exec();
}

void CZadeDevuzoveDlg::HideWindow() {
    hide();
}

// Ends the dialog's exec with Accepted. This, not closeEvent, is what ends the window.
void CZadeDevuzoveDlg::EndDialog() {
    done(QDialog::Accepted);
}

// Brightness and speed come from the lighting block of the image, and the report rate from its own
// byte.
void CZadeDevuzoveDlg::SetTrackbarPositions() {
    const auto l = state_.image.span(image::kLightingSettings);
    brightness_->setValue(l[image::kLightingBrightness]);
    speed_->setValue(l[image::kLightingSpeed]);
    reportRate_->setValue(state_.image.at(image::kReportRate));
    update();
}

// Each wait pushes one override cursor and counts it. An end with nothing counted is ignored, so
// extra ends cannot pop a cursor this window did not set.
void CZadeDevuzoveDlg::SetWaitCursor(bool waiting) {
    if (waiting) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++waitCursorDepth_;
    } else if (waitCursorDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitCursorDepth_;
    }
}

void CZadeDevuzoveDlg::Repaint() {
    update();
}

void CZadeDevuzoveDlg::Show(int id, bool visible) {
    // Visibility is changed only when it differs, so calls made on every paint do not touch the
    // slider again.
    if (CBitSlider* s = slider(id); s && s->isVisible() != visible)
        s->setVisible(visible);
}

void CZadeDevuzoveDlg::DrawSlider(Canvas& canvas, int id) {
    if (CBitSlider* s = slider(id))
        hx::DrawSlider(canvas, state_.image, id, s->Placement(this));
}

// Only the top edge moves; SetUpSlider is called again after the new geometry.
void CZadeDevuzoveDlg::PlaceReportRate(int top) {
    reportRate_->setGeometry(28, top, 30, 10);
    reportRate_->SetUpSlider();
}

bool CZadeDevuzoveDlg::OpenKeyAssignment(std::uint8_t key, AssignmentResult& result) {
    return RunKeyAssignment(state_, key, result, ui_, keyHook_, this);
}

bool CZadeDevuzoveDlg::OpenMacroManager() {
    return RunMacroManager(state_, ui_, keyHook_, this);
}

void CZadeDevuzoveDlg::OpenProfileManager() {
    RunProfileManager(state_, ui_, this, geometry());
    // The window shows what the profile manager left in the image (a refresh, no re-read).
    constexpr int kSettleMs = 50;
    // The message is posted 50 ms later rather than handled at once, and its lParam of 1 makes
    // event() treat it as a refresh.
    QTimer::singleShot(kSettleMs, this, [this] {
        QCoreApplication::postEvent(this, new WindowMessageEvent(WM_SETTINGS_READ, 0, 1));
    });
}

void CZadeDevuzoveDlg::StartSystemMove() {
    if (QWindow* w = windowHandle())
        w->startSystemMove();
}

} // namespace hx
