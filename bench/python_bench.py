#!/usr/bin/python3
"""kvgcalc's speed from Python, on one core.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py [ROWS] [RUNS]

Prints the best of RUNS for one ideal() call (numbers and texts), one parts()
call and ideal_many over ROWS rows of NumPy float64 arrays and of lists.
"""

import os
import sys
import timeit

import kvgcalc

rows = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
# One core, the first the process may use: ideal_many must not lean on more.
os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})


def per_call(statement, number):
    best = min(timeit.repeat(statement, globals={"kvgcalc": kvgcalc}, number=number, repeat=runs))
    return best / number


print(f"ideal(100, 1000):          {per_call('kvgcalc.ideal(100, 1000)', 100_000) * 1e6:.3f} us")
print(f"ideal(278.5, 1234.5):      {per_call('kvgcalc.ideal(278.5, 1234.5)', 100_000) * 1e6:.3f} us")
text_call = "kvgcalc.ideal('100', '1000')"
print(f"ideal('100', '1000'):      {per_call(text_call, 100_000) * 1e6:.3f} us")
print(f"parts(100, 1000):          {per_call('kvgcalc.parts(100, 1000)', 2_000) * 1e6:.3f} us")

try:
    import numpy
except ImportError:
    numpy = None
if numpy is not None:
    rng = numpy.random.default_rng(1)
    currents = 10 ** rng.uniform(0, 4, rows)
    capacities = 10 ** rng.uniform(1, 5, rows)
    best = min(timeit.repeat(lambda: kvgcalc.ideal_many(currents, capacities), number=1, repeat=runs))
    print(f"ideal_many, {rows} float64 rows: {best * 1e3:.1f} ms, {rows / best / 1e6:.2f} M sizings/s")
    lists = (currents.tolist(), capacities.tolist())
    best = min(timeit.repeat(lambda: kvgcalc.ideal_many(*lists), number=1, repeat=runs))
    print(f"ideal_many, {rows} rows of lists: {best * 1e3:.1f} ms, {rows / best / 1e6:.2f} M sizings/s")
