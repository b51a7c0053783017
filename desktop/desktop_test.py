"""The calculator on a real desktop: a window manager, the accessibility bus
and a screen reader, driven by real X input as a keyboard user drives it.

    desktop_test.py --wm openbox|xfwm4 --program path/to/kvgcalc --record-facts path/to/kvg_record_facts
"""

import argparse
import json
import os
import re
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session  # noqa: E402

TITLE = session.TITLE
# What the window announces after 100 mA and 1000 mAh: the record's words, set in main().
FIGURES_100_1000 = None
WARNING_0_0 = ("A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. "
               "Enter a current other than 0.")
ARGS = None


def by_name(tree, name, role=None):
    found = [n for n in tree if n["name"] == name and (role is None or n["role"] == role)]
    if not found:
        near = [n["name"][:80] for n in tree if n["role"] == (role or n["role"]) and n["name"][:6] == name[:6]]
        raise AssertionError("nothing named %r (%s) in the tree; there are %s" % (name[:80], role, near))
    return found[0]


class OnADesktop(unittest.TestCase):
    """One window manager; the steps run in order on one running program."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = session.Desktop(ARGS.wm).__enter__()
        try:
            cls.reader = session.ScreenReader(cls.desktop)
            cls.app = cls.desktop.start_calculator(ARGS.program, stderr=subprocess.DEVNULL)
            cls.window = session.wait_until(cls.main_window, 20, "the window")
            session.wait_until(cls.tree_ready, 20, "the window's accessibility tree")
        except BaseException:
            cls.desktop.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    @classmethod
    def main_window(cls):
        ids = cls.windows_titled(TITLE)
        return ids[0] if len(ids) == 1 else None

    @classmethod
    def windows_titled(cls, title):
        out = cls.desktop.run(["wmctrl", "-l"], check=False).stdout
        return [line.split()[0] for line in out.splitlines() if line.split(None, 3)[3:] == [title]]

    @classmethod
    def tree_ready(cls):
        try:
            return any(n["name"] == "Calculate" for n in cls.desktop.atspi("tree"))
        except Exception:
            return False

    def active_window(self):
        out = self.desktop.run(["xdotool", "getactivewindow"], check=False).stdout.strip()
        return int(out) if out else None

    def focused(self):
        found = self.desktop.atspi("focused")
        return found[0] if found else None

    # Keys are sent at once and handled later: each check waits for what it expects.
    def assert_focus_on(self, name):
        try:
            session.wait_until(lambda: (self.focused() or {}).get("name") == name, 10, "the focus on " + name)
        except TimeoutError:
            self.fail("the focus is on %r, not on %r" % ((self.focused() or {}).get("name"), name))

    def assert_active(self):
        try:
            session.wait_until(lambda: self.active_window() == int(self.window, 16), 10, "the window active")
        except TimeoutError:
            self.fail("the active window is %r, not the calculator's %s" % (self.active_window(), self.window))

    def box_text(self, name, expected):
        """The text of a box, once it reads `expected` (or whatever it reads after 10 s)."""
        read = lambda: by_name(self.desktop.atspi("tree"), name, "text")["text"]  # noqa: E731
        try:
            return session.wait_until(lambda: read() == expected and expected, 10, name)
        except TimeoutError:
            return read()

    def say_after(self, keys, expect, timeout=20):
        """Sends keys; returns what the screen reader said after them, once
        it has said something containing `expect`."""
        mark = self.reader.mark()
        self.desktop.keys(*keys.split())
        return self.reader.spoken_since(mark, until=lambda said: any(expect in s for s in said), timeout=timeout)

    def wait_for_box(self, title, count=1):
        return session.wait_until(lambda: len(self.windows_titled(title)) == count, 10, "the box " + title)

    def xprop(self, *props):
        return self.desktop.run(["xprop", "-id", self.window, *props]).stdout

    def test_1_typing_works_at_once_without_a_click(self):
        self.assert_active()
        self.desktop.type("100")
        self.desktop.keys("Tab")
        self.desktop.type("1000")
        self.assertEqual(self.box_text("Maximum Current (mA)", "100"), "100")
        self.assertEqual(self.box_text("Battery Capacity (mAh)", "1000"), "1000")

    def test_2_before_any_sizing_nothing_claims_a_result(self):
        def check():
            tree = self.desktop.atspi("tree")
            bar = by_name(tree, "Battery capacity bar")
            self.assertEqual(bar["description"], "No battery sized yet")
            self.assertEqual(bar["actions"], [])  # a meter, not a slider
            self.assertFalse(bar["value"])
            self.assertEqual(by_name(tree, "Prescaler selection chart")["description"], "No prescaler chosen yet")
        session.eventually(check)

    def test_3_space_on_calculate_gives_the_figures_and_says_them_once(self):
        self.desktop.keys("Tab")
        self.assert_focus_on("Calculate")
        heard = self.desktop.listen()
        said = self.say_after("space", "Sense Resistor")
        events = heard(until=lambda events: any(e.get("name") == FIGURES_100_1000 for e in events))
        self.assertTrue(FIGURES_100_1000.startswith("Sense Resistor (mOhm): 278.53, Pre-Scaler M: 128, "
                                                    "Charge LSB (uAh): 15.259, Actual Full Scale ACR (mAh): 999.99, "))
        self.assertTrue(FIGURES_100_1000.endswith(", Battery Capacity (mAh): 1000, Battery fills the whole register"))
        self.assertEqual([s for s in said if "Sense Resistor" in s], ["notification " + FIGURES_100_1000 + "."])

        def check():
            tree = self.desktop.atspi("tree")
            for caption in ("Sense Resistor (mOhm): 278.53", "Pre-Scaler M: 128", "Charge LSB (uAh): 15.259",
                            "Actual Full Scale ACR (mAh): 999.99", "Battery Capacity (mAh): 1000"):
                self.assertIn("showing", by_name(tree, caption, "label")["states"])
            self.assertEqual(by_name(tree, "Battery capacity bar")["description"], "Battery fills the whole register")
            self.assertEqual(by_name(tree, "Prescaler selection chart")["description"],
                             "Arrow at M=128, right of the 5.5 h boundary")
        session.eventually(check)

        renames = [e for e in events if e["type"] == "object:property-change:accessible-name"]
        self.assertIn(FIGURES_100_1000, [e["name"] for e in renames], "the click's renames went unheard")
        self.assertEqual([e for e in renames if not e.get("showing")], [], "hidden controls renamed")
        names = [e["name"] for e in renames]
        self.assertEqual(len(names), len(set(names)), "a caption renamed twice in one click: %s" % names)

        # The same figures again are said again.
        said = self.say_after("space", "Sense Resistor")
        self.assertEqual([s for s in said if "Sense Resistor" in s], ["notification " + FIGURES_100_1000 + "."])

    def test_4_a_failed_sizing_warns_and_gives_the_focus_back(self):
        self.desktop.keys("shift+Tab", "shift+Tab", "ctrl+a")
        self.desktop.type("0.0")
        self.desktop.keys("Tab", "Tab")
        said = self.say_after("space", "OK push button")
        self.wait_for_box(TITLE, 2)
        self.assertIn(WARNING_0_0, said)
        self.assertTrue(any(s.startswith("alert " + TITLE) for s in said), said)
        self.assertFalse([s for s in said if s.startswith("notification")], "nothing new to announce")
        session.eventually(lambda: self.assertTrue(any(n["name"] == "Warning" for n in self.desktop.atspi("tree")),
                                                   "the warning icon has no name"))

        said = self.say_after("Return", "Calculate push button")
        self.wait_for_box(TITLE, 1)
        self.assert_active()
        self.assert_focus_on("Calculate")
        self.assertIn("Calculate push button.", said)
        # The next key is not lost: it moves on from Calculate.
        self.desktop.keys("Tab")
        self.assert_focus_on("Maximum Current (mA)")

    def test_5_alt_e_and_alt_h_open_their_boxes(self):
        for keys, title, first_line in (("alt+e", "KVG3310/KVG3320 Equations", "R_SENSE = 50mV / I_MAX"),
                                        ("alt+h", "Help", "Orvantis Corporation")):
            said = self.say_after(keys, first_line)
            self.wait_for_box(title)
            self.assertTrue(any(first_line in s for s in said), said)
            self.desktop.keys("Return")
            self.wait_for_box(title, 0)
            self.assert_active()
            self.assert_focus_on("Maximum Current (mA)")

    def test_6_a_pasted_megabyte_is_cut_to_the_box_limit_and_shown_as_cut(self):
        self.desktop.keys("ctrl+a")
        self.desktop.type("100")
        self.desktop.keys("Tab", "ctrl+a")
        pasted = "1000." + "0123456789" * ((1 << 20) // 10)
        self.desktop.copy(pasted)
        self.desktop.keys("ctrl+v", "Tab")
        # The screen reader first works through the megabyte the box was told of.
        said = self.say_after("space", "Sense Resistor", timeout=90)
        kept = self.box_text("Battery Capacity (mAh)", pasted[:32767])
        self.assertEqual(kept, pasted[:32767])

        def check():
            tree = self.desktop.atspi("tree")
            # The caption shows the box's text, and the figures are those of that text.
            by_name(tree, "Battery Capacity (mAh): " + kept, "label")
            by_name(tree, "Sense Resistor (mOhm): 278.52", "label")  # as kvgsize sizes 100 mA and the kept text
            by_name(tree, "Actual Full Scale ACR (mAh): 1000.03", "label")
        session.eventually(check)
        announced = [s for s in said if "Sense Resistor" in s]
        self.assertEqual(len(announced), 1)
        self.assertLess(len(announced[0]), 400, "the cut caption is said as far as it is shown")
        self.assertIn("Battery Capacity (mAh): 1000.0123", announced[0])

    def test_7_the_window_cannot_be_resized_or_maximized(self):
        def geometry():
            out = self.desktop.run(["xdotool", "getwindowgeometry", self.window]).stdout
            return re.search(r"Geometry: (\d+x\d+)", out).group(1)

        before = geometry()
        self.desktop.run(["wmctrl", "-i", "-r", self.window, "-b", "add,maximized_vert,maximized_horz"])
        self.desktop.run(["xdotool", "windowsize", self.window, "1200", "1000"])
        # Whenever the window manager acts on them, nothing changes.
        seen = session.watch(lambda: (geometry(), "MAXIMIZED" in self.xprop("_NET_WM_STATE")), 2)
        self.assertEqual(seen, [(before, False)])

        def check():
            allowed = self.xprop("_NET_WM_ALLOWED_ACTIONS")
            for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
                self.assertNotIn(action, allowed)
            hints = self.xprop("WM_NORMAL_HINTS")
            minimum = re.search(r"minimum size: (\d+) by (\d+)", hints).groups()
            self.assertEqual(minimum, re.search(r"maximum size: (\d+) by (\d+)", hints).groups())
        session.eventually(check)

    def test_8_a_covered_window_comes_back_by_alt_tab(self):
        # Both window managers leave a window that skips the task bar out of
        # Alt+Tab, so with no desktop named the calculator does not ask to.
        def check():
            self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", self.xprop("_NET_WM_STATE"))
            icons = re.findall(r"Icon \((\d+) x (\d+)\)", self.xprop("_NET_WM_ICON"))
            self.assertEqual(sorted({int(w) for w, h in icons if w == h}), [16, 32, 64])
        session.eventually(check)
        cover = session.spawn(["xmessage", "-geometry", "1100x900+0+0", "covering window"], self.desktop.env,
                              stderr=subprocess.DEVNULL)
        self.desktop.procs.append(cover)
        session.wait_until(lambda: self.windows_titled("xmessage"), 10, "the covering window")
        session.wait_until(lambda: self.active_window() != int(self.window, 16), 10, "the covering window active")
        self.desktop.keys("alt+Tab")
        self.assert_active()
        self.assert_focus_on("Calculate")  # where the last step left it
        cover.kill()

    def test_9_closing_from_the_window_manager_ends_it_with_status_0(self):
        self.desktop.run(["wmctrl", "-i", "-c", self.window])
        self.assertEqual(self.app.wait(10), 0)


def record(*command):
    """The record kvg_record_facts writes for one command, as the window draws it."""
    out = subprocess.run([ARGS.record_facts, *command], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def main():
    global ARGS, FIGURES_100_1000
    parser = argparse.ArgumentParser()
    parser.add_argument("--wm", required=True, choices=["openbox", "xfwm4"])
    parser.add_argument("--program", required=True)
    parser.add_argument("--record-facts", required=True)
    parser.add_argument("--timeout", type=int, default=240)
    ARGS, rest = parser.parse_known_args()
    FIGURES_100_1000 = record("ideal", "100", "1000")["announcement"]
    # A watchdog: whatever hangs, the session's processes go with this one.
    signal.signal(signal.SIGALRM, lambda *_: sys.exit("desktop test timed out"))
    signal.alarm(ARGS.timeout)
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
