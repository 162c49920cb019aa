#!/usr/bin/env python3
"""How long the program takes to answer a key: presses the keys through the X server's test
extension and waits for the first window that the answer maps (a message box, a menu). Prints
the time in milliseconds, or "timeout". Needs only libX11 and libXtst (no Python modules).

    latency_probe.py KEY [KEY...] [--timeout SECONDS]

KEY is a keysym name (s, F9, Return, Escape, v); "ctrl+s" and "alt+v" hold the modifier.
"""
import ctypes
import ctypes.util
import select
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

SUBSTRUCTURE_NOTIFY = 1 << 19
MAP_NOTIFY = 19
MODIFIERS = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L"}


def keycode(display, name):
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
    if not code:
        sys.exit("unknown key " + name)
    return code


def press(display, combo):
    parts = combo.split("+")
    codes = [keycode(display, MODIFIERS.get(p, p)) for p in parts]
    for c in codes:
        xtst.XTestFakeKeyEvent(display, c, 1, 0)
    for c in reversed(codes):
        xtst.XTestFakeKeyEvent(display, c, 0, 0)


def wait_for_map(display, start, timeout):
    """Seconds from start until a window is mapped on the root; None after the timeout."""
    event = (ctypes.c_long * 24)()
    fd = x11.XConnectionNumber(display)
    while True:
        while x11.XPending(display):
            x11.XNextEvent(display, event)
            kind = ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0]
            if kind == MAP_NOTIFY:
                return time.monotonic() - start
        left = start + timeout - time.monotonic()
        if left <= 0:
            return None
        select.select([fd], [], [], left)


def main(argv):
    timeout = 5.0
    keys = []
    i = 0
    while i < len(argv):
        if argv[i] == "--timeout":
            timeout = float(argv[i + 1])
            i += 2
        else:
            keys.append(argv[i])
            i += 1
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    root = x11.XDefaultRootWindow(display)
    x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY)
    x11.XSync(display, 1)  # drop whatever happened before
    start = time.monotonic()
    for k in keys:
        press(display, k)
    x11.XFlush(display)
    seconds = wait_for_map(display, start, timeout)
    print("timeout" if seconds is None else "%.1f" % (seconds * 1000))


if __name__ == "__main__":
    main(sys.argv[1:])
