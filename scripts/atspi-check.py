#!/usr/bin/python3
"""Reads the running hxtr720 window through the AT-SPI bus, as a screen reader does.

Run by scripts/atspi-check.sh, which starts the bus, a virtual X display and the program. Lists
the main window's accessible tree, checks that every kind of region is there with its role, name
and value, moves the focus with xdotool's Tab and sees it move, sets the brightness through the
accessible value and saves with Ctrl+S. Exits 1 with the reason when a check fails.
"""
import subprocess
import sys
import time

import pyatspi

# Regions and what a screen reader must hear for them: name, role, and the value when fixed.
EXPECTED = [
    ("Ефект підсвічування", "combo box", None),
    ("Яскравість", "slider", None),
    ("Режим гри ввімк", "radio button", None),
    ("Режим WIN LOCK вимк", "radio button", None),
    ("Час відповіді кнопки", "combo box", None),
    ("Частота опитування USB", "slider", None),
    ("Клавіша F1", "push button", None),
    ("Клавіша Esc", "push button", None),
    ("Зберегти", "push button", None),
    ("Скинути", "push button", None),
]


def fail(text):
    print("FAIL:", text)
    sys.exit(1)


def find_app(name, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and name in (app.name or ""):
                return app
        time.sleep(0.5)
    fail("no application named %s on the AT-SPI bus" % name)


def main_window(app):
    for child in app:
        if child is not None and child.childCount > 20:
            return child
    fail("the application shows no window with its regions")


def value_of(acc):
    try:
        return str(acc.queryValue().currentValue)
    except NotImplementedError:
        return acc.description or ""


def listing(window):
    rows = []
    for i in range(window.childCount):
        c = window.getChildAtIndex(i)
        rows.append((i, c.name, c.getRoleName(), value_of(c), c))
    return rows


def focused(window):
    for i in range(window.childCount):
        c = window.getChildAtIndex(i)
        if c.getState().contains(pyatspi.STATE_FOCUSED):
            return c.name
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def main():
    window = main_window(find_app("hxtr720"))
    rows = listing(window)
    print("%d children of %r (%s)" % (len(rows), window.name, window.getRoleName()))
    for i, name, role, value, _ in rows:
        print("  %3d %-16s %-32s %s" % (i, role, name, value))
    by_name = {name: (role, value, acc) for _, name, role, value, acc in rows}
    for name, role, value in EXPECTED:
        if name not in by_name:
            fail("no region named %r" % name)
        if by_name[name][0] != role:
            fail("%r is a %s, not a %s" % (name, by_name[name][0], role))
        if value is not None and by_name[name][1] != value:
            fail("%r says %r, not %r" % (name, by_name[name][1], value))
    pending = [n for n in by_name if n.startswith("змін:")]
    print("pending pill:", pending or "none")

    before = focused(window)
    xdotool("key", "Tab")
    time.sleep(0.5)
    after = focused(window)
    print("focus: %r -> %r after Tab" % (before, after))
    if after is None or after == before:
        fail("Tab did not move the accessible focus")
    xdotool("key", "Tab")
    time.sleep(0.5)
    print("focus: -> %r after Tab" % focused(window))

    slider = by_name["Яскравість"][2].queryValue()
    target = 40 if slider.currentValue != 40 else 30
    slider.currentValue = target
    time.sleep(0.5)
    print("brightness set to", slider.currentValue, "of", slider.maximumValue)
    if int(slider.currentValue) != target:
        fail("the brightness did not take the value")
    pending = [c.name for _, _, _, _, c in listing(window) if c.name.startswith("змін:")]
    if pending:
        pill = [c for _, _, _, _, c in listing(window) if c.name == pending[0]][0]
        print("pending lines:", [pill.getChildAtIndex(i).name for i in range(pill.childCount)])
    xdotool("key", "ctrl+s")
    time.sleep(3)
    print("OK")


if __name__ == "__main__":
    main()
