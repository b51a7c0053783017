# Type stubs for kvgcalc, so that editors complete the names.
import os
from typing import Any, Literal, Sequence, Union

Number = Union[str, int, float]
Values = Union[Sequence[Number], Any]  # a sequence or a NumPy array

SERIES: tuple[str, ...]
PRESCALERS: tuple[str, ...]

class SizingError(Exception):
    result: IdealResult | None

class IdealResult:
    _fields: tuple[str, ...]
    @property
    def ResistorFromCurrent(self) -> float: ...  # mOhm
    @property
    def SenseResistor(self) -> float: ...  # mOhm
    @property
    def ResistorRecomputed(self) -> bool: ...
    @property
    def IdealPreScaler(self) -> float: ...
    @property
    def PreScalerText(self) -> str: ...  # "1" ... "128"
    @property
    def PreScaler(self) -> float: ...
    @property
    def MarkerSlot(self) -> int: ...  # 0 ... 8
    @property
    def ChargeLsb(self) -> float: ...  # uAh
    @property
    def FullScaleAcr(self) -> float: ...  # mAh
    @property
    def CapacityShare(self) -> float | None: ...  # %
    def as_dict(self) -> dict[str, Any]: ...

class AdjustedResult:
    _fields: tuple[str, ...]
    @property
    def MaxCurrent(self) -> float: ...  # mA
    @property
    def ChargeLsb(self) -> float: ...  # uAh
    @property
    def FullScaleAcr(self) -> float: ...  # mAh
    def as_dict(self) -> dict[str, Any]: ...

Check = Literal["current", "peak", "register", "power"]

class Candidate:
    _fields: tuple[str, ...]
    @property
    def Series(self) -> str: ...  # "E24" ... "E192", or "stock"
    @property
    def Side(self) -> Literal["below", "above"]: ...
    @property
    def Part(self) -> str | None: ...  # a stock part's name
    @property
    def Resistor(self) -> float: ...  # mOhm
    @property
    def PreScaler(self) -> float: ...
    @property
    def MaxCurrent(self) -> float: ...  # mA
    @property
    def ChargeLsb(self) -> float: ...  # uAh
    @property
    def FullScaleAcr(self) -> float: ...  # mAh
    @property
    def CapacityShare(self) -> float | None: ...  # %
    @property
    def Deviation(self) -> float: ...  # %, from the exact ideal
    @property
    def CurrentMargin(self) -> float: ...  # %
    @property
    def RegisterMargin(self) -> float: ...  # %
    @property
    def Power(self) -> float: ...  # mW
    @property
    def PeakPower(self) -> float | None: ...  # mW
    @property
    def SenseVoltage(self) -> float | None: ...  # mV
    @property
    def Rating(self) -> float | None: ...  # W
    @property
    def Tolerance(self) -> float | None: ...  # %, the part's own or the option's
    @property
    def Tcr(self) -> float | None: ...  # ppm/C
    @property
    def Drift(self) -> float | None: ...  # %
    @property
    def WorstCase(self) -> float | None: ...  # %
    @property
    def Rss(self) -> float | None: ...  # %
    @property
    def ChargeError(self) -> float | None: ...  # mAh
    @property
    def Recommended(self) -> bool: ...
    @property
    def Fits(self) -> bool | None: ...  # None when an option at fault leaves no verdict
    @property
    def Breaks(self) -> tuple[Check, ...] | None: ...
    def as_dict(self) -> dict[str, Any]: ...

class Accuracy:
    _fields: tuple[str, ...]
    @property
    def Tolerance(self) -> float: ...  # %
    @property
    def Tcr(self) -> float: ...  # ppm/C
    @property
    def Drift(self) -> float: ...  # %
    @property
    def WorstCase(self) -> float: ...  # %
    @property
    def Rss(self) -> float: ...  # %
    @property
    def ChargeError(self) -> float: ...  # mAh
    def as_dict(self) -> dict[str, Any]: ...

class Fault:
    _fields: tuple[str, ...]
    @property
    def Input(self) -> str: ...  # the option's key: "peak", "tolerance", "stock", ...
    @property
    def Text(self) -> str: ...
    @property
    def Message(self) -> str: ...
    def as_dict(self) -> dict[str, Any]: ...

class PartsResult:
    _fields: tuple[str, ...]
    @property
    def IdealResistor(self) -> float: ...  # mOhm, as shown
    @property
    def IdealExact(self) -> float: ...  # mOhm, unrounded, to 5 significant digits
    @property
    def Candidates(self) -> tuple[Candidate, ...]: ...
    @property
    def Accuracy(self) -> Accuracy | None: ...
    @property
    def Faults(self) -> tuple[Fault, ...]: ...
    @property
    def Notes(self) -> tuple[str, ...]: ...
    @property
    def Recommendation(self) -> str | None: ...  # one sentence naming the part to buy
    def as_dict(self) -> dict[str, Any]: ...

def ideal(current: Number, capacity: Number) -> IdealResult: ...
def adjusted(resistor: Number, m: Number) -> AdjustedResult: ...
def parts(
    current: Number,
    capacity: Number,
    *,
    peak: Number | None = ...,
    tolerance: Number | None = ...,
    tcr: Number | None = ...,
    temperature: tuple[Number, Number] | None = ...,
    tmin: Number | None = ...,
    tmax: Number | None = ...,
    series: str | None = ...,
    stock: str | os.PathLike[str] | Sequence[Number] | None = ...,
) -> PartsResult: ...
def ideal_many(currents: Values | Number, capacities: Values | Number) -> dict[str, Any]: ...
