// The window itself: its frame, menu bar, tab order and load step.
#include "window/form1.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "form/layout.h"
#include "window/accessibility.h"
#include "window/form_table.h"
#include "window/pictures.h"
#include "window/raw_picture.h"
#include "window/window_manager.h"
#include "window/twips.h"

namespace kvg {
namespace {

QIcon WindowIcon() {
  QIcon icon;
  // 64 px: the 32 px icon on a 200 % screen.
  for (const QString& file : {pictures::kIcon16Raw, pictures::kIcon32Raw, pictures::kIcon64Raw})
    icon.addPixmap(QPixmap::fromImage(ReadRawPicture(file)));
  return icon;
}

}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(FormText(form::kWindowTitle));
  setWindowIcon(WindowIcon());
  // A title bar with a close button and nothing to resize, minimize or maximize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(Pixels(form::kClientWidth), Pixels(form::kClientHeight));
  setCentralWidget(client);

  buildInputs(client);
  buildResults(client);
  buildScale(client);
  buildPictures(client);
  buildArrows(client);
  buildHiddenColumn(client);
  buildEquationsFrame(client);
  indexControls();
  buildMenus();
  buildTabOrder();
  buildAccessibility();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  ImaxTxt->setFocus();
  RequestNoTaskbarButton(this);
  NameDesktopFile(this);
  KeepFromMaximizing(this);
  ActivateWhenFirstShown(this);

  Form_Load();
}

Form1::~Form1() = default;

void Form1::buildMenus() {
  const auto add = [this](const form::MenuItem& item) {
    QAction* action = menuBar()->addAction(FormText(item.caption));
    action->setObjectName(FormText(item.name));
    return action;
  };
  mnuEquationsItem = add(form::kMnuEquationsItem);
  mnuHelpItem = add(form::kMnuHelpItem);
  mnuPartsItem = add(form::kMnuPartsItem);
  connect(mnuEquationsItem, &QAction::triggered, this, &Form1::mnuEquationsItem_Click);
  connect(mnuHelpItem, &QAction::triggered, this, &Form1::mnuHelpItem_Click);
  connect(mnuPartsItem, &QAction::triggered, this, &Form1::mnuPartsItem_Click);
  connect(Calc1Btn, &QPushButton::clicked, this, &Form1::Calc1Btn_Click);
  connect(Calc2Btn, &QPushButton::clicked, this, &Form1::Calc2Btn_Click);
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

void Form1::indexControls() {
  QWidget* client = centralWidget();
  for (std::size_t i = 0; i < form::kControls.size(); ++i) {
    const form::Control& control = *form::kControls[i];
    QWidget* widget = findChild<QWidget*>(FormText(control.name));
    // A caption, box or button the builders do not know yet still takes its
    // place from the table, in front of the rest.
    if (!widget) {
      QWidget* parent = control.frame.empty() ? client : findChild<QWidget*>(FormText(control.frame));
      if (control.kind == form::Kind::Label) widget = AddLabel(parent, control);
      if (control.kind == form::Kind::TextBox) widget = AddTextBox(parent, control);
      if (control.kind == form::Kind::Button) widget = AddButton(parent, control);
    }
    widgets_[i] = widget;
  }
}

QWidget* Form1::widgetOf(const form::Control& control) const {
  const auto entry = std::ranges::find(form::kControls, &control);
  return entry == form::kControls.end() ? nullptr : widgets_[static_cast<std::size_t>(entry - form::kControls.begin())];
}

void Form1::Form_Load() { PreSclrComb->setCurrentText(FormText(form::kPreScalerAtLoad)); }

}  // namespace kvg
