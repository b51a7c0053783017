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

#include "form/layout.h"
#include "window/accessibility.h"
#include "window/form_table.h"
#include "window/pictures.h"
#include "window/raw_picture.h"
#include "window/taskbar.h"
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
  buildMenus();
  buildTabOrder();
  buildAccessibility();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  ImaxTxt->setFocus();
  RequestNoTaskbarButton(this);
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
  connect(mnuEquationsItem, &QAction::triggered, this, &Form1::mnuEquationsItem_Click);
  connect(mnuHelpItem, &QAction::triggered, this, &Form1::mnuHelpItem_Click);
  connect(Calc1Btn, &QPushButton::clicked, this, &Form1::Calc1Btn_Click);
  connect(Calc2Btn, &QPushButton::clicked, this, &Form1::Calc2Btn_Click);
}

void Form1::buildTabOrder() {
  // Every control with a tab index, in index order 0 to 30; Qt skips those
  // that take no focus, and hidden or disabled ones.
  QWidget* const byIndex[] = {
      ImaxTxt, BattCapTxt, Calc1Btn,   SnsRtxt,        PreSclrComb, Calc2Btn, Label1,     Label2,
      PreSclrLbl, SnsRLbl,  Label3,    Label4,         ChrgLSBlbl,  ACRLbl,   MaxIlbl,    Frame1,
      Label5,  Label6,     Label7,     Label8,         Label9,      Label10,  Label11,    BattCapLbl,
      Label13, Label14,    Label15,    SnsRCalcLbl,    PreSclrCalcLbl, Label12, Label16};
  static_assert(std::size(byIndex) == 31);
  for (std::size_t i = 1; i < std::size(byIndex); ++i)
    setTabOrder(byIndex[i - 1], byIndex[i]);
}

void Form1::Form_Load() { PreSclrComb->setCurrentText(FormText(form::kPreScalerAtLoad)); }

}  // namespace kvg
