"""kvgcalc against kvgsize, the built program, field by field as text.

KVGSIZE names the program and KVG_CHART_ROWS the program that writes the
chart's rows as JSON (CTest sets both); PYTHONPATH finds the module.
"""

import doctest
import json
import math
import os
import pathlib
import random
import subprocess
from decimal import Decimal

import pytest

import kvgcalc

KVGSIZE = os.environ.get("KVGSIZE", "")
needs_kvgsize = pytest.mark.skipif(not KVGSIZE, reason="KVGSIZE names no kvgsize to compare with")


def run_kvgsize(*args):
    done = subprocess.run([KVGSIZE, *args], capture_output=True, text=True, timeout=30)
    return done.returncode, done.stdout, done.stderr


def tokens(text):
    """kvgsize's JSON with every number kept as the text it wrote."""
    return json.loads(text, parse_float=str, parse_int=str)


def same_as_text(ours, theirs):
    """One field: kvgsize's token and our value are the same decimal, word or null."""
    if isinstance(ours, dict):
        assert sorted(ours) == sorted(theirs)
        for key in ours:
            same_as_text(ours[key], theirs[key])
    elif isinstance(ours, list):
        assert len(ours) == len(theirs)
        for a, b in zip(ours, theirs):
            same_as_text(a, b)
    elif isinstance(ours, bool) or ours is None:
        assert ours == theirs
    elif isinstance(ours, (int, float)):
        assert Decimal(repr(ours)) == Decimal(theirs), (ours, theirs)
    else:
        assert ours == theirs


def outcome(call):
    try:
        return "ok", call()
    except kvgcalc.SizingError as error:
        return "SizingError", error
    except ValueError as error:
        return "ValueError", error


def compare_ideal(current, capacity):
    """ideal() on two texts against `kvgsize --json ideal`: figures, exit code and message."""
    code, out, err = run_kvgsize("--json", "ideal", "--", current, capacity)
    kind, got = outcome(lambda: kvgcalc.ideal(current, capacity))
    if code == 0:
        assert kind == "ok", (current, capacity, got)
        same_as_text(got.as_dict(), tokens(out))
    elif code == 1 and out:
        # Every figure but the share: the record, and the reason on standard error.
        assert kind == "SizingError", (current, capacity)
        assert str(got) == err.removeprefix("kvgsize: ").rstrip("\n")
        same_as_text(got.result.as_dict(), tokens(out))
    elif code == 1:
        assert kind == "SizingError", (current, capacity, got)
        assert str(got) == err.removeprefix("kvgsize: ").rstrip("\n")
    else:
        assert code == 2 and kind == "ValueError", (current, capacity, code, got)
        # kvgsize names its arguments in capitals, as its usage line does.
        assert str(got).lower() == err.splitlines()[0].removeprefix("kvgsize: ").lower()
    return kind


@pytest.fixture(scope="module")
def chart_rows():
    program = os.environ.get("KVG_CHART_ROWS")
    if not program:
        pytest.skip("KVG_CHART_ROWS names no program")
    return json.loads(subprocess.run([program], capture_output=True, check=True, text=True).stdout)


FIGURES = {"resistorFromCurrent": "ResistorFromCurrent", "senseResistor": "SenseResistor",
           "idealPreScaler": "IdealPreScaler", "preScaler": "PreScalerText", "slot": "MarkerSlot",
           "chargeLsb": "ChargeLsb", "fullScaleAcr": "FullScaleAcr"}


