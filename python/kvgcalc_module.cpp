// kvgcalc._core: the core's commands for Python. Each argument becomes the
// text a box would hold, the shared layer sizes it, and the record's fields
// (form/record_fields.h) become attributes and dictionaries; the wording and
// figures are all the core's and form's.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/commands.h"
#include "form/layout.h"
#include "form/report_fields.h"
#include "form/parts_table.h"
#include "form/parts_texts.h"
#include "form/record_fields.h"
#include "sizing/chip.h"
#include "sizing/number_text.h"
#include "sizing/parts_sizing.h"

namespace py = pybind11;

namespace kvg::python {
namespace {

namespace fields = form::fields;

// ---- Inputs: the text each argument stands for.

// Why a value gives no text; empty when it gives one.
struct Refused {
  // Null until a refusal is filled in. TextOrRaise raises it with the message, while a column of
  // many rows keeps the message alone and drops the type.
  PyObject* type = nullptr;  // PyExc_TypeError or PyExc_ValueError
  std::string message;
};

// A float as its shortest round-trip text, which the window's reading gives back.
bool FloatText(double value, std::string_view name, std::string& text, Refused& why) {
  // Zero passes here, since refusing it is left to the sizing guard. On a refusal the text is left
  // as it was. A float 1000.0 becomes "1000", so a later message quotes it without a point.
  if (!std::isfinite(value)) {
    why = {PyExc_ValueError, std::string(name) + " is " + (std::isnan(value) ? "nan" : "infinite") +
                                 "; give a finite number or a text"};
    return false;
  }
  text = NumberText(value);
  return true;
}

// Why a value of this type is no input.
Refused WrongType(PyObject* value, std::string_view name) {
  return {PyExc_TypeError, std::string(name) + " must be a str, int or float, not " + Py_TYPE(value)->tp_name};
}

// Why Python could not convert it; the error is taken, so that one row's
// value never raises for many.
Refused Unconverted(std::string_view name) {
  // PyErr_Fetch clears Python's error and hands over its three references, so they have to be
  // released here: held takes the error itself, and the type and trace are dropped by hand.
  // Normalizing first makes the error an instance whose str is its message. The refusal is a
  // ValueError whatever type Python had raised.
  PyObject *type = nullptr, *error = nullptr, *trace = nullptr;
  PyErr_Fetch(&type, &error, &trace);
  PyErr_NormalizeException(&type, &error, &trace);
  const py::object held = py::reinterpret_steal<py::object>(error);
  Py_XDECREF(type);
  Py_XDECREF(trace);
  return {PyExc_ValueError, std::string(name) + ": " + (held ? py::str(held).cast<std::string>() : "")};
}

// A str as typed; an int in its decimal digits; a float (or a number that
// converts to one, as NumPy's scalars do) as its shortest round-trip text.
bool TextOf(PyObject* value, std::string_view name, std::string& text, Refused& why) {
  // The order of the tests matters. A bool is an int to Python, so it is refused before the int
  // test, and NumPy's integers are caught by the index test before the float one, which would
  // round large values: 9007199254740993 would come out as 9007199254740992.
  if (PyUnicode_Check(value)) {
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(value, &size);
    if (utf8 == nullptr) {  // a lone surrogate
      why = Unconverted(name);
      return false;
    }
    text.assign(utf8, static_cast<std::size_t>(size));
    return true;
  }
  // NumPy's boolean is known by its type name, so NumPy need not be loaded to refuse it. The name
  // differs between NumPy releases, hence the two spellings.
  const std::string_view type = Py_TYPE(value)->tp_name;
  if (PyBool_Check(value) || type == "numpy.bool_" || type == "numpy.bool") {
    why = WrongType(value, name);
    return false;
  }
  if (PyLong_Check(value)) {
    // An int beyond long long sets overflow without raising, and is then written by Python's own
    // str below. The longest value on this path, -9223372036854775808, takes 20 characters, so 24
    // are enough for to_chars.
    int overflow = 0;
    const long long whole = PyLong_AsLongLongAndOverflow(value, &overflow);
    if (overflow == 0) {
      std::array<char, 24> digits{};
      const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr;
      text.assign(digits.data(), end);
      return true;
    }
    const py::object digits = py::reinterpret_steal<py::object>(PyObject_Str(value));
    if (!digits) {  // more digits than Python writes
      why = Unconverted(name);
      return false;
    }
    text = digits.cast<std::string>();
    return true;
  }
  if (PyFloat_Check(value)) return FloatText(PyFloat_AS_DOUBLE(value), name, text, why);
  if (PyIndex_Check(value)) {
    // PyNumber_Index gives a plain Python int, so the call below goes one level deep and ends in
    // the int branch above.
    const py::object whole = py::reinterpret_steal<py::object>(PyNumber_Index(value));
    if (!whole) {  // an array of more than one value
      // The refusal travels in why, so the pending Python error has to go: left set, it would
      // surface in some later, unrelated call.
      PyErr_Clear();
      why = WrongType(value, name);
      return false;
    }
    return TextOf(whole.ptr(), name, text, why);
  }
  // Types with a float conversion come here, such as NumPy's float32. The text is that of the
  // widened double, so a float32 of 0.1 reads as "0.10000000149011612".
  const PyNumberMethods* number = Py_TYPE(value)->tp_as_number;
  if (number != nullptr && number->nb_float != nullptr) {
    const double read = PyFloat_AsDouble(value);
    // -1.0 is a proper value as well as the error mark, so the pending error decides which it is.
    if (read == -1.0 && PyErr_Occurred()) {
      PyErr_Clear();
      why = WrongType(value, name);
      return false;
    }
    return FloatText(read, name, text, why);
  }
  why = WrongType(value, name);
  return false;
}

// For single values, where a refusal ends the call. error_already_set picks up the pending Python
// error when it is built, so PyErr_SetString has to run before the throw.
std::string TextOrRaise(py::handle value, std::string_view name) {
  std::string text;
  Refused why;
  if (!TextOf(value.ptr(), name, text, why)) {
    PyErr_SetString(why.type, why.message.c_str());
    throw py::error_already_set();
  }
  return text;
}

// Being noreturn, it can end a switch case without a break, as Ideal does.
[[noreturn]] void RaiseValue(const std::string& message) {
  PyErr_SetString(PyExc_ValueError, message.c_str());
  throw py::error_already_set();
}

// ---- Results: one immutable object per record, its attributes the record's keys.

template <typename Figures>
struct Held {
  Figures figures;
};

using IdealResult = Held<fields::IdealFigures>;
using AdjustedResult = Held<AdjustedSizing>;

// The two overloads let the templates below walk either record under one name. The order of the
// visit is what ties keys, attribute positions and the columns of IdealMany together.
template <typename Visit>
void Each(const fields::IdealFigures& f, Visit&& v) { fields::EachIdealField(f, v); }
template <typename Visit>
void Each(const AdjustedSizing& f, Visit&& v) { fields::EachAdjustedField(f, v); }

// PyFloat_FromDouble returns a new reference, so it is stolen; borrowing it would leak one float
// per call.
py::object Float(double value) { return py::reinterpret_steal<py::object>(PyFloat_FromDouble(value)); }

// A field as an attribute (Attribute) or as kvgsize's JSON reads into Python (Json).
enum class As { Attribute, Json };

template <typename Figures>
py::object AsDict(const Figures& figures);

// The field's C++ type picks the Python type: a bool stays True or False rather than 1 or 0, and
// an absent optional becomes None. None of these overloads reads the As argument, so an attribute
// and its dictionary entry have the same value.
py::object Value(double v, As) { return Float(v); }
py::object Value(int v, As) { return py::int_(v); }
py::object Value(bool v, As) { return py::bool_(v); }
py::object Value(std::string_view v, As) { return py::str(v.data(), v.size()); }
py::object Value(const std::optional<double>& v, As) { return v ? Float(*v) : py::none(); }
template <typename Figures>
py::object AsDict(const Figures& figures) {
  py::dict dict;
  Each(figures, [&](std::string_view key, const auto& value) {
    dict[py::str(key.data(), key.size())] = Value(value, As::Json);
  });
  return dict;
}

// Visits an empty record for the sake of its keys. This holds as long as the visit reaches the
// same fields in the same order whatever their values, because a key's index here is later used to
// find its value.
template <typename Figures>
std::vector<std::string> KeysOf() {
  std::vector<std::string> keys;
  Each(Figures{}, [&](std::string_view key, const auto&) { keys.emplace_back(key); });
  return keys;
}

// Builds the Python class from the field visit alone, so a field added there gains its attribute,
// its place in _fields, its dictionary entry and its part in repr and equality with no change
// here.
template <typename Figures>
void BindRecord(py::module_& m, const char* name, const char* doc) {
  py::class_<Held<Figures>> cls(m, name, doc);
  const std::vector<std::string> keys = KeysOf<Figures>();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The fields differ in type, so they cannot be indexed directly: the getter walks the whole
    // record, counts, and converts just the value at its own position.
    cls.def_property_readonly(keys[i].c_str(), [i](const Held<Figures>& held) {
      py::object out;
      std::size_t at = 0;
      Each(held.figures, [&](std::string_view, const auto& value) {
        if (at++ == i) out = Value(value, As::Attribute);
      });
      return out;
    });
  }
  py::tuple names(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) names[i] = py::str(keys[i]);
  cls.attr("_fields") = names;
  cls.attr("__module__") = "kvgcalc";
  cls.def("as_dict", [](const Held<Figures>& held) { return AsDict(held.figures); },
          "as_dict() -> dict\n\nThe record as kvgsize's --json object: the same keys, the same values.");
  // The lambda keeps the name pointer and not a copy, so BindRecord must be given a string that
  // lives as long as the module, such as a literal. Values go through Python's repr: a prescaler
  // shows as 128.0, its text as '128'.
  cls.def("__repr__", [name](const Held<Figures>& held) {
    std::string text = std::string(name) + "(";
    bool first = true;
    Each(held.figures, [&](std::string_view key, const auto& value) {
      text.append(first ? "" : ", ").append(key).append("=");
      text += py::repr(Value(value, As::Attribute)).template cast<std::string>();
      first = false;
    });
    return text + ")";
  });
  // For an object of another type NotImplemented lets Python try the other side's comparison and
  // then fall back to identity, so == gives False instead of raising. Two records are equal when
  // their dictionaries are.
  cls.def("__eq__", [](const Held<Figures>& a, py::object b) -> py::object {
    if (!py::isinstance<Held<Figures>>(b)) return py::reinterpret_borrow<py::object>(Py_NotImplemented);
    return py::bool_(AsDict(a.figures).equal(AsDict(b.cast<const Held<Figures>&>().figures)));
  });
  // Results compare by value and cannot be hashed, so they do not serve as dictionary keys or set
  // members.
  cls.attr("__hash__") = py::none();
}

// ---- Failures.

PyObject* sizing_error = nullptr;

// The error is built as an instance first so that result can be set on it before it is raised. It
// is None by default, so Python code can read error.result without testing that it exists.
// sizing_error must have been created by the module's start.
[[noreturn]] void RaiseSizing(const std::string& message, py::object result = py::none()) {
  const py::object error = py::reinterpret_borrow<py::object>(sizing_error)(message);
  error.attr("result") = std::move(result);
  PyErr_SetObject(sizing_error, error.ptr());
  throw py::error_already_set();
}

// ---- The commands.

const form::Line& Bar() { return form::kLine1; }

// Sized and NoShare come with figures, NoShare lacking just the capacity share. Guarded and Failed
// come with a message and no figures.
enum class IdealEnd { Sized, Guarded, Failed, NoShare };

// An ideal command's figures, and why it stopped short.
IdealEnd Ended(const form::CommandRecord& record, std::string_view current, std::string_view capacity,
               fields::IdealFigures& figures, std::string& why) {
  // The guard is looked at before the trouble. The box is told by its address: kImaxTxt means the
  // current, and any other box is explained as the capacity.
  if (record.stopped) {
    why = record.stoppedAt == &form::kImaxTxt ? fields::GuardExplanation(current, "current", fields::kCurrentInput)
                                              : fields::GuardExplanation(capacity, "capacity", fields::kCapacityInput);
    return IdealEnd::Guarded;
  }
  // This return, like the guard's, leaves figures as the caller passed it. IdealMany reuses one
  // record for its rows, so after either end it would still hold an earlier row's values and must
  // not be read.
  if (record.trouble == form::Trouble::Sizing) {
    why = record.failure;
    return IdealEnd::Failed;
  }
  // Filled before the share is looked at, so that a NoShare end still hands its figures over.
  figures = fields::IdealFiguresOf(record);
  if (record.trouble == form::Trouble::Share) {
    why = record.failure;
    return IdealEnd::NoShare;
  }
  return IdealEnd::Sized;
}

// One ideal sizing of two texts.
IdealEnd SizeIdeal(std::string_view current, std::string_view capacity, fields::IdealFigures& figures,
                   std::string& why) {
  const form::CommandRecord record =
      form::IdealCommand(current, capacity, Bar().x1, Bar().x2, form::Detail::FiguresOnly);
  return Ended(record, current, capacity, figures, why);
}

IdealResult Ideal(py::handle current, py::handle capacity) {
  const std::string currentText = TextOrRaise(current, "current");
  const std::string capacityText = TextOrRaise(capacity, "capacity");
  IdealResult result;
  std::string why;
  switch (SizeIdeal(currentText, capacityText, result.figures, why)) {
    case IdealEnd::Sized: return result;
    case IdealEnd::Guarded: RaiseValue(why);
    case IdealEnd::Failed: RaiseSizing(why);
    // The figures are sound apart from the share, so they travel on the exception as its result
    // instead of being lost.
    case IdealEnd::NoShare: RaiseSizing(why, py::cast(result));
  }
  return result;
}

AdjustedResult Adjusted(py::handle resistor, py::handle m) {
  const std::string resistorText = TextOrRaise(resistor, "resistor");
  const std::string mText = TextOrRaise(m, "m");
  // Both arguments are already converted here, so a wrong type in either is reported before an
  // empty or zero resistor, and that before a prescaler off the ladder.
  if (IsEmptyOrZeroText(resistorText)) RaiseValue(fields::GuardExplanation(resistorText, "resistor", fields::kResistorInput));
  const auto& ladder = chip::kPreScalerLadder;
  // The prescaler is matched as text, not as a number: 128, 128.0 and "128" all give the text
  // "128" and match, while the str "128.0" does not and is refused.
  if (std::none_of(ladder.begin(), ladder.end(), [&](const auto& step) { return step.text == mText; })) {
    RaiseValue(fields::LadderExplanation("m", mText));
  }
  // No capacity goes in: the record's share is not read.
  const form::CommandRecord record =
      form::AdjustedCommand(resistorText, mText, "", Bar().x1, Bar().x2, form::Detail::FiguresOnly);
  // Trouble with the share alone is let through, since no capacity was given.
  if (record.trouble == form::Trouble::Sizing) RaiseSizing(record.failure);
  return AdjustedResult{*record.adjusted};
}

// The option that fills two of the inputs: temperature=(lowest, highest).
constexpr std::string_view kTemperature = "temperature";

// options: the keyword arguments as given, None where the default stands.
// The parts as kvgsize --json writes them, which the module reads into its records.
std::string Parts(py::handle current, py::handle capacity, const py::dict& options) {
  namespace parts = form::parts;
  const std::string currentText = TextOrRaise(current, "current");
  const std::string capacityText = TextOrRaise(capacity, "capacity");
  std::array<std::string, parts::kInputCount> texts;
  // Each input starts from its default text, so an option left out or given as None keeps it.
  for (std::size_t i = 0; i < parts::kInputCount; ++i) texts[i] = parts::kInputs[i].start;
  const auto indexOf = [](std::string_view key) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < parts::kInputCount; ++i)
      if (parts::kInputs[i].key == key) return i;
    return std::nullopt;
  };
  std::optional<Series> only;
  // The options given, by the inputs they fill, to name the one the core refuses.
  std::vector<std::pair<std::string, std::vector<std::size_t>>> given;
  for (const auto& [keyObject, value] : options) {
    const std::string key = py::str(keyObject);
    if (value.is_none()) continue;
    if (key == "series") {
      if (!PyUnicode_Check(value.ptr())) throw py::type_error("series must be a str such as \"E96\", or None");
      const std::string name = value.cast<std::string>();
      only = SeriesNamed(name);
      if (!only) RaiseValue(fields::SeriesExplanation("series", name));
    } else if (key == kTemperature) {
      // The str test comes first because a str is a sequence too: "20" has length 2 and would
      // otherwise be taken as the pair 2 and 0.
      if (PyUnicode_Check(value.ptr()) || !PySequence_Check(value.ptr()) || py::len(value) != 2) {
        throw py::type_error("temperature must be a pair (lowest, highest) in C, as in (-20, 60)");
      }
      const py::sequence pair = py::reinterpret_borrow<py::sequence>(value);
      texts[parts::kTmin] = TextOrRaise(pair[0], "temperature");
      texts[parts::kTmax] = TextOrRaise(pair[1], "temperature");
      // One option fills two inputs, so both are noted under its name; a fault in either is then
      // reported as the temperature's.
      given.push_back({key, {parts::kTmin, parts::kTmax}});
    } else if (key == "stock" && !PyUnicode_Check(value.ptr())) {
      // A list of values: the texts the box would hold between its commas.
      if (!PySequence_Check(value.ptr())) throw py::type_error("stock must be a path, a list of values or a text");
      // Items are converted like single inputs and joined by commas: [100, 120.5] becomes
      // "100,120.5". An item that gives no text raises under the name stock.
      std::string joined;
      for (const py::handle one : py::reinterpret_borrow<py::sequence>(value)) {
        joined.append(joined.empty() ? "" : ",").append(TextOrRaise(one, "stock"));
      }
      texts[parts::kStock] = std::move(joined);
      given.push_back({key, {parts::kStock}});
    } else if (const auto index = indexOf(key)) {
      // A stock given as a str passes over the list branch and is looked up here like the other
      // inputs.
      texts[*index] = TextOrRaise(value, key);
      given.push_back({key, {*index}});
    } else {
      throw py::type_error("parts() got an unexpected keyword argument '" + key + "'");
    }
  }
  // The views point into texts, so they are made once the options have all been read, and texts
  // must stay unchanged while the request is in use.
  std::array<std::string_view, parts::kInputCount> views;
  std::copy(texts.begin(), texts.end(), views.begin());
  const PartsRequest request = parts::RequestFrom(currentText, capacityText, views, only);
  const PartsOutcome outcome = SizeParts(request);
  if (!outcome) {
    // The guard's wording belongs to the ideal sizing, so that is run again on the same two texts
    // for its message, and its figures are thrown away.
    if (outcome.error().kind == PartsError::Kind::Guarded) {
      fields::IdealFigures unused;
      std::string why;
      SizeIdeal(currentText, capacityText, unused, why);
      RaiseValue(why);
    }
    RaiseSizing(outcome.error().explanation);
  }
  // An option at fault is named as the caller gave it: the temperature as its pair.
  if (!outcome->Faults.empty()) {
    // Only the first fault is raised, even where there are several.
    const PartsError& fault = outcome->Faults.front();
    std::string key(parts::InputKey(fault.input));
    for (const auto& [name, inputs] : given) {
      for (const std::size_t i : inputs)
        if (parts::kInputs[i].key == key) key = name;
    }
    RaiseValue(key + ": " + fault.explanation);
  }
  std::string written;
  form::report::AppendPartsJson(written, *outcome, parts::TabulateParts(outcome, request));
  return written;
}

