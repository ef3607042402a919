#!/usr/bin/python3
"""Moves the bar with the mouse under an X11 window manager, as a user does.

    x11_window_move.py BINARY INPUT

Run with DISPLAY naming a display where a window manager runs. Starts BINARY
--window INPUT, folds the window into the bar with a click, drags the bar by
its grip and by an empty part of it with pointer events that go through the X
server, and reads from the server where the window went and that the bar is
kept above the other windows. Then a quick click on Restore must unfold the
window without leaving it held to the pointer or above the others, and the
pointer over the full window must look as it did before the bar.

Exit status 0 when all holds, 1 when something does not, 77 when the tools or
the window manager are missing.
"""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
# Every wait polls for what it waits on; the bound only matters on a machine
# so loaded that nothing would pass anyway.
PATIENCE = 120.0
# Openbox keeps a window's edges on the screen: the drags stay well inside it.
DRAG = (120, 90)
TOLERANCE = 6
# Places in the window's own pixels, at scale 1: the Bar/Restore switch, and a
# spot no control covers, in the bar and in the full window alike (below the
# switch, left of "Center").
SWITCH = (20, 49)
EMPTY = (62, 64)
# The grip shows at the bar's lower right corner; this far in from it.
GRIP_IN = 7


class Failure(Exception):
    pass


def xdotool(*words):
    return subprocess.run(["xdotool"] + [str(w) for w in words], check=True,
                          capture_output=True, text=True).stdout


def wait_for(what, probe, seconds=PATIENCE):
    """The first true value `probe` gives, polled until `seconds` have passed."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("waited %d s for %s" % (seconds, what))
        time.sleep(0.05)


def geometry(window):
    """The window's place and size on the screen, as the X server has them."""
    values = {}
    for line in xdotool("getwindowgeometry", "--shell", window).splitlines():
        name, _, value = line.partition("=")
        values[name] = int(value)
    return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]


def settled(window, wanted=lambda g: True):
    """The window's geometry once it holds still for a moment and is as wanted."""
    seen = []

    def probe():
        now = geometry(window)
        seen.append(now)
        if len(seen) >= 4 and seen[-4:] == [now] * 4 and wanted(now):
            return now
        return None

    return wait_for("the window to settle", probe)


class Cursor:
    """Reads the pointer's picture from the X server (XFixes)."""

    class Image(ctypes.Structure):
        _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                    ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                    ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                    ("cursor_serial", ctypes.c_ulong),
                    ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                    ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]

    def __init__(self):
        x11 = ctypes.util.find_library("X11")
        xfixes = ctypes.util.find_library("Xfixes")
        if not x11 or not xfixes:
            raise OSError("no libX11 or libXfixes")
        self.x11 = ctypes.CDLL(x11)
        self.xfixes = ctypes.CDLL(xfixes)
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(Cursor.Image)
        self.xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise OSError("cannot open the display")

    def picture(self):
        image = self.xfixes.XFixesGetCursorImage(self.display)
        if not image:
            return None
        shown = image.contents
        pixels = tuple(shown.pixels[i] for i in range(shown.width * shown.height))
        picture = (shown.width, shown.height, shown.xhot, shown.yhot, pixels)
        self.x11.XFree(image)
        return picture


def point(window, at):
    xdotool("mousemove", "--window", window, at[0], at[1])


def click(window, at):
    """A click as quick as the X server allows: press and release at once."""
    point(window, at)
    xdotool("click", "1")


def drag(window, at):
    """Presses at `at`, moves by DRAG in steps as a hand does (the first one
    small) and releases; where the window ended up, against where it started."""
    before = settled(window)
    point(window, at)
    xdotool("mousedown", "1")
    xdotool("mousemove_relative", "--", 1, 1)
    steps = 8
    for _ in range(steps):
        time.sleep(0.03)
        xdotool("mousemove_relative", "--", (DRAG[0] - 1) // steps, (DRAG[1] - 1) // steps)
    rest = ((DRAG[0] - 1) % steps, (DRAG[1] - 1) % steps)
    if rest != (0, 0):
        xdotool("mousemove_relative", "--", rest[0], rest[1])
    xdotool("mouseup", "1")
    after = settled(window)
    return after[0] - before[0], after[1] - before[1]


def moved_by_the_drag(moved):
    return all(abs(m - d) <= TOLERANCE for m, d in zip(moved, DRAG))


def kept_above(window):
    """Whether the window manager keeps the window above the others."""
    state = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"],
                           capture_output=True, text=True).stdout
    return "_NET_WM_STATE_ABOVE" in state


