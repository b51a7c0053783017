"""A private desktop for one test run: a virtual X server, a session bus,
the accessibility bus, a window manager and, on request, a screen reader.
Or a Wayland compositor on that X server (weston), or GNOME Shell headless,
each with Xwayland for X programs.

Everything is started in a process group of its own and killed by group
when the session ends, however it ends (exception, signal or exit).
"""

import atexit
import glob
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"  # Debian's, for pyatspi and Xlib
TITLE = "KVG3310/KVG3320 Calculator Tool"  # the calculator's window and its boxes

_live_groups = set()


def _kill_group(pgid):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(pgid, sig)
        except ProcessLookupError:
            break
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            try:
                os.killpg(pgid, 0)
            except ProcessLookupError:
                _live_groups.discard(pgid)
                return
            time.sleep(0.05)
    _live_groups.discard(pgid)


def _kill_all():
    for pgid in list(_live_groups):
        _kill_group(pgid)


atexit.register(_kill_all)
for _sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    signal.signal(_sig, lambda signum, frame: sys.exit(128 + signum))


def spawn(argv, env, **kwargs):
    """Starts argv as the leader of a new process group that the session owns."""
    proc = subprocess.Popen(argv, env=env, start_new_session=True, **kwargs)
    _live_groups.add(proc.pid)
    return proc


def require(*tools):
    """Each tool named must be on PATH. A run that lacks one is skipped, with
    exit status 77, unless CI is set: there a missing tool is a failure."""
    missing = [tool for tool in tools if not shutil.which(tool)]
    if missing:
        message = "missing %s (tools/debian-packages.txt lists their packages)" % ", ".join(missing)
        if os.environ.get("CI", "").lower() in ("1", "true", "yes"):
            sys.exit(message)
        print("skipped: " + message)
        sys.exit(77)