// The options of parts() beyond series and stock lists: key, default text, caption.
py::list PartsInputs() {
  py::list inputs;
  for (const form::parts::Input& input : form::parts::kInputs) {
    inputs.append(py::make_tuple(py::str(input.key.data(), input.key.size()),
                                 py::str(input.start.data(), input.start.size()),
                                 py::str(input.caption.data(), input.caption.size())));
  }
  return inputs;
}

py::list SeriesNames() {
  py::list names;
  for (const Series one : kAllSeries) {
    const std::string_view name = SeriesName(one);
    names.append(py::str(name.data(), name.size()));
  }
  return names;
}

// ---- Many at once.

// One column of inputs: a float64 array read as it stands, or each item
// of a sequence as a float or a text, or why it is neither.
class InputColumn {
 public:
  // name: one row's input, as messages name it; column: the argument's name.
  InputColumn(py::handle values, std::string_view name, std::string_view column, bool numpy) : name_(name) {
    // Without NumPy the flag is false and the array test is not made, as pybind11 would load NumPy
    // to answer it.
    if (numpy && py::isinstance<py::array>(values)) {
      const auto array = py::reinterpret_borrow<py::array>(values);
      const char kind = array.dtype().kind();
      if (array.ndim() != 1) {
        RaiseValue(std::string(column) + " must be one-dimensional, not of " + std::to_string(array.ndim()) +
                   " dimensions");
      }
      // A contiguous float64 array is used in place, and other floats and integers are converted
      // to one, so integers beyond 2^53 may be rounded. Arrays of other kinds, such as objects or
      // booleans, go on to be read item by item.
      if (kind == 'f' || kind == 'i' || kind == 'u') {
        numbers_ = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(values);
        if (!numbers_) throw py::error_already_set();
        size_ = static_cast<std::size_t>(numbers_.size());
        // Points into the array that numbers_ keeps alive, so rows can be read later without the
        // interpreter lock.
        data_ = numbers_.data();
        return;
      }
    }
    // A str counts as a sequence, so it is tested first: "1000" is one value for all rows, not
    // four rows of one digit.
    if (PyUnicode_Check(values.ptr()) || !PySequence_Check(values.ptr())) {
      // One value for every row.
      single_ = true;
      kinds_.resize(1);
      floats_.resize(1);
      ReadItem(values.ptr(), 0);
      return;
    }
    const py::object items = py::reinterpret_steal<py::object>(PySequence_Fast(values.ptr(), "a sequence"));
    if (!items) throw py::error_already_set();
    size_ = static_cast<std::size_t>(PySequence_Fast_GET_SIZE(items.ptr()));
    kinds_.resize(size_);
    floats_.resize(size_);
    PyObject** item = PySequence_Fast_ITEMS(items.ptr());
    // An item that cannot be read is noted for its row and does not raise, so one bad value does
    // not stop the others.
    for (std::size_t i = 0; i < size_; ++i) ReadItem(item[i], i);
  }

