"""Runs Orca as /usr/bin/orca does, but with no speech server: what it would
say still goes to its debug file as SPEECH OUTPUT lines, written out at once.
It also ignores other users' Orcas, which live on other buses."""

import sys

LAUNCHER = "/usr/bin/orca"
launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER}
with open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), launcher)
launcher["otherOrcas"] = lambda: []

from orca import debug, speech  # noqa: E402  (after the launcher set sys.path)

speech.init = lambda: None
_println = debug.println


def println(*args, **kwargs):
    _println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.exit(launcher["main"]())
