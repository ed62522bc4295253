"""The real program on a desktop of its own: an X display with a session bus and an accessibility
bus, the stand-in for the firm's servers, and the app, seen through its accessibility tree as a
person would see its screen."""

import os
import re
import subprocess
import time
from collections import namedtuple
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent
EMPLOYEE = {"3-4 ID": "KLM4821", "Month": "4", "Year": "1985", "ZIP code": "37203"}
PATIENCE = 30.0
# What a line of the app's log starts with, by QT_MESSAGE_PATTERN below.
FAULTS = re.compile(r"^(warning|critical|fatal): |ERROR: AddressSanitizer|runtime error:|"
                    r"LeakSanitizer|SUMMARY: ", re.MULTILINE)


class Failure(Exception):
    pass


Control = namedtuple("Control", "role name x y selected focused description")


def say(text):
    print(text, flush=True)


class Desktop:
    """An X display with a session bus and an accessibility bus, for one run."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        runtime = folder / "runtime"
        runtime.mkdir(mode=0o700)
        # A browser and a document opener that do nothing, so that a tapped link is no fault.
        opener = folder / "opener"
        opener.mkdir()
        (opener / "xdg-open").write_text("#!/bin/sh\nexit 0\n")
        (opener / "xdg-open").chmod(0o755)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=str(runtime), BROWSER="true",
                        PATH=f"{opener}:{os.environ['PATH']}",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                        QT_MESSAGE_PATTERN="%{type}: %{message}")
        self.env.pop("WAYLAND_DISPLAY", None)

        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1280x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start.")
        self.env["DISPLAY"] = ":" + number

        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address"],
                         stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # The accessibility client in this process finds its bus through these.
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                                    "XDG_RUNTIME_DIR")})

    def start(self, command, **options):
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        options.setdefault("env", getattr(self, "env", None))
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
        for process in self.processes:
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.env, check=True)


class Screen:
    """What the app's accessibility tree shows, read as a person would look at the screen."""

    def __init__(self, pid):
        import pyatspi

        self.atspi = pyatspi
        self.pid = pid

    def application(self):
        for application in self.atspi.Registry.getDesktop(0):
            try:
                if application and application.get_process_id() == self.pid:
                    return application
            except Exception:
                continue
        return None

    def controls(self):
        """The named things that show, with their centres, front-most last."""
        found = []

        def walk(node, depth):
            if depth > 60:
                return
            try:
                states = node.getState()
                if not states.contains(self.atspi.STATE_SHOWING):
                    return
                box = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
                found.append(Control(node.getRoleName(), node.name or "", box.x + box.width // 2,
                                     box.y + box.height // 2,
                                     states.contains(self.atspi.STATE_SELECTED),
                                     states.contains(self.atspi.STATE_FOCUSED),
                                     node.description or ""))
                children = list(node)
            except Exception:
                return
            for child in children:
                walk(child, depth + 1)

        application = self.application()
        if application:
            for child in application:
                walk(child, 0)
        return found

    def focused(self):
        """The control that has the keyboard focus, if the tree shows one."""
        return next((c for c in reversed(self.controls()) if c.focused), None)

    def find(self, name, role=None):
        matches = [c for c in self.controls() if c.name == name and role in (None, c.role)]
        return matches[-1] if matches else None


class App:
    """The program under test, with its log."""

    def __init__(self, desktop, binary, build, settings, storage, size, log):
        self.desktop = desktop
        self.log_path = log
        self.log = open(log, "w")
        env = dict(desktop.env)
        if build == "sanitize":
            env["ASAN_OPTIONS"] = "max_free_fill_size=65536:free_fill_byte=254:detect_leaks=0"
            env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
        self.process = subprocess.Popen(
            [str(binary), "--settings", str(settings), "--storage", str(storage),
             "--size", f"{size[0]}x{size[1]}"],
            env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.screen = Screen(self.process.pid)
        self.size = size
        # Lines of the log that come from outside the app and are not its faults.
        self.excused = []

    def check(self):
        text = Path(self.log_path).read_text(errors="replace")
        for line in self.excused:
            text = text.replace(line, "")
        fault = FAULTS.search(text)
        if fault:
            start = max(0, fault.start() - 200)
            raise Failure("The app logged a fault:\n" + text[start:fault.start() + 3000])
        if self.process.poll() is not None:
            raise Failure(f"The app ended with status {self.process.returncode}:\n{text[-3000:]}")

    def wait_for(self, what, test, patience=PATIENCE):
        end = time.monotonic() + patience
        while time.monotonic() < end:
            self.check()
            result = test()
            if result:
                return result
            time.sleep(0.2)
        raise Failure(f"{what} did not come within {patience:.0f} s. "
                      f"The screen shows: {self.shown()}")

    def shown(self):
        return sorted({c.name for c in self.screen.controls() if c.name})

    def tap(self, control):
        self.desktop.xdotool("mousemove", control.x, control.y)
        self.desktop.xdotool("click", "1")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


def home_is_shown(app, controls=None):
    """Home with its inbox: the Home tab is selected and offers no Back. A pop-up would hide the
    tabs from the accessibility tree."""
    if controls is None:
        controls = app.screen.controls()
    names = {c.name for c in controls}
    return any(c.name == "Home" and c.selected for c in controls) and "Back" not in names


def register(desktop, binary, build, settings, storage, folder):
    """Registers the sample employee, whose inbox then holds the stand-in's messages for it."""
    app = App(desktop, binary, build, settings, storage, (600, 960), folder / "register.log")
    try:
        for name, value in EMPLOYEE.items():
            field = app.wait_for(f"The field {name}", lambda: app.screen.find(name, "text"))
            app.tap(field)
            desktop.xdotool("type", "--delay", 30, value)
        app.tap(app.wait_for("Submit", lambda: app.screen.find("Submit")))
        while not home_is_shown(app):
            control = app.wait_for("The confirmation", lambda: app.screen.find("Continue")
                                   or app.screen.find("Ok") or home_is_shown(app))
            if control is True:
                break
            app.tap(control)
            time.sleep(0.5)
        app.wait_for("The inbox", lambda: app.screen.find("Welcome!"))
        time.sleep(1)
        app.check()
    finally:
        app.stop()
