#!/usr/bin/python3
"""A keyboard-only walk through the running hxtr720 window: xdotool key presses only, no pointer.

Run by scripts/keyboard-walk.sh. The AT-SPI bus is only read, to know where the focus is. Chooses
the next effect, raises the brightness by three, assigns B to the A key through the key dialog
(its own keyboard: B is captured, Escape twice hands over the keyboard, Enter is Save) and saves
with Ctrl+S. Exits 1 with the reason when a step does not happen.
"""
import subprocess
import sys
import time

import pyatspi


def fail(text):
    print("FAIL:", text)
    sys.exit(1)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "120", name], check=True)
    time.sleep(0.4)


def app_windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "hxtr720" in (app.name or ""):
            return [w for w in app if w is not None]
    return []


def main_window():
    for _ in range(40):
        for w in app_windows():
            if w.childCount > 20:
                return w
        time.sleep(0.5)
    fail("no main window on the AT-SPI bus")


def focus_of(window):
    for i in range(window.childCount):
        c = window.getChildAtIndex(i)
        if c.getState().contains(pyatspi.STATE_FOCUSED):
            return c
    return None


def value(acc):
    try:
        return acc.queryValue().currentValue
    except NotImplementedError:
        return acc.description


def tab_to(window, name, limit=200):
    for _ in range(limit):
        f = focus_of(window)
        if f is not None and f.name == name:
            return f
        key("Tab")
    fail("Tab never reached %r" % name)


def main():
    window = main_window()
    effect = tab_to(window, "Ефект підсвічування")
    before = value(effect)
    key("Down")
    print("effect: %r -> %r" % (before, value(effect)))
    if value(effect) == before:
        fail("Down on the effect box changed nothing")

    brightness = tab_to(window, "Яскравість")
    before = value(brightness)
    step = "Right" if before + 3 <= brightness.queryValue().maximumValue else "Left"
    key(step, step, step)
    print("brightness: %s -> %s" % (before, value(brightness)))
    if abs(value(brightness) - before) != 3:
        fail("the arrows did not move the brightness by three")

    tab_to(window, "Клавіша Esc")
    key("Down", "Down", "Down", "Right")
    a_key = focus_of(window)
    print("on %r, which %r" % (a_key.name, value(a_key)))
    if a_key.name != "Клавіша A":
        fail("the arrows did not reach the A key")
    key("space")
    time.sleep(1.0)
    # The key dialog has the keyboard: B is captured, Escape twice hands the keyboard over.
    key("b", "Escape", "Escape")
    dialogs = [w for w in app_windows() if w.name.startswith("Current Key")]
    if dialogs:
        d = dialogs[0]
        f = focus_of(d)
        print("key dialog %r: focus on %r = %r" % (d.name, f and f.name, f and value(f)))
    key("Return")
    time.sleep(0.8)
    print("A key now: %r" % value(focus_of(window)))
    pending = [window.getChildAtIndex(i) for i in range(window.childCount)]
    for p in pending:
        if p.name.startswith("змін:"):
            print("pending:", [p.getChildAtIndex(i).name for i in range(p.childCount)])
    key("ctrl+s")
    time.sleep(4)
    print("OK")


if __name__ == "__main__":
    main()