class TestChartRows:
    def test_each_row_gives_the_charts_texts(self, chart_rows):
        for row in chart_rows:
            r = kvgcalc.ideal(row["current"], row["capacity"])
            for chart_key, key in FIGURES.items():
                shown = getattr(r, key)
                want = row[chart_key]
                if isinstance(shown, float):
                    assert Decimal(repr(shown)) == Decimal(want), (row["name"], key)
                else:
                    assert shown == want, (row["name"], key)

    @needs_kvgsize
    def test_each_row_as_kvgsize_gives_it(self, chart_rows):
        for row in chart_rows:
            compare_ideal(row["current"], row["capacity"])

    def test_many_at_once_gives_each_rows_figures(self, chart_rows):
        currents = [row["current"] for row in chart_rows]
        capacities = [row["capacity"] for row in chart_rows]
        columns = kvgcalc.ideal_many(currents, capacities)
        for i, (current, capacity) in enumerate(zip(currents, capacities)):
            kind, got = outcome(lambda: kvgcalc.ideal(current, capacity))
            record = got.as_dict() if kind == "ok" else got.result.as_dict() if kind == "SizingError" and got.result else None
            assert columns["error"][i] == (None if kind == "ok" else str(got))
            for key in kvgcalc.IdealResult._fields:
                cell = columns[key][i]
                if record is None:
                    assert cell is None if key == "PreScalerText" else math.isnan(cell)
                elif record[key] is None:
                    assert math.isnan(cell)
                else:
                    assert cell == record[key], (current, capacity, key)


def random_texts(seed, count):
    """Inputs as people type them, and as programs write them."""
    rng = random.Random(seed)
    texts = []
    for _ in range(count):
        pick = rng.random()
        if pick < 0.5:
            texts.append(repr(round(10 ** rng.uniform(-2, 6), rng.randint(0, 4))))
        elif pick < 0.65:
            texts.append(f"{rng.uniform(-1, 1):.3g}e{rng.randint(-320, 320)}")
        elif pick < 0.75:
            texts.append(rng.choice(["0", "", "0.0", "-5", "abc", " 100", "12.5mA", "1e999", ".5", "00"]))
        else:
            texts.append(repr(rng.uniform(0.001, 5e4)))
    return texts


@needs_kvgsize
class TestRandomInputs:
    def test_ideal_as_kvgsize_gives_it(self):
        kinds = set()
        for current, capacity in zip(random_texts(1, 150), random_texts(2, 150)):
            kinds.add(compare_ideal(current, capacity))
        assert kinds == {"ok", "SizingError", "ValueError"}

    def test_adjusted_as_kvgsize_gives_it(self):
        for resistor, m in zip(random_texts(3, 60), random.Random(4).choices(kvgcalc.PRESCALERS, k=60)):
            code, out, err = run_kvgsize("--json", "adjusted", "--", resistor, m)
            kind, got = outcome(lambda: kvgcalc.adjusted(resistor, m))
            if code == 0:
                same_as_text(got.as_dict(), tokens(out))
            else:
                assert kind == ("SizingError" if code == 1 else "ValueError"), (resistor, m)
                assert str(got).lower() == err.splitlines()[0].removeprefix("kvgsize: ").lower()

    def test_numbers_are_read_as_their_shortest_texts(self):
        rng = random.Random(5)
        for _ in range(40):
            current, capacity = rng.uniform(1, 1e4), rng.uniform(1, 1e5)
            code, out, _ = run_kvgsize("--json", "ideal", repr(current), repr(capacity))
            assert code == 0
            same_as_text(kvgcalc.ideal(current, capacity).as_dict(), tokens(out))


PARTS_CASES = [
    ({}, []),
    ({"series": "E96"}, ["--series", "E96"]),
    ({"peak": 2500, "tolerance": 0.5, "tcr": 100}, ["--peak", "2500", "--tolerance", "0.5", "--tcr", "100"]),
    ({"temperature": (-40, "85")}, ["--temperature", "-40:85"]),
    ({"stock": [250, "270", 300.5]}, ["--stock", "250,270,300.5"]),
    ({"stock": "250, 270,300", "series": "E24"}, ["--stock", "250, 270,300", "--series", "E24"]),
]


