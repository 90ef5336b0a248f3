#pragma once

#include "common/Clock.h"
#include "model/AppState.h"
#include "ui/macro/MacroManagerController.h"
#include "ui/macro/MacroManagerLayout.h"
#include "platform/KeyHook.h"
#include "platform/UiServices.h"
#include "ui/controls/DialogEnd.h"
#include "ui/controls/LabelFonts.h"
#include "ui/controls/SkinCache.h"
#include "ui/controls/SkinnedStopsAccessible.h"

#include <QDialog>
#include <QImage>

#include <filesystem>
#include <memory>
#include <vector>

class QLineEdit;

namespace hx {

class SkinnedList;

// The macro manager: a frameless skinned dialog with the macro list, the event list of the
// selected macro, the record button, the delay and repeat boxes, New, Delete, OK and Cancel. The
// MacroManagerController decides everything; this window forwards clicks, keys from the hook,
// in-place edits and context-menu commands, does what the returned effects say, and draws its lines
// and flags.
class MacroManagerDialog final : public QDialog, public SkinnedStops {
    Q_OBJECT

public:
    // Asked before OK commits the library; a refusal keeps the dialog open.
    void SetCommitGate(CommitGate gate) { commitGate_ = std::move(gate); }
    MacroManagerDialog(AppState& state, UiServices& ui, KeyHook& hook, const Clock& clock,
                       QWidget* parent = nullptr);
    ~MacroManagerDialog() override;

    // Starts a session on the program's library; every showing starts with it.
    void Open();

    // What the window shows now (the lists and the edit are child widgets on top).
    const QImage& Screen() const { return screen_; }
    MacroManagerController& controller() { return *controller_; }
    SkinnedList* macroList() const { return macroList_; }
    SkinnedList* eventList() const { return eventList_; }
    QLineEdit* repeatEdit() const { return repeatEdit_; }

    void done(int result) override;

    // The stop the keyboard is on: a region, or the control that has the focus.
    int FocusStop() const;

    // SkinnedStops: the window's focus stops to assistive technology.
    std::vector<int> AccessibleStops() const override;
    StopDescription DescribeAccessibleStop(int stop) const override;
    HotRect AccessibleStopRect(int stop) const override;
    int AccessibleFocusStop() const override;
    void ActOnAccessibleStop(int stop, bool activate) override;
    QWidget* AccessibleStopWidget(int stop) const override;

protected:
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Hook;

    void Apply(const MacroManagerEffects& effects);
    void ShowEventMenu(const QPoint& globalPos);
    // Shows the manager's lines, selections and repeat text.
    void Sync();
    void FullPaint();
    void RepaintRegions(const std::vector<int>& regions);
    MacroPaintFlags Flags() const;
    void MoveFocusTo(int stop);
    void PaintFocusRingOver();

    // The region stop the keyboard is on while the window itself has the focus; the ring shows
    // once the keyboard moved it and goes at a click.
    int regionFocus_ = kMacroRegionRecord;
    bool focusVisible_ = false;

    AppState& state_;
    UiServices& ui_;
    std::unique_ptr<Hook> hook_;
    std::unique_ptr<MacroManagerController> controller_;
    std::filesystem::path skinFolder_;
    SkinCache skins_;
    LabelFonts fonts_;
    QImage screen_;
    SkinnedList* macroList_ = nullptr;
    SkinnedList* eventList_ = nullptr;
    QLineEdit* repeatEdit_ = nullptr;
    CommitGate commitGate_;
};

// Shows the macro manager modally over `parent`. True when it closed with OK, which has put the
// edited library into `state.macroLibrary`; the caller then runs CommitMacroLibrary.
bool RunMacroManager(AppState& state, UiServices& ui, KeyHook& hook, QWidget* parent,
                     CommitGate gate = {});

} // namespace hx
