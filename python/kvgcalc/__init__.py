"""Exact sizing of a coulomb-counter gas gauge's sense resistor and prescaler.

The same core as the kvgcalc window, the web page and kvgsize: every figure
is the one they show. An argument is a str, read as the window reads a box's
text ("100", "12.5mA"), or an int or float, read as its shortest round-trip
text, so ideal(100, 1000) == ideal("100", "1000").

    >>> import kvgcalc
    >>> r = kvgcalc.ideal(100, 1000)
    >>> r.SenseResistor, r.PreScalerText, r.FullScaleAcr
    (278.53, '128', 999.99)
"""

import copy as _copy
import inspect as _inspect
import json as _json
import os as _os

from kvgcalc import _core
from kvgcalc._core import (
    AdjustedResult,
    IdealResult,
    SizingError,
)

__all__ = [
    "ideal", "adjusted", "parts", "ideal_many", "SizingError",
    "IdealResult", "AdjustedResult", "PartsResult", "Candidate", "Accuracy", "Fault", "SERIES", "PRESCALERS",
]

#: The preferred-value series parts() can be limited to.
SERIES = tuple(_core.series_names())
#: The prescaler list's texts, the M that adjusted() takes.
PRESCALERS = _core.PRESCALERS


def ideal(current, capacity):
    """The ideal sizing for a maximum current (mA) and a battery capacity (mAh).

    Gives an IdealResult: the sense resistor (mOhm) from the current and the
    one to fit, the ideal and the chosen prescaler M, the chart's marker slot,
    the charge LSB (uAh), the full-scale ACR (mAh) and the share of the
    register the capacity fills (%), each rounded as the window shows it.

        >>> kvgcalc.ideal(100, 1000)
        IdealResult(ResistorFromCurrent=500.0, SenseResistor=278.53, ResistorRecomputed=True,
                    IdealPreScaler=229.78, PreScalerText='128', PreScaler=128.0, MarkerSlot=8,
                    ChargeLsb=15.259, FullScaleAcr=999.99, CapacityShare=100.0)

    Raises ValueError for an input the window stops at ("" or "0"), TypeError
    for an argument that is neither a str nor a number, and SizingError when a
    formula fails, with the window's warning; where only the capacity share
    is missing, the error's .result holds the other figures.
    """
    return _core.ideal(current, capacity)


def adjusted(resistor, m):
    """The gauge with a chosen sense resistor (mOhm) and prescaler M.

    M is one of kvgcalc.PRESCALERS, as an int or a str. Gives an
    AdjustedResult: the largest current it measures (mA), the charge LSB
    (uAh) and the full-scale ACR (mAh).

        >>> kvgcalc.adjusted(500, 128)
        AdjustedResult(MaxCurrent=100.0, ChargeLsb=8.5, FullScaleAcr=557.06)

    Raises ValueError for a resistor of "" or "0" or an M not on the list,
    TypeError for an argument of the wrong type, and SizingError when a
    formula fails.
    """
    return _core.adjusted(resistor, m)


def _default(text):
    """The core's default text as the number it reads as, for the signature."""
    if text == "":
        return None
    try:
        return int(text)
    except ValueError:
        return float(text)


def _stock(value):
    if isinstance(value, _os.PathLike):
        with open(value, encoding="utf-8") as file:
            return file.read()
    return value


class _Record:
    """An immutable record read from kvgsize's JSON object: its keys are the attributes."""

    __slots__ = ("_raw", "_values")
    _nested = {}

    def __init__(self, raw):
        values = {}
        for key, value in raw.items():
            kind = self._nested.get(key)
            if isinstance(value, list):
                value = tuple(kind(v) if kind else v for v in value)
            elif isinstance(value, dict) and kind:
                value = kind(value)
            values[key] = value
        object.__setattr__(self, "_raw", raw)
        object.__setattr__(self, "_values", values)

    @property
    def _fields(self):
        return tuple(self._values)

    def __getattr__(self, name):
        try:
            return object.__getattribute__(self, "_values")[name]
        except KeyError:
            raise AttributeError(f"{type(self).__name__} has no field {name!r}") from None

    def __setattr__(self, name, value):
        raise AttributeError(f"{type(self).__name__} is immutable")

    def __dir__(self):
        return [*self._values, "as_dict"]

    def as_dict(self):
        """The record as kvgsize's --json object: the same keys, the same values."""
        return _copy.deepcopy(self._raw)

    def __eq__(self, other):
        if type(other) is not type(self):
            return NotImplemented
        return self._raw == other._raw

    __hash__ = None

    def __repr__(self):
        fields = ", ".join(f"{key}={value!r}" for key, value in self._values.items())
        return f"{type(self).__name__}({fields})"