  bool Single() const { return single_; }
  std::size_t Size() const { return size_; }

  // Row i's figure when it is a float that passes the guard, whose text (its
  // shortest round-trip text, ReadNumber of which is the float) only a
  // message would quote.
  bool Number(std::size_t i, double& value) const {
    // A single value has one entry, which stands for whichever row is asked for.
    if (single_) i = 0;
    if (data_ != nullptr) value = data_[i];
    else if (kinds_[i] == Kind::Float) value = floats_[i];
    else return false;
    // Zero, NaN and infinities return false, with value already overwritten, so that the caller
    // takes the text path, where the message for them is made.
    return std::isfinite(value) && value != 0;
  }

  // The text of row i, or false with why it has none; no Python is touched.
  bool Text(std::size_t i, std::string& text, std::string& why) const {
    if (single_) i = 0;
    if (data_ != nullptr || kinds_[i] == Kind::Float) {
      Refused refused;
      if (FloatText(data_ != nullptr ? data_[i] : floats_[i], name_, text, refused)) return true;
      why = std::move(refused.message);
      return false;
    }
    if (kinds_[i] == Kind::Refused) {
      why = texts_[i];
      return false;
    }
    text = texts_[i];
    return true;
  }

 private:
  // Tells where row i is kept: Float in floats_, Text and Refused in texts_, which then holds the
  // text or the reason.
  enum class Kind : std::uint8_t { Float, Text, Refused };