@needs_kvgsize
class TestParts:
    @pytest.mark.parametrize("options,flags", PARTS_CASES)
    def test_as_kvgsize_gives_it(self, options, flags):
        for current, capacity in [("100", "1000"), ("3000", "2200"), ("7.5", "40")]:
            code, out, _ = run_kvgsize("--json", "parts", *flags, current, capacity)
            assert code == 0
            same_as_text(kvgcalc.parts(current, capacity, **options).as_dict(), tokens(out))

    @pytest.mark.parametrize("options,flags,names", [
        ({"tolerance": "abc"}, ["--tolerance", "abc"], "tolerance"),
        ({"tcr": -1}, ["--tcr", "-1"], "tcr"),
        ({"temperature": (60, -20)}, ["--temperature", "60:-20"], "temperature"),
        ({"peak": "x"}, ["--peak", "x"], "peak"),
        ({"tolerance": 2, "tcr": "-5", "peak": 300}, ["--tolerance", "2", "--tcr", "-5", "--peak", "300"], "tcr"),
    ])
    def test_a_bad_option_is_named_with_kvgsizes_words(self, options, flags, names):
        code, _, err = run_kvgsize("parts", *flags, "100", "1000")
        assert code == 2
        with pytest.raises(ValueError) as raised:
            kvgcalc.parts(100, 1000, **options)
        assert str(raised.value) == names + ": " + err.splitlines()[0].removeprefix("kvgsize: ")

    def test_a_failed_sizing_raises_with_kvgsizes_words(self):
        code, _, err = run_kvgsize("parts", "1e-400", "1000")
        assert code == 1
        with pytest.raises(kvgcalc.SizingError, match="^" + err.removeprefix("kvgsize: ").rstrip("\n")[:40]):
            kvgcalc.parts("1e-400", 1000)


class TestInputs:
    def test_a_number_and_its_text_agree(self):
        for number, text in [(100, "100"), (1000, "1000"), (12.5, "12.5"), (0.085, "0.085"), (1e-7, "1E-07"),
                             (5e24, "5E+24"), (-100, "-100"), (10**30, "1" + "0" * 30)]:
            by_number, by_text = outcome(lambda: kvgcalc.ideal(number, 1000)), outcome(lambda: kvgcalc.ideal(text, "1000"))
            assert by_number[0] == by_text[0] and str(by_number[1]) == str(by_text[1]), number
        assert kvgcalc.adjusted(500, 128) == kvgcalc.adjusted("500", "128")

    def test_stock_as_path_list_and_text_agree(self, tmp_path):
        path = tmp_path / "stock.txt"
        path.write_text("250, 270,300", encoding="utf-8")
        results = [kvgcalc.parts(100, 1000, stock=s) for s in (path, [250, 270, 300], "250, 270,300")]
        assert results[0] == results[1] == results[2]
        assert [c.Series for c in results[0].Candidates].count("stock") == 2
        # A file of one value a line, or a parts library as a spreadsheet saves it, is read whole.
        path.write_text("250\n270\n300\n", encoding="utf-8")
        assert kvgcalc.parts(100, 1000, stock=path) == results[0]
        library = tmp_path / "library.csv"
        library.write_text("MPN,Resistance (Ohms),Tolerance\nRL-270,0.27,0.5%\n", encoding="utf-8")
        code, out, _ = run_kvgsize("--json", "parts", "--stock-file", str(library), "100", "1000")
        assert code == 0
        chosen = kvgcalc.parts(100, 1000, stock=library)
        same_as_text(chosen.as_dict(), tokens(out))
        assert [c.Part for c in chosen.Candidates if c.Series == "stock"] == ["RL-270"]
        path.write_text("250, 270,300\r\n", encoding="utf-8")
        assert kvgcalc.parts(100, 1000, stock=path) == results[0]

    @pytest.mark.parametrize("call,error,words", [
        (lambda: kvgcalc.ideal(True, 1000), TypeError, "current must be a str, int or float, not bool"),
        (lambda: kvgcalc.ideal(100, None), TypeError, "capacity"),
        (lambda: kvgcalc.ideal(100, [1000]), TypeError, "capacity"),
        (lambda: kvgcalc.ideal(float("nan"), 1000), ValueError, "current is nan"),
        (lambda: kvgcalc.ideal(100, float("inf")), ValueError, "capacity is infinite"),
        (lambda: kvgcalc.ideal(0, 1000), ValueError, "current is 0"),
        (lambda: kvgcalc.ideal(100, ""), ValueError, "capacity is empty"),
        (lambda: kvgcalc.adjusted(500, 3), ValueError, 'm is "3"; it must be one of 1, 2, 4'),
        (lambda: kvgcalc.adjusted(0.0, 128), ValueError, "resistor is 0"),
        (lambda: kvgcalc.parts(100, 1000, series="E12"), ValueError, 'series is "E12"; give E24, E48, E96 or E192'),
        (lambda: kvgcalc.parts(100, 1000, series=24), TypeError, "series"),
        (lambda: kvgcalc.parts(100, 1000, temperature=20), TypeError, "temperature"),
        (lambda: kvgcalc.parts(100, 1000, temperature="-20:60"), TypeError, "temperature"),
        (lambda: kvgcalc.parts(100, 1000, tolerence=1), TypeError, "tolerence"),
        (lambda: kvgcalc.parts(100, 1000, stock=3), TypeError, "stock"),
        (lambda: kvgcalc.ideal_many([1, 2], [1, 2, 3]), ValueError, "differ in length: 2 and 3"),
    ])
    def test_a_wrong_input_says_which(self, call, error, words):
        with pytest.raises(error) as raised:
            call()
        assert words in str(raised.value)

    def test_defaults_are_the_cores(self):
        import inspect
        signature = inspect.signature(kvgcalc.parts)
        assert [p for p in signature.parameters][:2] == ["current", "capacity"]
        given = {name: p.default for name, p in list(signature.parameters.items())[2:]}
        assert given == {"peak": None, "tolerance": 1, "tcr": 50, "temperature": (-20, 60), "series": None,
                         "stock": None}
        assert kvgcalc.parts(100, 1000) == kvgcalc.parts(100, 1000, **given)


