// The window itself: its frame, its controls built from the layout table, the
// drawn lines, the menu bar, the tab order, what a screen reader hears of it,
// and the load step.
#include "window/form1.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "form/layout.h"
#include "window/accessibility.h"
#include "window/announcer.h"
#include "window/controls.h"
#include "window/filled_shape.h"
#include "window/line_control.h"
#include "window/pictures.h"
#include "window/raw_picture.h"
#include "window/twips.h"
#include "window/window_manager.h"

namespace kvg {
namespace {

QIcon WindowIcon() {
  QIcon icon;
  // 64 px: the 32 px icon on a 200 % screen.
  for (const QString& file : {pictures::kIcon16Raw, pictures::kIcon32Raw, pictures::kIcon64Raw})
    icon.addPixmap(QPixmap::fromImage(ReadRawPicture(file)));
  return icon;
}

QString MemberName(std::string_view array, int index) {
  return QStringLiteral("%1_%2").arg(QString::fromUtf8(array)).arg(index);
}

}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(form::kWindowTitle));
  setWindowIcon(WindowIcon());
  // A title bar with a close button and nothing to resize, minimize or maximize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(Pixels(form::kClientWidth), Pixels(form::kClientHeight));
  setCentralWidget(client);

  // In the table's drawing order. The drawn lines keep their place in it, the
  // scale's after its figures and the arrows after the version label, so the
  // stacking and the order a screen reader walks stay as they have always been.
  for (std::size_t i = 0; i < form::kControls.size(); ++i) {
    const form::Control& control = *form::kControls[i];
    QWidget* container = control.frame.empty() ? client : findChild<QWidget*>(QString::fromUtf8(control.frame));
    widgets_[i] = AddControl(container, control);
    if (&control == &form::kLabel13) buildScaleLines(client);
    if (&control == &form::kLabel16) buildArrows(client);
  }
  ImaxTxt = static_cast<QLineEdit*>(widgetOf(form::kImaxTxt));
  BattCapTxt = static_cast<QLineEdit*>(widgetOf(form::kBattCapTxt));
  SnsRtxt = static_cast<QLineEdit*>(widgetOf(form::kSnsRtxt));
  PreSclrComb = static_cast<QComboBox*>(widgetOf(form::kPreSclrComb));
  BattCapBarShape = static_cast<FilledShape*>(widgetOf(form::kBattCapBarShape));

  buildMenus();
  buildTabOrder();
  buildAccessibility();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  ImaxTxt->setFocus();
  RequestNoTaskbarButton(this);
  NameDesktopFile(this);
  KeepFromMaximizing(this);
  ActivateWhenFirstShown(this);

  // The load step.
  PreSclrComb->setCurrentText(QString::fromUtf8(form::kPreScalerAtLoad));
}

Form1::~Form1() = default;

void Form1::buildScaleLines(QWidget* client) {
  for (const form::Line* line : form::kScaleLines) AddLine(client, *line);
}

void Form1::buildArrows(QWidget* client) {
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    const auto x = static_cast<float>(form::kMarkerX[slot]);
    const auto part = [&](std::size_t p) {
      const form::ArrowPart& arrow = form::kArrowParts[p];
      LineControl* line = AddLine(client, MemberName(arrow.array, slot), x, form::kArrowTipY, x + arrow.dx, arrow.y);
      line->setAccessibleName(ArrowName(slot));
      line->setAccessibleDescription(QString::fromUtf8(arrow.role));
      return line;
    };
    Line2[slot] = part(0);
    Line3[slot] = part(1);
    Line4[slot] = part(2);
    const bool shown = slot == form::kMarkerShownAtStart;
    Line2[slot]->setVisible(shown);
    Line3[slot]->setVisible(shown);
    Line4[slot]->setVisible(shown);
  }
}

void Form1::buildMenus() {
  const std::pair<const form::MenuItem*, void (Form1::*)()> items[] = {
      {&form::kMnuEquationsItem, &Form1::showEquations},
      {&form::kMnuHelpItem, &Form1::showHelp},
      {&form::kMnuPartsItem, &Form1::showParts},
  };
  for (const auto& [item, command] : items) {
    QAction* action = menuBar()->addAction(QString::fromUtf8(item->caption));
    action->setObjectName(QString::fromUtf8(item->name));
    connect(action, &QAction::triggered, this, command);
  }
  connect(static_cast<QPushButton*>(widgetOf(form::kCalc1Btn)), &QPushButton::clicked, this, &Form1::calculateIdeal);
  connect(static_cast<QPushButton*>(widgetOf(form::kCalc2Btn)), &QPushButton::clicked, this,
          &Form1::calculateAdjusted);
}

void Form1::buildTabOrder() {
  // Every control with a tab index, in index order; Qt skips those that take
  // no focus, and hidden or disabled ones.
  std::vector<const form::Control*> ordered;
  for (const form::Control* control : form::kControls)
    if (control->tabIndex >= 0) ordered.push_back(control);
  std::ranges::sort(ordered, {}, &form::Control::tabIndex);
  QWidget* previous = nullptr;
  for (const form::Control* control : ordered) {
    QWidget* widget = widgetOf(*control);
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
}

// Names for the controls that show no text of their own, and what the chart
// and the bar show.
void Form1::buildAccessibility() {
  announcer_ = new Announcer(centralWidget());
  for (const form::Control* control : form::kControls) {
    QWidget* widget = widgetOf(*control);
    if (control->kind == form::Kind::TextBox && !control->accessibleName.empty())
      widget->setAccessibleName(QString::fromUtf8(control->accessibleName));
    if (!control->buddy.empty())
      static_cast<QLabel*>(widget)->setBuddy(findChild<QWidget*>(QString::fromUtf8(control->buddy)));
    // The result labels read their figures; a notice says the new ones after each command.
    if (control->result) announcer_->Track(static_cast<QLabel*>(widget));
    if (!control->description.empty()) widget->setAccessibleDescription(QString::fromUtf8(control->description));
  }
  // Until a command places the markers, the arrow as laid out is no result.
  widgetOf(form::kImage1)->setAccessibleDescription(NoPrescalerChosenYet());
}

QWidget* Form1::widgetOf(const form::Control& control) const {
  const auto entry = std::ranges::find(form::kControls, &control);
  return entry == form::kControls.end() ? nullptr : widgets_[static_cast<std::size_t>(entry - form::kControls.begin())];
}

}  // namespace kvg