  void ReadItem(PyObject* item, std::size_t i) {
    // Floats, NumPy's float64 among them, are kept as numbers, which spares making and reading
    // back a text for each row. This calls Python, so it runs in the constructor while the lock is
    // held.
    if (PyFloat_Check(item)) {
      kinds_[i] = Kind::Float;
      floats_[i] = PyFloat_AS_DOUBLE(item);
      return;
    }
    if (texts_.empty()) texts_.resize(kinds_.size());  // only a column with texts keeps them
    Refused why;
    if (TextOf(item, name_, texts_[i], why)) {
      kinds_[i] = Kind::Text;
    } else {
      kinds_[i] = Kind::Refused;
      texts_[i] = std::move(why.message);
    }
  }

  std::string name_;
  bool single_ = false;
  // Stays 1 for a single value, which sets no size of its own.
  std::size_t size_ = 1;
  py::array_t<double, py::array::c_style | py::array::forcecast> numbers_;
  const double* data_ = nullptr;
  std::vector<Kind> kinds_;
  std::vector<double> floats_;
  std::vector<std::string> texts_;  // a text, or why there is none
};

// The columns of ideal_many: each figure's as doubles (NaN where a row has
// none), the prescaler texts and the errors as lists. numpy: the module, or
// None to give lists throughout.
py::dict IdealMany(py::handle currents, py::handle capacities, py::handle numpy) {
  const bool arrays = !numpy.is_none();
  const InputColumn current(currents, "current", "currents", arrays);
  const InputColumn capacity(capacities, "capacity", "capacities", arrays);
  // A single value fits a column of any length, so only two real columns can disagree. Two single
  // values make one row.
  if (!current.Single() && !capacity.Single() && current.Size() != capacity.Size()) {
    RaiseValue("currents and capacities differ in length: " + std::to_string(current.Size()) + " and " +
               std::to_string(capacity.Size()));
  }
  const std::size_t rows = current.Single() ? capacity.Size() : current.Size();

  const std::vector<std::string> keys = KeysOf<fields::IdealFigures>();
  std::vector<py::array_t<double>> columnArrays;
  std::vector<std::vector<double>> columnLists;
  // Raw pointers to each column's storage, taken while the lock is held. They outlast the growth
  // of the two vectors above, since that moves the arrays and lists without moving their contents.
  std::vector<double*> columns(keys.size(), nullptr);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (arrays) columns[k] = columnArrays.emplace_back(static_cast<py::ssize_t>(rows)).mutable_data();
    else columns[k] = columnLists.emplace_back(rows).data();
  }
  constexpr std::uint8_t kNoStep = 0xff;
  std::vector<std::uint8_t> steps(rows, kNoStep);
  std::vector<std::pair<std::size_t, std::string>> errors;
  {
    // The lock is released for the whole loop, so nothing in it may create or touch a Python
    // object: texts, steps and errors are gathered in C++ and turned into Python objects
    // afterwards.
    const py::gil_scoped_release unlocked;
    std::string currentText, capacityText, why;
    fields::IdealFigures figures;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t row = 0; row < rows; ++row) {
      const auto fail = [&] {
        // Blanks the whole row, so a failed row shows NaN and not whatever its storage held. why
        // is moved from, and is filled anew before the next use.
        for (double* column : columns) column[row] = nan;
        errors.emplace_back(row, std::move(why));
      };
      // Starting from Failed sends a row to the text path below unless both its inputs are plain
      // numbers.
      IdealEnd end = IdealEnd::Failed;
      double currentValue = 0, capacityValue = 0;
      if (current.Number(row, currentValue) && capacity.Number(row, capacityValue)) {
        // Both texts are wanted only for the words of a failure: then the row is sized again with them.
        constexpr std::string_view kUnquoted = "?";
        // The numbers are sized directly, with "?" in place of their texts. A message from this
        // run could quote the "?", so any end but Sized is discarded and the row is done again.
        end = Ended(form::IdealCommand(Input(kUnquoted, currentValue), Input(kUnquoted, capacityValue), Bar().x1,
                                       Bar().x2, form::Detail::FiguresOnly),
                    kUnquoted, kUnquoted, figures, why);
      }
      if (end != IdealEnd::Sized) {
        // When both inputs are unreadable, the current's reason is the one reported, as the
        // capacity is then not looked at.
        if (!current.Text(row, currentText, why) || !capacity.Text(row, capacityText, why)) {
          fail();
          continue;
        }
        end = SizeIdeal(currentText, capacityText, figures, why);
      }
      if (end == IdealEnd::Guarded || end == IdealEnd::Failed) {
        fail();
        continue;
      }
      std::size_t k = 0;
      fields::EachIdealField(figures, [&](std::string_view, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        // k follows the visit, so it matches the column made for the same position in keys.
        double& cell = columns[k++][row];
        if constexpr (std::is_same_v<T, std::string_view>) {
          cell = nan;  // the text's column is filled below
          // A Python string cannot be made without the lock, so the row keeps the index of its
          // step on the ladder, which is turned into text after the loop.
          for (std::size_t s = 0; s < chip::kPreScalerLadder.size(); ++s)
            if (chip::kPreScalerLadder[s].text == value) steps[row] = static_cast<std::uint8_t>(s);
        } else if constexpr (std::is_same_v<T, std::optional<double>>) {
          cell = value ? *value : nan;
        } else {
          // Truths and whole numbers become doubles too: for 100 mA and 1000 mAh
          // ResistorRecomputed is 1.0 and MarkerSlot 8.0.
          cell = static_cast<double>(value);
        }
      });
      // Such a row has both its figures and an error; its share is NaN.
      if (end == IdealEnd::NoShare) errors.emplace_back(row, std::move(why));
    }
  }

  // One string per step, shared by the rows that have it, instead of a new one for each row.
  std::vector<py::object> stepTexts;
  for (const auto& step : chip::kPreScalerLadder) stepTexts.push_back(py::str(step.text.data(), step.text.size()));
  py::dict out;
  std::size_t k = 0;
  Each(fields::IdealFigures{}, [&](std::string_view key, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    const py::str name(key.data(), key.size());
    if constexpr (std::is_same_v<T, std::string_view>) {
      // A list made by size starts with empty slots, and PyList_SET_ITEM takes over the reference
      // it is given. The shared strings and None therefore need the Py_INCREF below, while a fresh
      // float does not.
      py::list texts(rows);
      for (std::size_t row = 0; row < rows; ++row) {
        PyObject* text = steps[row] == kNoStep ? Py_None : stepTexts[steps[row]].ptr();
        Py_INCREF(text);
        PyList_SET_ITEM(texts.ptr(), static_cast<Py_ssize_t>(row), text);
      }
      out[name] = std::move(texts);
    } else if (arrays) {
      out[name] = columnArrays[k];
    } else {
      py::list figures(rows);
      for (std::size_t row = 0; row < rows; ++row)
        PyList_SET_ITEM(figures.ptr(), static_cast<Py_ssize_t>(row), PyFloat_FromDouble(columns[k][row]));
      out[name] = std::move(figures);
    }
    ++k;
  });
  // Filled with None throughout first, as errors lists just the rows that have one; their messages
  // then replace it.
  py::list errorColumn(rows);
  for (std::size_t row = 0; row < rows; ++row) {
    Py_INCREF(Py_None);
    PyList_SET_ITEM(errorColumn.ptr(), static_cast<Py_ssize_t>(row), Py_None);
  }
  for (auto& [row, message] : errors) errorColumn[row] = py::str(message);
  out["error"] = std::move(errorColumn);
  return out;
}

}  // namespace
}  // namespace kvg::python

