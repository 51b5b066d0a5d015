#!/usr/bin/python3
# A screen reader's side of the accessibility bus, as the display test needs it: listens to
# every object and window event, and keeps reading the tree of every application (names,
# roles, states, positions), as a screen reader does while the user works. Says once when it has
# read a shown window of the program. Ends on SIGTERM.
import signal
import sys

import pyatspi
from gi.repository import GLib


def read(accessible, depth=0):
    """Reads the object and those it holds; returns how many shown windows it read."""
    if accessible is None or depth > 12:
        return 0
    windows = 0
    try:
        _, role, state = accessible.name, accessible.getRole(), accessible.getState()
        accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        windows = int(role == pyatspi.ROLE_FRAME and state.contains(pyatspi.STATE_SHOWING))
    except Exception:
        pass
    try:
        children = list(accessible)
    except Exception:
        return windows
    return windows + sum(read(child, depth + 1) for child in children)


told = False


def walk():
    global told
    try:
        apps = list(pyatspi.Registry.getDesktop(0))
    except Exception:
        return True
    for app in apps:
        windows = read(app, 1)
        try:
            program = "merrowby" in (app.name or "").lower()
        except Exception:
            program = False
        if program and windows and not told:
            print("read the program's window", flush=True)
            told = True
    return True


def heard(event):
    try:
        event.source.name
    except Exception:
        pass


pyatspi.Registry.registerEventListener(heard, "object", "window", "focus")
GLib.timeout_add(20, walk)
signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
pyatspi.Registry.start()
sys.exit(0)
