#include "window/accessibility.h"

#include <QAccessibleWidget>
#include <mutex>

#include "form/descriptions.h"
#include "window/announcer.h"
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
    if (kind == QAccessible::Value) return bar()->Measured() ? bar()->ValueText() : QString();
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

QString ArrowName(int markerSlot) { return QString::fromStdString(form::ArrowName(markerSlot)); }

QString NoPrescalerChosenYet() { return QString::fromUtf8(form::kNoPrescalerYet); }
QString NoBatterySizedYet() { return QString::fromUtf8(form::kNoBatteryYet); }

}  // namespace kvg