PYBIND11_MODULE(_core, m) {
  using namespace kvg::python;
  py::options options;
  options.disable_function_signatures();
  m.doc() = "The kvgcalc sizing core; import kvgcalc rather than this module.";

  // Created before the functions that raise it are bound. The global keeps its own reference, and
  // the module attribute takes another, so removing the attribute does not free the type.
  sizing_error = PyErr_NewExceptionWithDoc(
      "kvgcalc.SizingError",
      "A sizing that gives no figures: a formula divided by zero or left the double range.\n\n"
      "Its message is the window's warning, word for word. `result` holds the figures\n"
      "where there are any (ideal(): every figure but the capacity share), else None.",
      PyExc_Exception, nullptr);
  if (sizing_error == nullptr) throw py::error_already_set();
  m.attr("SizingError") = py::reinterpret_borrow<py::object>(sizing_error);

  // The class must be registered before ideal() runs, since its results could not be converted to
  // Python objects otherwise.
  BindRecord<kvg::form::fields::IdealFigures>(
      m, "IdealResult",
      "The ideal sizing of a maximum current and a capacity, as kvgsize --json gives it.\n\n"
      "ResistorFromCurrent, SenseResistor (mOhm), ResistorRecomputed (the capacity limits it),\n"
      "IdealPreScaler, PreScalerText and PreScaler (M), MarkerSlot (0..8), ChargeLsb (uAh),\n"
      "FullScaleAcr (mAh), CapacityShare (% of the register the capacity fills).");
  BindRecord<kvg::AdjustedSizing>(
      m, "AdjustedResult",
      "The gauge with a chosen resistor and prescaler: MaxCurrent (mA), ChargeLsb (uAh), FullScaleAcr (mAh).");
  m.def("ideal", &Ideal, py::arg("current"), py::arg("capacity"));
  m.def("adjusted", &Adjusted, py::arg("resistor"), py::arg("m"));
  // The options come as one ordinary dictionary argument, not as keywords; Parts itself refuses
  // the names it does not know.
  m.def("parts", &Parts, py::arg("current"), py::arg("capacity"), py::arg("options"));
  m.def("ideal_many", &IdealMany, py::arg("currents"), py::arg("capacities"), py::arg("numpy"));
  m.def("parts_inputs", &PartsInputs);
  py::list steps;
  for (const auto& step : kvg::chip::kPreScalerLadder) steps.append(py::str(step.text.data(), step.text.size()));
  // A tuple, so that callers cannot alter the ladder's texts.
  m.attr("PRESCALERS") = py::tuple(steps);
  m.def("series_names", &SeriesNames);
}
