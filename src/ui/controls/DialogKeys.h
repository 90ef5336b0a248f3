#pragma once

#include <QKeyEvent>

namespace hx {

// Enter and Escape would press a skinned dialog's hidden default button or close it; these
// windows close only through their own buttons, so the keys are taken before QDialog sees them.
inline bool IsDialogClosingKey(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

// 1 for Right and Down, -1 for Left and Up (without modifiers), else 0: the step an arrow
// takes through a skinned dialog's focus stops.
inline int ArrowStep(const QKeyEvent* e) {
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    default:
        return 0;
    }
}

} // namespace hx