def window_manager_runs():
    probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                           capture_output=True, text=True)
    return "window id" in probe.stdout


def run(binary, input_file):
    cursor = Cursor()
    window_process = subprocess.Popen([binary, "--window", input_file])
    failures = []
    try:
        def shown():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(window_process.pid)], capture_output=True, text=True)
            ids = found.stdout.split()
            return ids[0] if ids else None

        window = wait_for("the window to show", shown)
        # The window manager has framed it: its frame's sizes are on the window.
        wait_for("the window manager to frame the window",
                 lambda: "= " in subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"],
                                                capture_output=True, text=True).stdout)
        full = settled(window)

        point(window, EMPTY)
        arrow = wait_for("the pointer's picture", cursor.picture)
        # The pictures tell one pointer from another: the switch shows a hand.
        point(window, SWITCH)
        wait_for("the pointing hand over the switch", lambda: cursor.picture() != arrow,
                 seconds=10)

        click(window, SWITCH)
        bar = settled(window, lambda g: g[3] < full[3] / 2)
        print("full window %dx%d at %d,%d; bar %dx%d at %d,%d"
              % (full[2], full[3], full[0], full[1], bar[2], bar[3], bar[0], bar[1]))
        try:
            wait_for("the bar to be kept above", lambda: kept_above(window), seconds=10)
        except Failure:
            failures.append("the window manager does not keep the bar above")

        moved = drag(window, (bar[2] - GRIP_IN, bar[3] - GRIP_IN))
        print("dragged the grip by %d,%d: the bar moved by %d,%d" % (DRAG + moved))
        if not moved_by_the_drag(moved):
            failures.append("the grip's drag moved the bar by %d,%d" % moved)

        point(window, EMPTY)
        if cursor.picture() != arrow:
            print("after the grip's drag the bar shows the move pointer")
        moved = drag(window, EMPTY)
        print("dragged an empty part by %d,%d: the bar moved by %d,%d" % (DRAG + moved))
        if not moved_by_the_drag(moved):
            failures.append("a drag on an empty part moved the bar by %d,%d" % moved)

        click(window, SWITCH)
        restored = settled(window, lambda g: g[3] > bar[3] * 2)
        try:
            wait_for("the full window to stand among the others",
                     lambda: not kept_above(window), seconds=10)
        except Failure:
            failures.append("after Restore the window is still kept above")
        # A window left held by the window manager would follow the pointer now.
        xdotool("mousemove_relative", "--", 40, 40)
        time.sleep(0.5)
        if settled(window)[:2] != restored[:2]:
            failures.append("after Restore the window follows the pointer")

        point(window, EMPTY)
        try:
            wait_for("the plain pointer over the full window",
                     lambda: cursor.picture() == arrow, seconds=10)
            print("after Restore the pointer is as before the bar")
        except Failure:
            failures.append("after Restore the pointer over the window is not the plain one")
    finally:
        window_process.terminate()
        try:
            window_process.wait(30)
        except subprocess.TimeoutExpired:
            window_process.kill()
    return failures


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    for tool in ("xdotool", "xprop"):
        if shutil.which(tool) is None:
            print("no %s here" % tool)
            return SKIP
    if "DISPLAY" not in os.environ:
        print("no display")
        return SKIP
    try:
        wait_for("the window manager", window_manager_runs, seconds=30)
    except Failure:
        print("no window manager runs on the display")
        return SKIP
    try:
        failures = run(sys.argv[1], sys.argv[2])
    except OSError as error:
        print("cannot read the pointer: %s" % error)
        return SKIP
    except Failure as failure:
        failures = [str(failure)]
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