class TestResults:
    def test_immutable_with_a_repr_that_names_every_field(self):
        r = kvgcalc.ideal(100, 1000)
        with pytest.raises(AttributeError):
            r.SenseResistor = 1
        with pytest.raises(AttributeError):
            r.Other = 1
        assert repr(r).startswith("IdealResult(ResistorFromCurrent=500.0, SenseResistor=278.53,")
        assert all(f"{key}=" in repr(r) for key in r._fields)
        assert list(r.as_dict()) == list(r._fields)

    def test_parts_nest_candidates_and_budget(self):
        p = kvgcalc.parts(100, 1000, series="E24")
        assert isinstance(p.Candidates, tuple) and isinstance(p.Candidates[0], kvgcalc.Candidate)
        assert p.Candidates[1].Breaks == ("register",) and p.as_dict()["Candidates"][1]["Breaks"] == ["register"]
        assert p.Accuracy.Drift == 0.225 and p.as_dict()["Accuracy"]["Drift"] == 0.225
        assert "Candidates=(Candidate(" in repr(p) and "Series='E24', Side='below'" in repr(p)

    def test_the_share_missing_keeps_the_other_figures(self):
        with pytest.raises(kvgcalc.SizingError) as raised:
            kvgcalc.ideal("0.013", "0.000")
        assert raised.value.result.CapacityShare is None and raised.value.result.PreScalerText == "1"
        with pytest.raises(kvgcalc.SizingError) as raised:
            kvgcalc.ideal("1e-400", 1000)
        assert raised.value.result is None


