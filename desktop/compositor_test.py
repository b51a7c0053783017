"""The calculator under Wayland compositors, as their users get it: weston,
and GNOME Shell with XDG_CURRENT_DESKTOP=GNOME. Both have Xwayland, so the
calculator runs on X11 there (it asks for xcb first), inside the
compositor's own frame.

    compositor_test.py --desktop weston|weston-wayland|gnome --program path/to/kvgcalc
                       [--desktop-file path/to/org.kvgcalc.kvgcalc.desktop]

weston-wayland gives the program no X server, so it takes Qt's Wayland
platform.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session  # noqa: E402

TITLE = session.TITLE
APP_ID = "org.kvgcalc.kvgcalc"
# _MOTIF_WM_HINTS: the functions and decorations a window offers its window manager.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x8, 0x10
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40
ARGS = None


class OnWeston(unittest.TestCase):
    """weston 10 with Xwayland; the steps run in order on one running program."""

    @classmethod
    def setUpClass(cls):
        session.require("weston", "Xvfb", "Xwayland", "xdotool", "wmctrl", "xprop", "dbus-daemon")
        cls.desktop = session.WestonDesktop().__enter__()
        try:
            cls.app = cls.desktop.start_calculator(ARGS.program, stderr=subprocess.PIPE)
            cls.window = session.wait_until(lambda: cls.window_titled(TITLE), 20, "the window")
            session.wait_until(cls.tree_ready, 20, "the window's accessibility tree")
        except BaseException:
            cls.desktop.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    @classmethod
    def window_titled(cls, title):
        found = cls.desktop.run_on_app_display(["xdotool", "search", "--name", "^%s$" % re.escape(title)],
                                               check=False).stdout.split()
        return found[0] if len(found) == 1 else None

    @classmethod
    def tree_ready(cls):
        return tree_ready(cls.desktop)

    def xprop(self, *props):
        return self.desktop.run_on_app_display(["xprop", "-id", self.window, *props]).stdout

    def geometry(self):
        out = self.desktop.run_on_app_display(["xdotool", "getwindowgeometry", self.window]).stdout
        return re.search(r"Geometry: (\d+x\d+)", out).group(1)

    def box_text(self, name, expected):
        read = lambda: session_by_name(self.desktop.atspi("tree"), name)["text"]  # noqa: E731
        try:
            return session.wait_until(lambda: read() == expected and expected, 10, name)
        except TimeoutError:
            return read()

    def one_focused(self):
        focused = [n["name"] for n in self.desktop.atspi("focused")]
        self.assertEqual(len(focused), 1, "not one control focused: %s" % focused)
        return focused

    def assert_focus_on(self, name):
        focused = lambda: [n["name"] for n in self.desktop.atspi("focused")]  # noqa: E731
        try:
            session.wait_until(lambda: focused() == [name], 10, "the focus on " + name)
        except TimeoutError:
            self.fail("the focus is on %r, not on %r" % (focused(), name))

    def test_1_it_runs_on_xwayland_with_its_app_id(self):
        self.assertIsNone(self.app.poll())

        def check():
            self.assertIn('"%s"' % APP_ID, self.xprop("_GTK_APPLICATION_ID"))
            self.assertIn('"%s"' % APP_ID, self.xprop("_KDE_NET_WM_DESKTOP_FILE"))
        session.eventually(check)

    def test_2_typing_works_at_once_without_a_click(self):
        self.assert_focus_on("Maximum Current (mA)")
        self.desktop.type("100")
        self.desktop.keys("Tab")
        self.desktop.type("1000")
        self.assertEqual(self.box_text("Maximum Current (mA)", "100"), "100")
        self.assertEqual(self.box_text("Battery Capacity (mAh)", "1000"), "1000")
        self.desktop.keys("Tab", "space")
        session.wait_until(lambda: "Sense Resistor (mOhm): 278.53" in
                           [n["name"] for n in self.desktop.atspi("tree")], 10, "the figures of 100 and 1000")

    def test_3_the_frame_offers_neither_minimize_nor_maximize(self):
        def check():
            hints = re.search(r"= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)", self.xprop("_MOTIF_WM_HINTS"))
            self.assertIsNotNone(hints, "no _MOTIF_WM_HINTS: the window manager would offer every button")
            functions, decorations = int(hints.group(2), 16), int(hints.group(3), 16)
            self.assertFalse(functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE), hex(functions))
            self.assertFalse(decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE), hex(decorations))
            normal = self.xprop("WM_NORMAL_HINTS")
            self.assertEqual(re.search(r"minimum size: (\d+) by (\d+)", normal).groups(),
                             re.search(r"maximum size: (\d+) by (\d+)", normal).groups())
        session.eventually(check)

    def test_4_a_maximize_request_is_survived_and_the_size_kept(self):
        before = self.geometry()
        # weston's window manager maximizes a fixed-size X window when asked to.
        self.desktop.run_on_app_display(["wmctrl", "-i", "-r", self.window, "-b", "add,maximized_vert,maximized_horz"])
        self.assertEqual(session.watch(self.app.poll, 1.0), [None], "the program ended on a maximize request")
        session.wait_until(lambda: self.geometry() == before, 10, "the size of before the maximize")
        session.eventually(lambda: self.assertNotIn("MAXIMIZED", self.xprop("_NET_WM_STATE")))
        self.assertEqual(self.box_text("Battery Capacity (mAh)", "1000"), "1000")

    def test_5_alt_e_and_alt_h_open_their_boxes(self):
        self.desktop.run(["xdotool", "mousemove", "1200", "1000"])  # off the window, as keyboard users leave it
        before = session.eventually(self.one_focused)
        for keys, title in (("alt+e", "KVG3310/KVG3320 Equations"), ("alt+h", "Help")):
            self.desktop.keys(keys)
            session.wait_until(lambda: self.window_titled(title), 10, "the box " + title)
            self.desktop.keys("Return")
            session.wait_until(lambda: not self.window_titled(title), 10, "the box %s closed" % title)
            self.assert_focus_on(before[0])  # the focus comes back to where it was

    def test_6_closing_it_as_the_frame_does_ends_it_with_status_0(self):
        # weston places windows at random, so its close button has no fixed
        # place to click; the button sends this request.
        self.desktop.run_on_app_display([session.PYTHON, "-c", DELETE_WINDOW, self.window])
        self.assertEqual(self.app.wait(10), 0)


DELETE_WINDOW = """
import sys
from Xlib import X, display, protocol
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
protocols = d.intern_atom("WM_PROTOCOLS")
event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                     data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
window.send_event(event)
d.flush()
"""


def tree_ready(desktop):
    try:
        return any(n["name"] == "Calculate" for n in desktop.atspi("tree"))
    except Exception:
        return False


def session_by_name(tree, name):
    found = [n for n in tree if n["name"] == name and n["role"] == "text"]
    if not found:
        raise AssertionError("no box named %r" % name)
    return found[0]


class OnWestonWithoutX(unittest.TestCase):
    """weston with no X server for the program: it takes Qt's Wayland platform."""

    @classmethod
    def setUpClass(cls):
        session.require("weston", "Xvfb", "xdotool", "dbus-daemon")
        cls.desktop = session.WestonDesktop().__enter__()
        try:
            cls.requests = os.path.join(cls.desktop.tmp.name, "wayland-requests.txt")
            with open(cls.requests, "w") as log:
                cls.app = cls.desktop.start_calculator(ARGS.program, env={"DISPLAY": "", "WAYLAND_DEBUG": "1"},
                                                       stderr=log)
            session.wait_until(lambda: tree_ready(cls.desktop), 20, "the window's accessibility tree")
        except BaseException:
            cls.desktop.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    def sent(self, request):
        """The arguments of each `request` the program sent, as WAYLAND_DEBUG printed them."""
        with open(self.requests, errors="replace") as f:
            return re.findall(r"-> xdg_(?:toplevel|surface)@\d+\.%s\(([^)]*)\)" % request, f.read())

    def test_1_it_names_its_app_id_and_keeps_its_size(self):
        def check():
            self.assertEqual(self.sent("set_app_id"), ['"%s"' % APP_ID])
            self.assertEqual(set(self.sent("set_min_size")), {"759, 603"})
            self.assertEqual(set(self.sent("set_max_size")), {"759, 603"})
        session.eventually(check)

    def test_2_qt_draws_no_title_bar_of_its_own(self):
        # Qt's title bar, with its minimize and maximize buttons, would make
        # the surface 765 by 636 around the window.
        session.eventually(lambda: self.assertEqual(set(self.sent("set_window_geometry")), {"0, 0, 759, 603"}))

    def test_3_typing_works_at_once_without_a_click(self):
        session.wait_until(lambda: [n["name"] for n in self.desktop.atspi("focused")] == ["Maximum Current (mA)"],
                           10, "the focus in Maximum Current")
        self.desktop.type("100")
        self.desktop.keys("Tab")
        self.desktop.type("1000")
        self.desktop.keys("Tab", "space")
        session.wait_until(lambda: "Sense Resistor (mOhm): 278.53" in
                           [n["name"] for n in self.desktop.atspi("tree")], 10, "the figures of 100 and 1000")
        self.assertIsNone(self.app.poll())


