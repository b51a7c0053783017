"""How long the window stops answering when a large text is pasted into a box.

    /usr/bin/python3 desktop/paste_stall.py --program build/window/kvgcalc [--mb 1 3 10]

For each size, on a fresh private desktop (openbox, accessibility bus on):
types 100 into the current box, pastes N MB of digits into the capacity box
with ctrl+v (the clipboard held by xclip), keeps the focus there for a few
seconds, then presses Calculate. Meanwhile it pings the window with
_NET_WM_PING, which the toolkit answers from its event loop, one ping at a
time: the longest wait for an answer is the longest stall. Memory is the
program's VmHWM (peak) and VmRSS at the end, from /proc.
"""

import argparse
import os
import sys
import threading
import time

from Xlib import X, display
from Xlib.protocol import event

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session  # noqa: E402

TITLE = session.TITLE


class Pinger(threading.Thread):
    def __init__(self, display_name, window_id):
        super().__init__(daemon=True)
        self.d = display.Display(display_name)
        self.root = self.d.screen().root
        # The toolkit answers to the root window, to those listening for its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.window = self.d.create_resource_object("window", window_id)
        self.protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.ping = self.d.intern_atom("_NET_WM_PING")
        self.waits = []  # (when sent, on the monotonic clock; wait in seconds)
        self.stop = False
        self.pending_since = None  # a ping not answered yet

    def run(self):
        stamp = 1
        while not self.stop:
            sent = self.pending_since = time.monotonic()
            message = event.ClientMessage(window=self.window, client_type=self.protocols,
                                          data=(32, [self.ping, stamp, self.window.id, 0, 0]))
            self.window.send_event(message, event_mask=X.NoEventMask)
            self.d.flush()
            while True:
                answer = self.d.next_event()
                if answer.type == X.ClientMessage and answer.client_type == self.protocols:
                    data = answer.data[1]
                    if data[0] == self.ping and data[1] == stamp:
                        break
            self.waits.append((sent, time.monotonic() - sent))
            self.pending_since = None
            stamp += 1
            time.sleep(0.01)

    def longest(self, since, until):
        inside = [w for t, w in self.waits if since <= t <= until]
        if self.pending_since is not None and self.pending_since <= until:
            inside.append(until - max(self.pending_since, since))
        return max(inside) if inside else float("nan")


def memory_kb(pid):
    fields = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return int(fields["VmHWM"].split()[0]), int(fields["VmRSS"].split()[0])


def focused(desktop):
    try:
        return [n["name"] for n in desktop.atspi("focused")]
    except Exception:  # not on the accessibility bus yet
        return None


def measure(program, megabytes, screen_reader):
    with session.Desktop("openbox") as d:
        if screen_reader:
            session.ScreenReader(d)
        app = d.start_calculator(program)
        wid = session.wait_until(lambda: d.run(["xdotool", "search", "--name", "^%s$" % TITLE],
                                               check=False).stdout.split(), 20, "the window")[0]
        # The same start for a build that does not take the focus by itself.
        d.run(["xdotool", "windowactivate", "--sync", wid], check=False)
        session.wait_until(lambda: focused(d) == ["Maximum Current (mA)"], 15, "the focus in Maximum Current")
        d.type("100")
        d.keys("Tab")
        d.copy("1000." + "0123456789" * (megabytes * (1 << 20) // 10))
        pinger = Pinger(d.env["DISPLAY"], int(wid))
        pinger.start()
        time.sleep(1)
        pasted = time.monotonic()
        d.keys("ctrl+v")
        time.sleep(6)  # the box keeps the focus, its cursor blinking
        calculated = time.monotonic()
        d.keys("Tab", "space")
        time.sleep(4)
        end = time.monotonic()
        pinger.stop = True
        peak, rss = memory_kb(app.pid)
        return (pinger.longest(pasted, pasted + 1.5), pinger.longest(pasted + 1.5, calculated),
                pinger.longest(calculated, end), peak, rss)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--mb", type=int, nargs="+", default=[1, 3, 10])
    parser.add_argument("--screen-reader", action="store_true", help="with Orca running, as a reader's user has it")
    args = parser.parse_args()
    print("| Paste | Longest stall: paste | while the box has focus | Calculate | Peak memory | Memory after |")
    print("|---|---|---|---|---|---|")
    for mb in args.mb:
        paste, focused, calculate, peak, rss = measure(args.program, mb, args.screen_reader)
        print("| %d MB | %.3f s | %.3f s | %.3f s | %d MB | %d MB |" % (mb, paste, focused, calculate,
                                                                     peak // 1024, rss // 1024))


if __name__ == "__main__":
    main()
