#!/usr/bin/python3
"""Finds the items of the dialogs' lists and trees through the AT-SPI bus, as a screen reader does.

Run by scripts/atspi-dialogs.sh, which starts the bus, a virtual X display and the program on an
empty data folder. Opens the macro manager (Ctrl+M), makes a macro and records A into it, keeps
it; opens the key dialog on the A key and reads its macro list and its function tree; opens the
profile manager (Ctrl+P) and makes a profile. In each it finds the items by their names, with
their states, and chooses one through its action. Exits 1 with the reason when a check fails.
"""
import subprocess
import sys
import time

import pyatspi

STATES = [
    (pyatspi.STATE_SELECTED, "selected"),
    (pyatspi.STATE_FOCUSED, "focused"),
    (pyatspi.STATE_EXPANDABLE, "expandable"),
    (pyatspi.STATE_EXPANDED, "expanded"),
]


def fail(text):
    print("FAIL:", text)
    sys.exit(1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def wait_for(what, find, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.3)
    fail("no " + what)


def find_app(name):
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and name in (app.name or ""):
                return app
        return None

    return wait_for("application named %s on the AT-SPI bus" % name, look, 20.0)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def child(parent, name, role=None):
    for c in children(parent):
        if c is not None and c.name == name and (role is None or c.getRoleName() == role):
            return c
    return None


def dialog_with(app, name, role):
    """The program's top-level window that has a child `name` of `role`."""

    def look():
        for window in children(app):
            if window is not None and window.getRoleName() == "dialog":
                if child(window, name, role) is not None:
                    return window
        return None

    return wait_for("window with a %s named %r" % (role, name), look)


def states(acc):
    s = acc.getState()
    return [word for state, word in STATES if s.contains(state)]


def items(view):
    """The rows of a list or tree: (name, states, accessible)."""
    rows = []
    for c in children(view):
        if c is not None and c.getRoleName() in ("list item", "tree item", "table cell"):
            rows.append((c.name, states(c), c))
    return rows


def show(title, view):
    rows = items(view)
    print("%s: %s %r, %d items" % (title, view.getRoleName(), view.name, len(rows)))
    for name, st, _ in rows:
        print("    %-36s %s" % (name, " ".join(st)))
    return rows


def item(view, name):
    for n, st, acc in items(view):
        if n == name:
            return acc
    fail("%s %r has no item %r" % (view.getRoleName(), view.name, name))


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "Toggle", "toggle"):
            action.doAction(i)
            time.sleep(0.5)
            return
    fail("%r has no press or toggle action" % acc.name)


def focus_window_of(pid):
    """Keys go to the program's newest window (there is no window manager to give it the focus)."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout.split()
    if out:
        xdotool("windowfocus", "--sync", out[-1])


def click_centre(acc):
    x, y, w, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def main():
    app = find_app("hxtr720")
    pid = app.get_process_id()
    focus_window_of(pid)

    # The macro manager: a new macro, A recorded into it, kept.
    xdotool("key", "ctrl+m")
    manager = dialog_with(app, "Обрати макрос", "list")
    macros = child(manager, "Обрати макрос", "list")
    press(child(manager, "Новий", "push button"))
    rows = show("macro manager", macros)
    if not rows or rows[0][0] != "Macro_001" or "selected" not in rows[0][1]:
        fail("the new macro is not a selected item of the macro list")
    press(child(manager, "Почати запис", "push button"))
    focus_window_of(pid)
    xdotool("key", "a")
    time.sleep(0.3)
    xdotool("key", "Escape", "Escape")
    time.sleep(0.5)
    events = child(manager, "Кнопка", "list")
    names = [n for n, _, _ in show("macro manager", events)]
    if not any(n.startswith("A") for n in names):
        fail("the recorded key is not an item of the event list: %r" % names)
    press(child(manager, "Підтвердити", "push button"))

    # The key dialog on the A key: its macro list and its function tree.
    window = wait_for("main window", lambda: next(
        (w for w in children(app) if w is not None and w.childCount > 20), None))
    click_centre(child(window, "Клавіша A"))
    keymap = dialog_with(app, "Макрос", "page tab")
    press(child(keymap, "Макрос", "page tab"))
    macro_list = wait_for("macro list", lambda: child(keymap, "Макрос", "list"))
    show("key dialog", macro_list)
    press(item(macro_list, "Macro_001"))
    if "selected" not in states(item(macro_list, "Macro_001")):
        fail("choosing Macro_001 did not select it")
    press(child(keymap, "Основна функція", "page tab"))
    tree = wait_for("function tree", lambda: child(keymap, "Основна функція", "tree"))
    rows = show("key dialog", tree)
    media = item(tree, "Мультимедіа")
    if "expandable" not in states(media):
        fail("Мультимедіа is not expandable")
    press(item(tree, "Пошук"))
    print("key dialog: chose Пошук:", " ".join(states(item(tree, "Пошук"))))
    focus_window_of(pid)
    xdotool("key", "Escape", "Escape", "Escape")
    time.sleep(1)

    # The profile manager: a new profile.
    focus_window_of(pid)
    xdotool("key", "ctrl+p")
    profiles = dialog_with(app, "Новий", "push button")
    press(child(profiles, "Новий", "push button"))
    listing = child(profiles, "Конфігурація", "list")
    if listing is None:
        fail("the profile manager has no list named Конфігурація")
    rows = show("profile manager", listing)
    item(listing, "Конфігурація_1")
    focus_window_of(pid)
    xdotool("key", "Escape")
    time.sleep(0.5)
    print("OK")


if __name__ == "__main__":
    main()
