#pragma once

#include "model/AppState.h"
#include "platform/UiServices.h"
#include "ui/profile/ProfileManagerController.h"
#include "ui/controls/LabelFonts.h"
#include "ui/controls/SkinCache.h"
#include "ui/controls/SkinnedStopsAccessible.h"

#include <QDialog>
#include <QImage>
#include <QRect>

#include <filesystem>

namespace hx {

class SkinnedList;

// The profile manager: a frameless skinned dialog with the list of profiles, the New and Delete
// buttons, a close button and a context menu over the list. Its behaviour is the
// ProfileManagerController's: this window forwards its events with the list's selection, does what
// the returned effects say, and draws.
class ProfileManagerDialog final : public QDialog, public SkinnedStops {
    Q_OBJECT

public:
    ProfileManagerDialog(AppState& state, UiServices& ui, QWidget* parent = nullptr);
    ~ProfileManagerDialog() override;

    // Puts the dialog one pixel left of and above the main window's top-left corner.
    void PlaceBeside(const QRect& mainWindowRect);

    // The composed picture of the window without its list.
    QImage Compose();
    SkinnedList* list() const { return list_; }
    ProfileManagerController& controller() { return controller_; }

    // The stop the keyboard is on: the list while it has the focus, else a click region.
    int FocusStop() const;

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
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void MoveFocusTo(int stop);
    void Press(int stop);

    void Apply(const ProfileManagerEffects& effects);
    void FillList(int select);
    int SelectedRow() const;

    std::filesystem::path skinFolder_;
    SkinCache skins_;
    LabelFonts fonts_;
    ProfileManagerController controller_;
    SkinnedList* list_ = nullptr;
    // The click region the keyboard is on while the dialog itself has the focus; the ring
    // shows once the keyboard moved it and goes at a click.
    int regionFocus_ = 1; // the close button
    bool focusVisible_ = false;
};

// Shows the profile manager modally over `parent`, placed by the main window's screen
// rectangle. Returns whether a profile was loaded into the live blocks; the main window
// refreshes itself afterwards either way. A profile's Open is admitted by `gate` first.
bool RunProfileManager(AppState& state, UiServices& ui, QWidget* parent,
                       const QRect& mainWindowRect, CommitGate gate = {});

} // namespace hx
