#pragma once

#include "model/AppState.h"
#include "model/AssignmentResult.h"
#include "ui/keymap/KeyMapController.h"
#include "platform/KeyHook.h"
#include "platform/UiServices.h"
#include "ui/controls/DialogEnd.h"
#include "ui/controls/LabelFonts.h"
#include "ui/controls/SkinCache.h"
#include "ui/controls/SkinnedStopsAccessible.h"

#include <QDialog>
#include <QImage>

#include <cstddef>
#include <filesystem>
#include <vector>

class QLineEdit;
class QListWidget;
class QTreeWidgetItem;

namespace hx {

class Canvas;
class SkinnedTree;

// The key-assignment dialog: a frameless skinned window with the single-key and combination
// edits, the macro list and the function tree over its pages. Its behaviour is the
// KeyMapController's; this window forwards mouse, focus and hook events, shows the
// controller's state in the controls and draws through a Canvas. While it is open the key hook
// reports every key stroke to it, and key presses never reach its controls as typing.
class KeyAssignmentDialog final : public QDialog, public SkinnedStops {
    Q_OBJECT

public:
    KeyAssignmentDialog(AppState& state, UiServices& ui, KeyHook& hook, AssignmentResult& result,
                        QWidget* parent = nullptr);
    ~KeyAssignmentDialog() override;

    // Sets the dialog up for the key `key` (below kKeyCount) and installs the hook.
    void Open(std::size_t key);
    // Asked before OK commits the assignment; a refusal keeps the dialog open.
    void SetCommitGate(CommitGate gate) { commitGate_ = std::move(gate); }

    // The picture as the window shows it now, without its controls.
    const QImage& screen() const { return screen_; }
    // The whole picture composed afresh from the state.
    QImage Compose();

    KeyMapController& controller() { return controller_; }
    QLineEdit* singleKeyEdit() const { return singleKeyEdit_; }
    QLineEdit* comboEdit() const { return comboEdit_; }
    QListWidget* macroList() const { return macroList_; }
    SkinnedTree* tree() const { return tree_; }

    void done(int result) override;

    // SkinnedStops: the dialog's focus stops to assistive technology.
    std::vector<int> AccessibleStops() const override;
    StopDescription DescribeAccessibleStop(int stop) const override;
    HotRect AccessibleStopRect(int stop) const override;
    int AccessibleFocusStop() const override;
    void ActOnAccessibleStop(int stop, bool activate) override;
    QWidget* AccessibleStopWidget(int stop) const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void Apply(const KeyMapEffects& effects, bool leftButtonHeld = false);
    void Sync();
    void Draw(void (*paint)(Canvas&, const KeyMapController&));
    void RemoveHook();

    std::filesystem::path skinFolder_;
    SkinCache skins_;
    LabelFonts fonts_;
    KeyHook& hook_;
    KeyMapController controller_;
    QImage screen_;
    bool syncing_ = false;

    QLineEdit* singleKeyEdit_ = nullptr;
    QLineEdit* comboEdit_ = nullptr;
    QListWidget* macroList_ = nullptr;
    SkinnedTree* tree_ = nullptr;
    std::vector<QTreeWidgetItem*> treeItems_; // in kFunctionTree order
    CommitGate commitGate_;
};

// Runs the key-assignment dialog modally for key `key` (a keyIndex) over `parent`. `result` is
// the run-long assignment state the dialog works on (it keeps the last chosen function between
// openings). Returns true when the dialog ended with OK: `result` then holds what
// CommitKeyAssignment encodes, and the key's record has the dialog's pending changes. False
// for Cancel, and for a key that is not one of the keyboard's keys.
// OK is admitted by `gate` first.
bool RunKeyAssignment(AppState& state, std::size_t key, AssignmentResult& result, UiServices& ui,
                      KeyHook& hook, QWidget* parent, CommitGate gate = {});

} // namespace hx
