// kvg_bare_window: the floor that start-up is compared against. One
// fixed-size window with the calculator's kinds and numbers of controls,
// plainly made with the toolkit's defaults: 24 labels, 3 text boxes,
// 2 buttons, a drop-down list, the 727 by 242 chart, 31 small painted lines
// and a two-item menu bar. As in the calculator, 8 of the controls, the
// 6 formula labels and 24 of the lines start hidden.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

class Line : public QWidget {
 public:
  Line(QPoint from, QPoint to, QWidget* parent) : QWidget(parent), from_(from), to_(to) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(from, to).normalized().adjusted(-2, -2, 2, 2));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 3, Qt::SolidLine, Qt::RoundCap));
    painter.translate(-pos());
    painter.drawLine(from_, to_);
  }

 private:
  QPoint from_, to_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare reference window"));

  auto* client = new QWidget(&window);
  client->setFixedSize(759, 584);
  window.setCentralWidget(client);

  QList<QWidget*> hidden;
  for (int i = 0; i < 24; ++i) {
    auto* label = new QLabel(QStringLiteral("Caption number %1:").arg(i + 1), client);
    label->setGeometry(i < 12 ? 20 : 380, 10 + 24 * (i % 12), 340, 20);
    if (i >= 13) hidden << label;
  }
  for (int i = 0; i < 3; ++i) {
    auto* box = new QLineEdit(client);
    box->setGeometry(280, 24 + 40 * i, 81, 24);
    if (i == 2) hidden << box;
  }
  for (int i = 0; i < 2; ++i) {
    auto* button = new QPushButton(QStringLiteral("Calculate"), client);
    button->setGeometry(272 + 200 * i, 104, 97, 33);
    if (i == 1) hidden << button;
  }
  auto* list = new QComboBox(client);
  for (int m = 1; m <= 128; m *= 2) list->addItem(QString::number(m));
  list->setGeometry(232, 200, 81, 28);
  hidden << list;

  auto* chart = new QLabel(client);
  chart->setGeometry(16, 320, 727, 242);
  chart->setPixmap(QPixmap(QStringLiteral(":/bare/chart.png")));

  for (int i = 0; i < 31; ++i) {
    const QPoint at(32 + 22 * i, 316);
    auto* line = new Line(at, at + QPoint(i % 3 == 0 ? 0 : 8, -16), client);
    if (i >= 7) hidden << line;
  }
  for (QWidget* control : hidden) control->hide();

  window.menuBar()->addAction(QStringLiteral("&Equations"));
  window.menuBar()->addAction(QStringLiteral("&Help"));
  window.menuBar()->addAction(QStringLiteral("&Parts"));
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);

  window.show();
  return QApplication::exec();
}
