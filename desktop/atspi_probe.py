"""One query of the accessibility tree of the running kvgcalc, printed as
JSON; run in a process of its own so that each desktop gets a fresh bus."""

import json
import sys
import time

import pyatspi


def app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for a in desktop:
            if a is not None and a.name == "kvgcalc":
                return a
        time.sleep(0.1)
    raise SystemExit("kvgcalc is not on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    entry = {"name": node.name, "role": node.getRoleName(), "description": node.description,
             "states": sorted(pyatspi.stateToString(s) for s in node.getState().getStates())}
    try:
        entry["id"] = node.accessibleId
    except Exception:
        entry["id"] = ""
    try:
        action = node.queryAction()
        entry["actions"] = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        entry["actions"] = []
    try:
        node.queryValue()
        entry["value"] = True
    except NotImplementedError:
        entry["value"] = False
    try:
        text = node.queryText()
        entry["text"] = text.getText(0, -1)
    except NotImplementedError:
        pass
    return entry


def listen(seconds):
    """Prints one line "ready", then each event of kvgcalc as a line of JSON
    as it comes, until its input closes or `seconds` pass."""
    from gi.repository import GLib

    def hear(event):
        try:
            if event.host_application.name != "kvgcalc":
                return
            source = event.source
            heard = {"type": event.type, "name": source.name, "role": source.getRoleName(),
                     "showing": source.getState().contains(pyatspi.STATE_SHOWING)}
        except Exception as error:  # a source gone meanwhile
            heard = {"type": event.type, "error": str(error)}
        print(json.dumps(heard), flush=True)

    app()
    kinds = ["object:property-change:accessible-name", "object:property-change:accessible-description",
             "object:text-changed", "object:state-changed:showing"]
    pyatspi.Registry.registerEventListener(hear, *kinds)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.io_add_watch(sys.stdin.fileno(), GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP,
                      lambda *_: pyatspi.Registry.stop())
    GLib.timeout_add(300, lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()


def main():
    command = sys.argv[1]
    if command == "listen":
        return listen(float(sys.argv[2]))
    if command == "tree":
        out = [dict(describe(n), depth=d) for n, d in walk(app())]
    elif command == "focused":
        out = [describe(n) for n, _ in walk(app()) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    else:
        raise SystemExit("unknown command " + command)
    json.dump(out, sys.stdout)


main()