def wait_until(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(0.05)


def eventually(check, timeout=15):
    """Runs check, which reads another program's state and asserts on it,
    until it passes; after `timeout` seconds its last failure stands."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            return check()
        except (AssertionError, subprocess.CalledProcessError):
            if time.monotonic() > deadline:
                raise
        time.sleep(0.1)


def settled(read, until=None, quiet=1.0, timeout=20):
    """What read() gives once until(it) holds (if given) and it has not
    changed for `quiet` seconds; or what it gives when `timeout` has passed."""
    deadline = time.monotonic() + timeout
    last, last_change = read(), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        value = read()
        if value != last:
            last, last_change = value, time.monotonic()
        elif time.monotonic() - last_change > quiet and (until is None or until(value)):
            break
    return last


def watch(read, seconds):
    """Every distinct value read over `seconds`: for a state that must not change."""
    seen = []
    deadline = time.monotonic() + seconds
    while True:
        value = read()
        if value not in seen:
            seen.append(value)
        if time.monotonic() > deadline:
            return seen
        time.sleep(0.05)


def _clean_environment(home):
    """The environment with nobody's desktop, buses, displays or settings in it."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("DBUS_", "XDG_", "QT_", "AT_SPI", "WAYLAND", "DESKTOP_STARTUP"))}
    env.pop("DISPLAY", None)
    env["HOME"] = home  # no user settings of any program leak in
    env["XDG_RUNTIME_DIR"] = home
    env["XDG_CONFIG_HOME"] = os.path.join(home, "config")
    env["XDG_DATA_HOME"] = os.path.join(home, "data")
    env["XDG_CACHE_HOME"] = os.path.join(home, "cache")
    env["LC_ALL"] = "C.UTF-8"
    return env


class Desktop:
    """Xvfb + session bus + accessibility bus + one window manager."""

    def __init__(self, window_manager, width=1280, height=1024):
        self.window_manager = window_manager
        self.size = (width, height)
        self.tmp = tempfile.TemporaryDirectory(prefix="kvg-desktop-")
        self.procs = []
        self.env = None
        self.app_env = None  # what programs on this desktop get: the same, or the compositor's displays

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        env = _clean_environment(self.tmp.name)

        read_fd, write_fd = os.pipe()
        xvfb = spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                      "%dx%dx24" % self.size, "-nolisten", "tcp", "-noreset"],
                     env, pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        self.procs.append(xvfb)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        env["DISPLAY"] = ":" + number

        bus = spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.procs.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        bus.stdout.close()

        self.procs.append(spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env,
                                stderr=subprocess.DEVNULL))
        self.env = env
        wait_until(lambda: b"AT_SPI_BUS(STRING)" in self.xprop_root("AT_SPI_BUS"), 10,
                   "the accessibility bus")

        self.app_env = env
        self._start_window_manager()

    def _start_window_manager(self):
        if self.window_manager == "openbox":
            argv = ["openbox", "--sm-disable"]
        elif self.window_manager == "xfwm4":
            argv = ["xfwm4", "--compositor=off", "--sm-client-disable"]
        else:
            raise ValueError(self.window_manager)
        self.procs.append(spawn(argv, self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_until(lambda: b"window id #" in self.xprop_root("_NET_SUPPORTING_WM_CHECK"), 10,
                   "the window manager")

    def start_calculator(self, program, env=None, **kwargs):
        """The calculator on this desktop, open to the screen reader. It picks
        its platform itself, as it does for a user."""
        env = dict(self.app_env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(env or {}))
        app = spawn([program], env, **kwargs)
        self.procs.append(app)
        return app

    def run_on_app_display(self, argv, **kwargs):
        """An X tool run against the display the programs are on (Xwayland under a compositor)."""
        kwargs.setdefault("check", True)
        return subprocess.run(argv, env=self.app_env, capture_output=True, text=True, timeout=30, **kwargs)

    def xprop_root(self, prop):
        return subprocess.run(["xprop", "-root", prop], env=self.env, capture_output=True).stdout

    def run(self, argv, **kwargs):
        kwargs.setdefault("check", True)
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30, **kwargs)

    def close(self):
        for proc in reversed(self.procs):
            _kill_group(proc.pid)
            try:
                proc.wait(timeout=2)
            except subprocess.TimeoutExpired:
                pass
        self.procs = []
        self.tmp.cleanup()

    # Input, as a user's keyboard gives it (XTEST, to whichever window has the focus).
    def keys(self, *names):
        self.run(["xdotool", "key", "--delay", "60", *names])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "40", text])

    def listen(self, seconds=120):
        """Starts recording the program's accessibility events (for `seconds`
        at most); returns heard(until, quiet, timeout), which gives them once
        until(events) holds and no event has come for `quiet` seconds."""
        proc = subprocess.Popen([PYTHON, os.path.join(HERE, "atspi_probe.py"), "listen", str(seconds)],
                                env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if proc.stdout.readline().strip() != "ready":
            proc.kill()
            raise RuntimeError("the event probe did not start")
        events = []

        def read():
            for line in proc.stdout:
                events.append(json.loads(line))

        reader = threading.Thread(target=read, daemon=True)
        reader.start()

        def heard(until=None, quiet=1.0, timeout=20):
            settled(lambda: len(events), until and (lambda _: until(list(events))), quiet, timeout)
            proc.stdin.close()
            proc.wait(timeout=10)
            reader.join(timeout=10)
            proc.stdout.close()
            return list(events)

        return heard

    def copy(self, text):
        """Puts text on the clipboard, as a user's copy in another program does."""
        owner = spawn(["xclip", "-selection", "clipboard", "-quiet"], self.env, stdin=subprocess.PIPE,
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(owner)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_until(lambda: self.run(["xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"],
                                    check=False).returncode == 0, 10, "the clipboard")

    def atspi(self, command, *args):
        """Runs one query of atspi_probe.py against this desktop's bus; returns its JSON."""
        out = self.run([PYTHON, os.path.join(HERE, "atspi_probe.py"), command, *args]).stdout
        return json.loads(out)


class WestonDesktop(Desktop):
    """weston on the private X server (its x11 backend, which takes real X
    input from xdotool), with Xwayland. Programs get weston's Wayland socket
    and its Xwayland display."""

    def __init__(self, width=1280, height=1024):
        super().__init__("weston", width + 100, height + 100)
        self.output = (width, height)
        self.log = os.path.join(self.tmp.name, "weston.log")

    def _start_window_manager(self):
        socket = "kvg-weston"
        with open(self.log, "w") as log:
            weston = spawn(["weston", "--backend=x11-backend.so", "--socket=" + socket, "--use-pixman",
                            "--no-config", "--xwayland", "--width=%d" % self.output[0],
                            "--height=%d" % self.output[1]], self.env, stdout=log, stderr=subprocess.STDOUT)
        self.procs.append(weston)
        wait_until(lambda: "xserver listening on display" in self.weston_log(), 20, "weston")
        display = re.search(r"xserver listening on display (:\d+)", self.weston_log()).group(1)
        self.app_env = dict(self.env, WAYLAND_DISPLAY=socket, DISPLAY=display, XDG_SESSION_TYPE="wayland")

    def weston_log(self):
        with open(self.log, errors="replace") as f:
            return f.read()


class GnomeDesktop(Desktop):
    """GNOME Shell alone, headless, as a Wayland display server with a virtual
    monitor and Xwayland, on a private session bus. No X server of our own."""

    def __init__(self, width=1280, height=1024, applications=None):
        super().__init__("gnome-shell", width, height)
        self.log = os.path.join(self.tmp.name, "gnome-shell.log")
        self.applications = applications or {}  # desktop entries by file name, there before the shell

    def _start(self):
        env = _clean_environment(self.tmp.name)
        env["XDG_CURRENT_DESKTOP"] = "GNOME"
        env["XDG_SESSION_TYPE"] = "wayland"
        env["XDG_DATA_DIRS"] = os.path.join(self.tmp.name, "data") + ":/usr/local/share:/usr/share"
        # A system bus of its own too: the shell will not start without one,
        # and nothing of the machine's may answer it.
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"):
            bus = spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            self.procs.append(bus)
            env[variable] = bus.stdout.readline().strip()
            bus.stdout.close()
        self.env = env
        # The shell sees an entry written after its start only seconds later,
        # and lists the window as "window:N" until then.
        folder = os.path.join(env["XDG_DATA_HOME"], "applications")
        os.makedirs(folder, exist_ok=True)
        for name, entry in self.applications.items():
            with open(os.path.join(folder, name), "w") as f:
                f.write(entry)
        with open(self.log, "w") as log:
            shell = spawn(["gnome-shell", "--headless", "--wayland", "--virtual-monitor",
                           "%dx%d" % self.size], env, stdout=log, stderr=subprocess.STDOUT)
        self.procs.append(shell)
        wait_until(lambda: self.windows() is not None, 60, "GNOME Shell's window list")
        self.app_env = dict(env, DISPLAY=self._display(), WAYLAND_DISPLAY="wayland-0")
        # The X server takes only clients with the cookie mutter wrote for it.
        cookies = wait_until(lambda: glob.glob(os.path.join(self.tmp.name, ".mutter-Xwaylandauth.*")), 20,
                             "mutter's X authority file")
        self.app_env["XAUTHORITY"] = cookies[0]

    def _display(self):
        # mutter opens two X displays, one for programs and one for its own services.
        found = wait_until(lambda: re.search(r"Using public X11 display (:\d+)", self.shell_log()), 20,
                           "GNOME Shell's X display")
        return found.group(1)

    def shell_log(self):
        with open(self.log, errors="replace") as f:
            return f.read()

    def gnome(self, command, *args):
        """One request of gnome_probe.py to this desktop's shell; its JSON."""
        return json.loads(self.run([PYTHON, os.path.join(HERE, "gnome_probe.py"), command, *args]).stdout)

    def windows(self):
        """The app windows GNOME lists, as Alt+Tab and the overview show them;
        None while the shell does not answer yet."""
        try:
            return self.gnome("windows")
        except (subprocess.CalledProcessError, ValueError):
            return None


class ScreenReader:
    """Orca with its speech server stubbed out, logging what it would say."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.log = os.path.join(desktop.tmp.name, "orca-debug.txt")
        prefs = os.path.join(desktop.tmp.name, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        self.proc = spawn([PYTHON, os.path.join(HERE, "orca_quiet.py"), "-u", prefs,
                           "--debug-file", self.log], desktop.env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        desktop.procs.append(self.proc)
        try:
            wait_until(lambda: "Screen reader on." in "".join(utterances(self._text())), 60, "Orca")
        except TimeoutError:
            raise TimeoutError("Orca did not start; its log ends:\n" + "\n".join(self._text().splitlines()[-25:]))

    def _text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        """Where the log stands now: speech after this mark belongs to the next action."""
        return len(self._text())

    def spoken_since(self, mark, until=None, settle=1.0, timeout=20):
        """Every utterance after mark: once `until` holds for them (if given),
        and the log has then been quiet for `settle` seconds."""
        text = settled(lambda: self._text()[mark:], until and (lambda text: until(utterances(text))), settle, timeout)
        return utterances(text)


_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s?(?:\{|$)", re.DOTALL | re.MULTILINE)


def utterances(log_text):
    """What Orca said, one entry per utterance (an utterance may span lines)."""
    return [said.strip() for said in _UTTERANCE.findall(log_text)]