class Accuracy(_Record):
    """The sense resistor's share of the charge error: Tolerance (%), Tcr (ppm/C), Drift, WorstCase and
    Rss (%), ChargeError (mAh)."""

    __slots__ = ()


class Candidate(_Record):
    """One real resistor beside the ideal one, re-sized for it, with its own budget and verdict: Series,
    Side, Part, Resistor (mOhm), PreScaler, MaxCurrent (mA), ChargeLsb (uAh), FullScaleAcr (mAh),
    CapacityShare, Deviation, CurrentMargin and RegisterMargin (%), Power and PeakPower (mW), SenseVoltage
    (mV), Rating (W), Tolerance, Tcr, Drift, WorstCase, Rss, ChargeError, Recommended, Fits and Breaks."""

    __slots__ = ()


class Fault(_Record):
    """An option at fault: Input (its key), Text (as given) and Message."""

    __slots__ = ()


class PartsResult(_Record):
    """Real parts for an ideal sizing: IdealResistor and IdealExact (mOhm), Candidates (a tuple of
    Candidate), Accuracy (the budget at the options' tolerance and TCR), Faults, Notes and the
    Recommendation, one sentence naming the part to buy."""

    __slots__ = ()
    _nested = {"Candidates": Candidate, "Accuracy": Accuracy, "Faults": Fault}


def parts(current, capacity, **options):
    # Every figure a float, as ideal() and adjusted() give them.
    return PartsResult(_json.loads(_core.parts(current, capacity, {
        key: _stock(value) if key == "stock" else value for key, value in options.items()}), parse_int=float))


def _parts_signature(inputs):
    """The options in the window's order, tmin and tmax as temperature, series before stock."""
    P = _inspect.Parameter
    params = [P("current", P.POSITIONAL_OR_KEYWORD), P("capacity", P.POSITIONAL_OR_KEYWORD)]
    starts = {key: _default(start) for key, start, _ in inputs}
    for key in starts:
        if key == "tmax":
            continue
        default = starts[key]
        if key == "tmin":
            key, default = "temperature", (starts["tmin"], starts["tmax"])
        if key == "stock":
            params.append(P("series", P.KEYWORD_ONLY, default=None))
        params.append(P(key, P.KEYWORD_ONLY, default=default))
    return _inspect.Signature(params)


_inputs = _core.parts_inputs()
parts.__signature__ = _parts_signature(_inputs)
parts.__doc__ = f"""The real resistors nearest the ideal sense resistor, below and above it, in
each preferred-value series (or one: series="E96") and in a stock list, each
with the gauge re-sized for it, and the accuracy budget: a PartsResult.

  current, capacity  the maximum current (mA) and battery capacity (mAh)
""" + "".join(f"  {key:<17}  {caption.rstrip(':')}\n" for key, _, caption in _inputs if key not in ("tmin", "tmax", "stock")) + f"""\
  temperature        (lowest, highest) temperature in C; the drift is taken from 25 C
                     (tmin= and tmax= set one each)
  series             one of {", ".join(SERIES)}, or None for all four
  stock              values in mOhm: a list, a text as the Stock box reads it
                     ("250, 270, 300"), or a path (os.PathLike, such as pathlib.Path)
                     to a file of such a text or of a parts library (CSV)

Each option takes a str or a number as ideal() does; None keeps its default.

    >>> p = kvgcalc.parts(100, 1000, series="E24")
    >>> p.IdealResistor, [(c.Side, c.Resistor, c.Fits) for c in p.Candidates]
    (278.53, [('below', 270.0, True), ('above', 300.0, False)])

Raises ValueError for a bad option (its message names it), TypeError for an
argument of the wrong type or an unknown option, SizingError when the sizing fails.
"""


def ideal_many(currents, capacities):
    """Many ideal sizings at once, as a dict of columns.

    Sizes many rows: currents (mA) and capacities (mAh) are sequences
    of equal length, or NumPy arrays, or one value for every row. The loop
    runs in C++ without the GIL.

    Gives a dict in IdealResult's key order, then "error". With NumPy each
    figure's column is a float64 array (MarkerSlot and ResistorRecomputed as
    numbers too), else a list of floats; PreScalerText and error are lists.
    A failing row has NaN in its figures (None as its PreScalerText) and its
    reason in error, the message ideal() would raise; a row without a capacity
    share keeps its other figures. No row raises.

        >>> cols = kvgcalc.ideal_many([100, 1000, 0], [1000, 40, 1000])
        >>> list(cols["SenseResistor"]), cols["error"]
        ([278.53, 50.0, nan], [None, None, 'current is 0; enter a maximum current other than 0'])
    """
    numpy = _numpy()
    return _core.ideal_many(currents, capacities, numpy)


def _numpy():
    try:
        import numpy
    except ImportError:
        return None
    return numpy