class OnGnome(unittest.TestCase):
    """GNOME Shell 43, headless, as a GNOME user starts the calculator."""

    @classmethod
    def setUpClass(cls):
        session.require("gnome-shell", "Xwayland", "dbus-daemon", "xmessage")
        cls.desktop = session.GnomeDesktop(applications={APP_ID + ".desktop": cls.desktop_entry()}).__enter__()
        try:
            cls.app = cls.desktop.start_calculator(ARGS.program, env={"XDG_CURRENT_DESKTOP": "GNOME"},
                                                   stderr=subprocess.DEVNULL)
            cls.calculator = session.wait_until(lambda: cls.listed(TITLE), 30, "the window in GNOME's list")
        except BaseException:
            cls.desktop.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    @staticmethod
    def desktop_entry():
        """The desktop entry as installed, found by its name alone: no
        StartupWMClass, and the program named by its full path."""
        with open(ARGS.desktop_file) as f:
            entry = f.read()
        entry = re.sub(r"^StartupWMClass=.*\n", "", entry, flags=re.M)
        return re.sub(r"^Exec=.*$", "Exec=" + ARGS.program, entry, flags=re.M)

    @classmethod
    def listed(cls, title):
        found = [w for w in cls.desktop.windows() or [] if w.get("title") == title]
        return found[0] if len(found) == 1 else None

    def has_focus(self, title):
        return bool((self.listed(title) or {}).get("has-focus"))

    def test_1_gnome_lists_it_under_its_app_id(self):
        def check():
            window = self.listed(TITLE)
            self.assertIsNotNone(window, "the window left GNOME's list")
            self.assertFalse(window["is-hidden"])
            self.assertEqual(window["app-id"], APP_ID + ".desktop")
            self.assertEqual(window["client-type"], 1, "not on X11: GNOME draws no frame for it")
            self.assertEqual((window["width"], window["height"]), (759, 640))  # the client and mutter's title bar
        session.eventually(check)

    def test_2_a_covered_window_comes_back_by_alt_tab(self):
        cover = session.spawn(["xmessage", "-geometry", "1100x900+0+0", "covering window"], self.desktop.app_env,
                              stderr=subprocess.DEVNULL)
        self.desktop.procs.append(cover)
        session.wait_until(lambda: self.listed("xmessage"), 20, "the covering window")
        self.desktop.gnome("keys", "Escape")  # out of the overview the shell opens with
        session.wait_until(lambda: self.has_focus("xmessage"), 10, "the covering window focused")
        session.eventually(lambda: self.assertTrue(self.listed(TITLE), "the calculator left GNOME's list once covered"))
        self.desktop.gnome("keys", "alt+Tab")
        try:
            session.wait_until(lambda: self.has_focus(TITLE), 10, "the calculator focused")
        except TimeoutError:
            self.fail("Alt+Tab did not bring the calculator back: %s" % self.desktop.windows())

    def test_3_alt_f4_ends_it_with_status_0(self):
        session.eventually(lambda: self.assertTrue(self.has_focus(TITLE)))
        self.desktop.gnome("keys", "alt+F4")
        self.assertEqual(self.app.wait(10), 0)
        session.eventually(lambda: self.assertIsNone(self.listed(TITLE)))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--desktop", required=True, choices=["weston", "weston-wayland", "gnome"])
    parser.add_argument("--program", required=True)
    parser.add_argument("--desktop-file")
    parser.add_argument("--timeout", type=int, default=240)
    ARGS, rest = parser.parse_known_args()
    signal.signal(signal.SIGALRM, lambda *_: sys.exit("compositor test timed out"))
    signal.alarm(ARGS.timeout)
    test = {"weston": OnWeston, "weston-wayland": OnWestonWithoutX, "gnome": OnGnome}[ARGS.desktop]
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(test)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
