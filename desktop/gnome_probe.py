"""One request to the GNOME Shell of this session bus, printed as JSON.

    gnome_probe.py windows           the app windows GNOME lists (Alt+Tab, the overview)
    gnome_probe.py keys KEY...       key presses through mutter's remote desktop,
                                     "alt+Tab" holding Alt over Tab
    gnome_probe.py screenshot FILE   the whole screen as a PNG

The shell answers the first and the last only to callers that own a name of
its allow list, so this process takes those names first.
"""

import json
import sys
import time

from gi.repository import Gio, GLib

ALLOWED_NAMES = ("org.freedesktop.impl.portal.desktop.gtk", "org.gnome.Screenshot")
KEYSYMS = {"alt": 0xffe9, "shift": 0xffe1, "ctrl": 0xffe3, "super": 0xffeb, "Tab": 0xff09,
           "Return": 0xff0d, "Escape": 0xff1b, "Up": 0xff52, "F4": 0xffc1, "F10": 0xffc7}


def bus():
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for name in ALLOWED_NAMES:
        connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "RequestName", GLib.Variant("(su)", (name, 4)), None, 0, -1, None)
    return connection


def call(connection, dest, path, interface, method, args=None, reply=None):
    return connection.call_sync(dest, path, interface, method, args,
                                GLib.VariantType(reply) if reply else None, 0, 10000, None).unpack()


def windows(connection):
    (found,) = call(connection, "org.gnome.Shell", "/org/gnome/Shell/Introspect", "org.gnome.Shell.Introspect",
                    "GetWindows", reply="(a{ta{sv}})")
    return [dict(props, id=str(window_id)) for window_id, props in found.items()]


def keysym(name):
    return KEYSYMS[name] if name in KEYSYMS else ord(name)


def keys(connection, combos):
    (session,) = call(connection, "org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                      "org.gnome.Mutter.RemoteDesktop", "CreateSession", reply="(o)")
    press = lambda sym, down: call(connection, "org.gnome.Mutter.RemoteDesktop", session,  # noqa: E731
                                   "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeysym",
                                   GLib.Variant("(ub)", (sym, down)))
    call(connection, "org.gnome.Mutter.RemoteDesktop", session, "org.gnome.Mutter.RemoteDesktop.Session", "Start")
    # The virtual keyboard appears with its first event; this one changes nothing.
    press(KEYSYMS["shift"], True)
    press(KEYSYMS["shift"], False)
    time.sleep(0.3)
    for combo in combos:
        held = [keysym(k) for k in combo.split("+")]
        for sym in held:
            press(sym, True)
            time.sleep(0.08)
        for sym in reversed(held):
            press(sym, False)
            time.sleep(0.08)
        time.sleep(0.3)
    call(connection, "org.gnome.Mutter.RemoteDesktop", session, "org.gnome.Mutter.RemoteDesktop.Session", "Stop")
    return len(combos)


def screenshot(connection, file):
    (done, written) = call(connection, "org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                           "org.gnome.Shell.Screenshot", "Screenshot", GLib.Variant("(bbs)", (False, False, file)),
                           reply="(bs)")
    return {"done": done, "file": written}


def main():
    connection = bus()
    command, args = sys.argv[1], sys.argv[2:]
    if command == "windows":
        out = windows(connection)
    elif command == "keys":
        out = keys(connection, args)
    elif command == "screenshot":
        out = screenshot(connection, args[0])
    else:
        raise SystemExit("unknown command " + command)
    json.dump(out, sys.stdout)


main()
