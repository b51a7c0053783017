#include "window/accessibility.h"

#include <QAccessibleWidget>
#include <mutex>

#include "form/descriptions.h"
#include "window/announcer.h"
#include "window/form_text.h"
#include "window/filled_shape.h"
#include "window/line_control.h"

namespace kvg {
namespace {

// The bar is a meter that reads its share in its description. It has no
// value interface: over AT-SPI that would offer Increase and Decrease
// actions on a bar that only the commands size.
class CapacityBarInterface : public QAccessibleWidget {
 public:
  explicit CapacityBarInterface(FilledShape* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return bar()->Measured() ? CapacityShareValue(bar()->SharePercent()) : QString();
    return QAccessibleWidget::text(kind);
  }

 private:
  FilledShape* bar() const { return static_cast<FilledShape*>(widget()); }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* bar = qobject_cast<FilledShape*>(object)) return new CapacityBarInterface(bar);
  if (auto* line = qobject_cast<LineControl*>(object)) return new QAccessibleWidget(line, QAccessible::Graphic);
  if (auto* notice = qobject_cast<Notice*>(object)) return new QAccessibleWidget(notice, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&Factory); });
}

QString MarkerTarget(int markerSlot) {
  return QString::fromStdString(form::MarkerTarget(markerSlot));
}

QString ArrowName(int markerSlot) { return QString::fromStdString(form::ArrowName(markerSlot)); }

QString MarkersDescription(const QList<int>& shownSlots) {
  if (shownSlots.isEmpty()) return FormText(form::kNoArrow);
  if (shownSlots.size() == 1) return ArrowName(shownSlots.front());
  // Targets hold commas themselves, so several are kept apart by semicolons.
  QStringList targets;
  for (const int slot : shownSlots) targets << QStringLiteral("at ") + MarkerTarget(slot);
  return QStringLiteral("Arrows ") + targets.join(QStringLiteral("; "));
}

QString NoPrescalerChosenYet() { return FormText(form::kNoPrescalerYet); }
QString NoBatterySizedYet() { return FormText(form::kNoBatteryYet); }

QString CapacityShareValue(double percent) {
  if (!(percent > 0)) return QStringLiteral("0 %");
  if (percent >= 100) return QStringLiteral("100 %");
  // A partly filled register never reads as empty or full.
  if (percent < 0.05) return QStringLiteral("less than 0.1 %");
  if (percent >= 99.95) return QStringLiteral("more than 99.9 %");
  return QString::number(percent, 'f', 1) + QStringLiteral(" %");
}

QString CapacityShareText(double percent) {
  if (!(percent > 0)) return QStringLiteral("Battery fills none of the register");
  if (percent >= 100) return QStringLiteral("Battery fills the whole register");
  return QStringLiteral("Battery fills %1 of the register").arg(CapacityShareValue(percent));
}

}  // namespace kvg
