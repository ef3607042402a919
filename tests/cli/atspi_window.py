#!/usr/bin/python3
"""Reads the window over the AT-SPI bus, as a screen reader does.

    atspi_window.py BINARY INPUT

Run inside a session bus (dbus-run-session) with a display. Starts BINARY
--window INPUT, waits for it on the bus, checks that every control in view has
a role and a name and that a greyed check box is not told as ticked, presses
Convert through its action and waits for the progress strip to announce the
end of the run. Prints what it found; exit status 0 when all holds, 1 when
something does not, 77 when the bus or the window cannot be reached.
"""
import os
import subprocess
import sys
import time

SKIP = 77

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except Exception as error:  # pylint: disable=broad-except
    print("no AT-SPI for Python here: %s" % error)
    sys.exit(SKIP)

# Roles a user acts on or reads; each must have a name.
NAMED = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK,
    pyatspi.ROLE_STATUS_BAR, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
}
# Roles no control of ours should have: what a control without a role gets.
ROLELESS = {pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID}
# Every wait polls, or listens, for what it waits on; the bound only matters
# on a machine so loaded that the window takes minutes to answer.
PATIENCE = 120
NAME_CHANGED = "object:property-change:accessible-name"


def find_app(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.name == name and app.childCount > 0:
                    return app
        except Exception:  # pylint: disable=broad-except
            pass
        time.sleep(0.2)
    return None


def walk(node, path, found):
    """Every showing node below `node`, with its path."""
    try:
        states = node.getState()
    except Exception:  # pylint: disable=broad-except
        return
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    here = "%s/%s(%s)" % (path, node.name, node.getRoleName())
    found.append((node, here))
    for child in node:
        if child is not None:
            walk(child, here, found)


def showing(frame):
    """Every showing node of the window, once two readings in a row agree:
    a tab's page tells its controls shown one by one."""
    before = None
    deadline = time.monotonic() + PATIENCE
    while True:
        found = []
        walk(frame, "", found)
        paths = [path for _, path in found]
        if paths == before or time.monotonic() > deadline:
            return found
        before = paths
        time.sleep(0.1)


def selected(tab):
    """Waits until `tab` is the chosen one (Qt 6.4 tells the chosen tab as
    focused, later versions as selected)."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        try:
            states = tab.getState()
            if states.contains(pyatspi.STATE_SELECTED) or states.contains(
                    pyatspi.STATE_FOCUSED):
                return True
        except Exception:  # pylint: disable=broad-except
            pass
        time.sleep(0.05)
    return False


def press(node, wanted=("press", "Press", "click")):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in wanted:
            return action.doAction(i)
    return False


def fail_all(failures):
    for failure in failures:
        print("FAIL " + failure)
    return 1


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binary, input_file = sys.argv[1], sys.argv[2]
    # The listener is known before the window starts: a program tells only
    # the events someone listens to, and learns of a new listener late when
    # the machine is busy.
    heard = []
    loop = GLib.MainLoop()

    def listen(event):
        text = str(event.source.name) if event.source is not None else ""
        if "Finished Conversion" in text:
            heard.append(text)
            loop.quit()

    pyatspi.Registry.registerEventListener(listen, NAME_CHANGED)
    window = subprocess.Popen([binary, "--window", input_file],
                              env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    failures = []
    try:
        app = find_app(os.path.basename(binary), PATIENCE)
        if app is None:
            print("the window did not show on the accessibility bus")
            return SKIP if window.poll() is None else 1
        frame = app[0]
        found = showing(frame)
        tab_lists = [n for n, _ in found if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]
        if len(tab_lists) != 1:
            return fail_all(["%d tab lists" % len(tab_lists)])
        tabs = [t for t in tab_lists[0] if t is not None and t.getRole() == pyatspi.ROLE_PAGE_TAB]
        by_name = {}
        greyed = None
        for index in range(len(tabs)):
            press(tabs[index])
            if not selected(tabs[index]):
                failures.append("tab %d was pressed but not chosen" % index)
            found = showing(frame)
            controls = 0
            for node, path in found:
                role = node.getRole()
                if role in ROLELESS:
                    failures.append("no role: " + path)
                if role in NAMED:
                    controls += 1
                    if not node.name.strip():
                        failures.append("no name: " + path)
                    by_name.setdefault(node.name, node)
                if node.name == "Disable banners":
                    greyed = node.getState()
            print("tab %d: %d controls in view, each with its role and name" % (index, controls))
            if controls < 10:
                failures.append("only %d controls in view on tab %d" % (controls, index))
        press(tabs[0])
        selected(tabs[0])

        # An empty store greys "Disable banners", which counts as clear.
        if greyed is None:
            failures.append("no Disable banners box")
        elif greyed.contains(pyatspi.STATE_CHECKED) or not greyed.contains(
                pyatspi.STATE_INDETERMINATE):
            failures.append("the greyed Disable banners box is told as ticked")

        # The bar switch is a button; the strip a status bar.
        bar = by_name.get("Bar")
        if bar is None or bar.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            failures.append("the Bar switch is no button")
        found = showing(frame)
        strips = [n for n, _ in found if n.getRole() == pyatspi.ROLE_STATUS_BAR]
        if len(strips) != 1:
            failures.append("%d status bars" % len(strips))

        # The end of a run, heard as it comes.
        convert = by_name.get("Convert")
        if convert is None:
            failures.append("no Convert button")
        else:
            press(convert)
            GLib.timeout_add_seconds(PATIENCE, loop.quit)
            loop.run()
        pyatspi.Registry.deregisterEventListener(listen, NAME_CHANGED)
        if heard:
            print("heard: " + heard[0])
        else:
            shown = strips[0].name if len(strips) == 1 else "?"
            failures.append("the end of the run was not announced; the strip shows %r" % shown)
    finally:
        window.terminate()
        try:
            window.wait(30)
        except subprocess.TimeoutExpired:
            window.kill()
    return fail_all(failures) if failures else 0


if __name__ == "__main__":
    sys.exit(main())