class TestMany:
    def test_lists_without_numpy_and_arrays_with_it(self, monkeypatch):
        np = pytest.importorskip("numpy")
        currents, capacities = ["100", 0, "1e-400", 2000.0, "0.013"], [1000, 1000, 1000, "100", "0.000"]
        with_numpy = kvgcalc.ideal_many(np.array(["100", "0", "1e-400", "2000", "0.013"]), capacities)
        monkeypatch.setattr(kvgcalc, "_numpy", lambda: None)
        without = kvgcalc.ideal_many(currents, capacities)
        assert isinstance(without["SenseResistor"], list) and isinstance(with_numpy["SenseResistor"], np.ndarray)
        assert list(without) == list(with_numpy) == [*kvgcalc.IdealResult._fields, "error"]
        for key in without:
            assert repr(list(without[key])) == repr(list(with_numpy[key]))
        assert without["error"][:3] == [None, "current is 0; enter a maximum current other than 0",
                                        str(outcome(lambda: kvgcalc.ideal("1e-400", 1000))[1])]
        assert math.isnan(without["CapacityShare"][4]) and without["FullScaleAcr"][4] == 0
        assert without["error"][4].startswith("The full-scale ACR rounds to 0 mAh")

    def test_float_arrays_agree_with_single_calls(self):
        np = pytest.importorskip("numpy")
        rng = np.random.default_rng(6)
        currents = np.concatenate([10 ** rng.uniform(-3, 7, 500), [np.nan, 0.0, -0.0, np.inf, 1e-320]])
        capacities = 10 ** rng.uniform(-3, 7, currents.size)
        columns = kvgcalc.ideal_many(currents, capacities)
        from_lists = kvgcalc.ideal_many(currents.tolist(), capacities.tolist())
        for key in columns:
            assert repr(list(columns[key])) == repr(list(from_lists[key])), key
        for i in range(currents.size):
            kind, got = outcome(lambda: kvgcalc.ideal(float(currents[i]), float(capacities[i])))
            assert columns["error"][i] == (None if kind == "ok" else str(got))
            if kind == "ok":
                assert columns["SenseResistor"][i] == got.SenseResistor
                assert columns["MarkerSlot"][i] == got.MarkerSlot
                assert columns["CapacityShare"][i] == got.CapacityShare
        assert columns["error"][-5:-1] == ["current is nan; give a finite number or a text",
                                           "current is 0; enter a maximum current other than 0",
                                           "current is 0; enter a maximum current other than 0",
                                           "current is infinite; give a finite number or a text"]

    def test_a_row_of_no_figure_says_so_without_raising(self):
        np = pytest.importorskip("numpy")
        columns = kvgcalc.ideal_many([100, np.True_, "\ud800", 10**5000, np.array([1, 2]), None], 1000)
        assert columns["error"][0] is None
        assert columns["error"][1] == "current must be a str, int or float, not numpy.bool_"
        assert columns["error"][2].startswith("current: 'utf-8' codec can't encode")
        assert columns["error"][3].startswith("current: Exceeds the limit")
        assert columns["error"][4] == "current must be a str, int or float, not numpy.ndarray"
        assert columns["error"][5] == "current must be a str, int or float, not NoneType"
        assert all(math.isnan(x) for x in columns["SenseResistor"][1:])
        with pytest.raises(TypeError, match="not numpy.bool_"):
            kvgcalc.ideal(np.False_, 1000)
        with pytest.raises(ValueError, match="capacities must be one-dimensional, not of 2 dimensions"):
            kvgcalc.ideal_many([1], np.ones((1, 1)))

    def test_one_value_stands_for_every_row(self):
        columns = kvgcalc.ideal_many([100, 200], 1000)
        assert list(columns["FullScaleAcr"]) == [kvgcalc.ideal(100, 1000).FullScaleAcr,
                                                 kvgcalc.ideal(200, 1000).FullScaleAcr]


def test_the_documented_examples_hold():
    finder = doctest.DocTestFinder()
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    examples = 0
    for name in ["ideal", "adjusted", "parts", "ideal_many"]:
        function = getattr(kvgcalc, name)
        doc = function.__doc__
        assert "mA" in doc and "mAh" in doc or "mOhm" in doc, name
        for test in finder.find(function, name, globs={"kvgcalc": kvgcalc}):
            examples += len(test.examples)
            runner.run(test)
    assert examples >= 5
    assert runner.failures == 0
