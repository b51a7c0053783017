#include "window/accessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <mutex>

#include "sizing/chip.h"
#include "window/filled_shape.h"
#include "window/line_control.h"

namespace kvg {
namespace {

// The bar is a meter: its value is the share of the register it fills.
class CapacityBarInterface : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit CapacityBarInterface(FilledShape* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return CapacityShareValue(bar()->SharePercent());
    return QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return bar()->SharePercent(); }
  void setCurrentValue(const QVariant&) override {}  // only the commands size the bar
  QVariant maximumValue() const override { return 100.0; }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 0.1; }

 private:
  FilledShape* bar() const { return static_cast<FilledShape*>(widget()); }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* bar = qobject_cast<FilledShape*>(object)) return new CapacityBarInterface(bar);
  if (auto* line = qobject_cast<LineControl*>(object)) return new QAccessibleWidget(line, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&Factory); });
}

QString MarkerTarget(int markerSlot) {
  const QString target = QStringLiteral("M=") + QString::fromUtf8(chip::StepOfSlot(markerSlot).text);
  const QString boundary = QString::number(chip::kHourBoundary) + QStringLiteral(" h boundary");
  if (markerSlot == 0) return QStringLiteral("the unlabelled first segment, ") + target;
  if (markerSlot == chip::kSlotWithinBoundary) return target + QStringLiteral(", left of the ") + boundary;
  if (markerSlot == chip::kSlotBeyondBoundary) return target + QStringLiteral(", right of the ") + boundary;
  return target;
}

QString ArrowName(int markerSlot) { return QStringLiteral("Arrow at ") + MarkerTarget(markerSlot); }

QString MarkersDescription(const QList<int>& shownSlots) {
  if (shownSlots.isEmpty()) return QStringLiteral("No arrow shown");
  if (shownSlots.size() == 1) return ArrowName(shownSlots.front());
  // Targets hold commas themselves, so several are kept apart by semicolons.
  QStringList targets;
  for (const int slot : shownSlots) targets << QStringLiteral("at ") + MarkerTarget(slot);
  return QStringLiteral("Arrows ") + targets.join(QStringLiteral("; "));
}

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
