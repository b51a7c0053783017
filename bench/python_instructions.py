#!/usr/bin/python3
"""Instructions per sizing of kvgcalc, which the machine's load does not move.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_instructions.py [--max-ideal N] [--max-row N]

Runs itself under valgrind's callgrind twice per figure, with a few and
with many sizings, and prints the difference per sizing: one ideal() call
from Python, and one row of ideal_many over float64 arrays (without NumPy,
one row of a list). With a limit, exits 1 when a figure is above it.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

FEW, MANY = 1_000, 21_000


def child(kind, count):
    """Sizes `count` of the MANY inputs, which are made whatever the count."""
    import kvgcalc
    if kind == "ideal":
        currents = [100 + i % 977 for i in range(MANY)][:count]
        ideal = kvgcalc.ideal
        for current in currents:
            ideal(current, 1000)
    else:
        try:
            import numpy
        except ImportError:
            numpy = None
        currents = [10 ** (i % 4000 / 1000) for i in range(MANY)]
        capacities = [10 ** (1 + i % 3999 / 1000) for i in range(MANY)]
        if numpy is not None:
            currents, capacities = numpy.array(currents), numpy.array(capacities)
        kvgcalc.ideal_many(currents[:count], capacities[:count])


def instructions(kind, count):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "cg.out")
        done = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                               sys.executable, __file__, "--child", kind, str(count)],
                              capture_output=True, text=True, check=True)
        return int(re.search(r"Collected : (\d+)", done.stderr).group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--child", nargs=2)
    parser.add_argument("--max-ideal", type=int)
    parser.add_argument("--max-row", type=int)
    args = parser.parse_args()
    if args.child:
        child(args.child[0], int(args.child[1]))
        return 0
    over = False
    for kind, limit in (("ideal", args.max_ideal), ("row", args.max_row)):
        per = (instructions(kind, MANY) - instructions(kind, FEW)) / (MANY - FEW)
        print(f"{'one ideal() call' if kind == 'ideal' else 'one ideal_many row'}: {per:.0f} instructions"
              + (f" (limit {limit})" if limit else ""))
        over |= bool(limit) and per > limit
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
