#include "cli/report.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "form/captions.h"
#include "sizing/number_text.h"

namespace kvg::cli {
namespace {

struct Field {
  std::string_view caption;  // empty: the figure is in the JSON object only
  QLatin1String key;
  std::variant<double, int, bool, std::string_view, std::monostate> value;
};

std::string Shown(const Field& field) {
  struct {
    std::string operator()(double v) const { return NumberText(v); }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "yes" : "no"; }
    std::string operator()(std::string_view v) const { return std::string(v); }
    std::string operator()(std::monostate) const { return "-"; }
  } shown;
  return std::visit(shown, field.value);
}

QJsonValue Json(const Field& field) {
  struct {
    QJsonValue operator()(double v) const { return v; }
    QJsonValue operator()(int v) const { return v; }
    QJsonValue operator()(bool v) const { return v; }
    QJsonValue operator()(std::string_view v) const {
      return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
    }
    QJsonValue operator()(std::monostate) const { return QJsonValue::Null; }
  } json;
  return std::visit(json, field.value);
}

void WriteFields(std::initializer_list<Field> fields, Format format, QJsonObject& object, std::ostream& out) {
  std::string written;
  switch (format) {
    case Format::Text:
      for (const Field& field : fields) {
        if (!field.caption.empty()) written.append(field.caption).append(Shown(field)).push_back('\n');
      }
      break;
    case Format::Row:
      for (const Field& field : fields) {
        if (field.caption.empty()) continue;
        if (!written.empty()) written.push_back('\t');
        written.append(Shown(field));
      }
      written.push_back('\n');
      break;
    case Format::Json: {
      for (const Field& field : fields) object.insert(field.key, Json(field));
      const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
      out.write(json.constData(), json.size()).put('\n');
      return;
    }
  }
  out << written;
}

decltype(Field::value) Share(const IdealReport& report) {
  if (report.CapacityShare) return *report.CapacityShare;
  return std::monostate{};
}

}  // namespace

void RecordWriter::Write(const IdealReport& report, std::ostream& out) {
  const IdealSizing& s = report.sizing;
  WriteFields(
      {
          {"Resistor From Current (mOhm): ", QLatin1String("ResistorFromCurrent"), s.ResistorFromCurrent},
          {caption::kSenseResistor, QLatin1String("SenseResistor"), s.SenseResistor},
          {"Resistor Recomputed From Capacity: ", QLatin1String("ResistorRecomputed"), s.ResistorRecomputed},
          {caption::kIdealPreScaler, QLatin1String("IdealPreScaler"), s.IdealPreScaler},
          {caption::kPreScaler, QLatin1String("PreScalerText"), std::string_view(s.PreScalerText)},
          {"", QLatin1String("PreScaler"), s.PreScaler},
          {"Marker Slot: ", QLatin1String("MarkerSlot"), s.MarkerSlot},
          {caption::kChargeLsb, QLatin1String("ChargeLsb"), s.ChargeLsb},
          {caption::kFullScaleAcr, QLatin1String("FullScaleAcr"), s.FullScaleAcr},
          {"Capacity Share of ACR (%): ", QLatin1String("CapacityShare"), Share(report)},
      },
      format_, ideal_, out);
}

void RecordWriter::Write(const AdjustedSizing& sizing, std::ostream& out) {
  WriteFields(
      {
          {caption::kMaxCurrent, QLatin1String("MaxCurrent"), sizing.MaxCurrent},
          {caption::kChargeLsb, QLatin1String("ChargeLsb"), sizing.ChargeLsb},
          {caption::kFullScaleAcr, QLatin1String("FullScaleAcr"), sizing.FullScaleAcr},
      },
      format_, adjusted_, out);
}

}  // namespace kvg::cli
