#!/usr/bin/env python3
"""A screen reader's whole flow through the desktop program, over the real accessibility bus.

Run inside a D-Bus session and an X server (CTest: dbus-run-session -- xvfb-run -a python3 THIS
PROGRAMMER SIMULATOR). It starts the simulated sonde and the desktop program on X11 with the
accessibility bridge on, then, through AT-SPI alone (names, actions, editable text; no coordinates,
no keys), sets a callsign, opens channel 2's dialog, fits a manual calibration and reads its budget
and what the sonde sends for a voltage there, programs the sonde
and reads the configuration string from the success dialog. On the way it prints a table of every
object of each window it meets with its role and name, and fails when a control that takes the
focus has no name or a name with blanks around it. Every wait is bounded; the processes it started
are ended on every way out.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

PROGRAM_NAME = "Nimbrel-K5 Programmer"
WAIT_SECONDS = 30
failures = []


def fail(message):
    failures.append(message)
    print("FAILED: " + message, flush=True)


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """The first true answer of `probe` within `seconds`; raises when none comes."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # an object that went away mid-read: ask again
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise TimeoutError("no " + what + " within %d s" % seconds)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node, depth=0):
    """`node` and everything below it, depth first, with its depth."""
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role, name):
    for node, _ in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in children(desktop) if app is not None and app.name == PROGRAM_NAME), None)


def window(app, name):
    """The showing top-level window of `app` named `name`."""
    for node in children(app):
        if node is not None and node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def press(node, action="press"):
    """Does the action of `node` named `action` (letter case ignored)."""
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == action:
            actions.doAction(i)
            return
    raise AssertionError("%s %r offers no %s action" % (node.getRoleName(), node.name, action))


def type_into(node, text):
    node.queryEditableText().setTextContents(text)
    wait_for("text %r in %r" % (text, node.name), lambda: text_of(node) == text)


def text_of(node):
    return node.queryText().getText(0, -1)


def check_table(title, root):
    """Prints every object below `root` with its role and name; a focusable one needs a clean name."""
    print("\n== " + title, flush=True)
    for node, depth in walk(root):
        role, name = node.getRoleName(), node.name
        states = node.getState()
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        print("%s%-14s %r%s" % ("  " * depth, role, name, " (focusable)" if focusable else ""))
        if name != name.strip():
            fail("%s: %s %r has blanks around its name" % (title, role, name))
        if focusable and not name and role != "label":  # a label is read by its text, an empty one is none
            fail("%s: a focusable %s has no name" % (title, role))
        if role == "frame" and depth > 0:
            fail("%s: a bare frame %r inside the window" % (title, name))


def main(programmer, simulator):
    with tempfile.TemporaryDirectory() as folder:
        sim = subprocess.Popen([simulator], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        started = [sim]
        try:
            device = sim.stdout.readline().strip()
            if not device:
                raise AssertionError("the simulator named no device")
            os.symlink(device, os.path.join(folder, "COM3"))
            environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                               NIMBREL_K5_PORT_DIR=folder, NIMBREL_K5_HISTORY=os.path.join(folder, "history.sqlite"),
                               XDG_CONFIG_HOME=folder, LC_ALL="C")
            environment.pop("QT_SCALE_FACTOR", None)
            window_program = subprocess.Popen([programmer], env=environment)
            started.append(window_program)
            run_flow()
        finally:
            for process in reversed(started):
                if process.poll() is None:
                    process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        log = sim.stderr.read()
        if "received setup string 1" not in log:
            fail("the simulated sonde received no setup string:\n" + log)


def read_calibration(dialog):
    """The calibration typed, as a screen reader reads it beside the fields: the equation, the budget's
    lines as text and as the plot's description, and what the sonde sends for a voltage typed."""
    plot = wait_for("calibration plot", lambda: find(dialog, "chart", "Calibration plot"))
    budget = wait_for("the budget as the plot's description",
                      lambda: plot.description if "Largest deviation over the whole range" in plot.description else None)
    print("calibration budget:\n" + budget, flush=True)
    for expected in ("Sent: (38 x reading - 3887) / 311, the division truncated toward zero", "\nResolution: ",
                     "\nRepresentable: ", "\nLargest deviation from the calibration line over 0.500 V to 4.500 V: "):
        if expected not in budget:
            fail("the plot's description lacks %r" % expected)
    if find(dialog, "label", "Equation: (38 x reading - 3887) / 311") is None:
        fail("no label reads the equation")
    if find(dialog, "label", budget) is None:
        fail("no label reads the budget's lines as the plot's description says them")
    type_into(find(dialog, "text", "What the sonde sends for a voltage"), "2.5")
    wait_for("what the sonde sends at 2.5 V",
             lambda: find(dialog, "label", "At reading 512 the sonde sends 50 (exactly 50.061)"))


def run_flow():
    app = wait_for("program named %r on the accessibility bus" % PROGRAM_NAME, program)
    main_window = wait_for("main window", lambda: window(app, PROGRAM_NAME))
    wait_for("calculation buttons", lambda: find(main_window, "push button", "Channel 2 calculation"))
    check_table("Main window", main_window)

    type_into(wait_for("callsign field", lambda: find(main_window, "text", "Callsign:")), "N0CALL")

    # Channel 2's dialog: a manual fit through (0.5 V, 0) and (4.5 V, 100).
    calculation = find(main_window, "push button", "Channel 2 calculation")
    press(calculation)
    dialog = wait_for("channel 2's dialog", lambda: window(app, "Voltage Channel Configuration, channel 2"))
    check_table("Channel dialog", dialog)
    press(wait_for("manual choice", lambda: find(dialog, "radio button", "Manual - LINEAR FIT")), "toggle")
    fields = {"Voltage, Sensor Min": "0.5", "Voltage, Sensor Max": "4.5",
              "Calibrated Value, Sensor Min": "0", "Calibrated Value, Sensor Max": "100"}
    for name, value in fields.items():
        field = find(dialog, "text", name)
        wait_for("enabled field %r" % name, lambda: field.getState().contains(pyatspi.STATE_ENABLED))
        type_into(field, value)
    read_calibration(dialog)
    press(find(dialog, "push button", "OK"))
    wait_for("channel 2's manual equation",
             lambda: "volts" in calculation.description and not window(app, dialog.name))
    print("channel 2: " + calculation.description, flush=True)

    # The port, then the attempt: its progress bar has the focus while it runs.
    type_into(find(main_window, "text", "Com Port"), "COM3")
    press(find(main_window, "push button", "Program Sonde"))
    progress = wait_for("programming progress", lambda: window(app, "Programming the Nimbrel"))
    check_table("Progress dialog", progress)
    # Named by the step the attempt is at: "Programming progress: Sending configuration", ...
    def stepped_bar():
        bars = [node for node, _ in walk(progress) if node.getRoleName() == "progress bar"]
        return next((node for node in bars if node.name.startswith("Programming progress: ")), None)
    try:
        bar = wait_for("progress bar named by the attempt's step", stepped_bar, 10)
    except TimeoutError as error:
        bar = None
        fail(str(error))
    if bar is not None:
        wait_for("focus on the progress bar", lambda: bar.getState().contains(pyatspi.STATE_FOCUSED), 10)

    success = wait_for("success dialog", lambda: window(app, "Congratulations"), 60)
    check_table("Success dialog", success)
    strings = [node for node, _ in walk(success) if node.getRoleName() == "text"]
    configuration = text_of(strings[0]) if strings else ""
    print("configuration string: " + configuration, flush=True)
    if configuration != "K5P:TCNNNNNN":
        fail("the success dialog shows %r, not K5P:TCNNNNNN" % configuration)
    press(find(success, "push button", "OK"))
    wait_for("success dialog closed", lambda: not window(app, "Congratulations"))


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except (AssertionError, TimeoutError) as error:
        fail(str(error))
    sys.exit(1 if failures else 0)
