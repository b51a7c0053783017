// The small drawing controls and the message box, on their own.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "window/filled_shape.h"
#include "window/line_control.h"
#include "window/message_box.h"
#include "window/message_texts.h"

namespace kvg {
namespace {

// How many pixels of the column (or row) are painted in the colour.
int CountInColumn(const QImage& image, int x, QColor colour) {
  int count = 0;
  // The colour match is exact, so a blended edge pixel does not count and a result of 3 means
  // three pixels of the full colour.
  for (int y = 0; y < image.height(); ++y) count += image.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}
int CountInRow(const QImage& image, int y, QColor colour) {
  int count = 0;
  for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

// Grabbing paints the widget with its children even though it was never shown. RGB32 drops the
// alpha channel, so pixel colours compare equal to opaque palette colours. The tests index the
// image by widget pixels, which matches at a device pixel ratio of 1.
QImage Render(QWidget& ground) { return ground.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Runs `look` on the shown box from inside its own loop, then presses OK.
template <typename Look>
void AnswerNextBox(QObject* context, Look look) {
  // Must be called before ShowMessageBox, which does not return until the box is answered: the
  // zero timer waits in the queue and fires once the box's own loop runs. `look` is copied into
  // the timer, but whatever it captures by reference has to live until then.
  QTimer::singleShot(0, context, [look] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(top);
      if (!box || !box->isVisible()) continue;
      // Looks before closing, while the box is still visible and laid out, so sizes and texts read
      // here are the ones on the screen.
      look(*box);
      box->done(QMessageBox::Ok);
    }
  });
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot named with _data first fills
// the rows for the slot of the same name. The hook test removes its hook at the end, which the
// later tests rely on to get a real box.
class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void lineKeepsItsEndPointsAndBoundsThePen_data();
  void lineKeepsItsEndPointsAndBoundsThePen();
  void lineIsThreePixelsWideInTheForeground();
  void shapeWidthKeepsTheLeftEdge_data();
  void shapeWidthKeepsTheLeftEdge();
  void shapePaintsOnlyItsFill();
  void hookTakesEveryBoxUnchanged();
  void realBoxIsModalWithOneOkButton();
  void realBoxKeepsHardLinesWholeAndNamesItsIcon_data();
  void realBoxKeepsHardLinesWholeAndNamesItsIcon();
  void focusGoesBackWhereItWasAfterABox();
};

// The rows cover both directions along each axis, since a control's rectangle has to be built from
// the smaller and larger coordinate whichever end comes first. The last row has ends that fall
// between pixels.
void ToolkitTest::lineKeepsItsEndPointsAndBoundsThePen_data() {
  QTest::addColumn<QVector<float>>("ends");  // x1, y1, x2, y2 in twips
  QTest::newRow("horizontal") << QVector<float>{720, 3360, 10680, 3360};
  QTest::newRow("drawn upwards") << QVector<float>{10680, 3360, 10680, 3240};
  QTest::newRow("head stroke leftwards") << QVector<float>{480, 4680, 360, 4440};
  QTest::newRow("off the pixel grid") << QVector<float>{7.5f, 20, 100, 52.5f};
}

void ToolkitTest::lineKeepsItsEndPointsAndBoundsThePen() {
  QFETCH(QVector<float>, ends);
  QWidget ground;
  LineControl line(ends[0], ends[1], ends[2], ends[3], &ground);
  QCOMPARE(line.X1(), ends[0]);
  QCOMPARE(line.Y1(), ends[1]);
  QCOMPARE(line.X2(), ends[2]);
  QCOMPARE(line.Y2(), ends[3]);
  // Both end points with the pen's reach around them lie inside the control.
  const int reach = LineControl::kPenPixels / 2;
  for (const QPointF end : {QPointF(ends[0], ends[1]), QPointF(ends[2], ends[3])}) {
    // 15 twips make a pixel, and toPoint rounds to the nearest: the end (7.5, 20) is (0.5, 1.33)
    // in pixels and becomes (1, 1), while (100, 52.5) becomes (7, 4).
    const QPoint pixel = (end / 15).toPoint();
    // The square around the end is 2 * reach + 1 pixels wide, so a pen of three pixels gives a
    // reach of 1 and a 3 by 3 square. A control any smaller would clip the pen at its ends.
    QVERIFY2(line.geometry().contains(QRect(pixel - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1))),
             qPrintable(QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y())));
  }
  QCOMPARE(line.focusPolicy(), Qt::NoFocus);
}

void ToolkitTest::lineIsThreePixelsWideInTheForeground() {
  QWidget ground;
  ground.setAutoFillBackground(true);
  ground.resize(760, 260);
  const QColor ink = ground.palette().color(QPalette::WindowText);
  LineControl across(720, 3360, 10680, 3360, &ground);  // y 224 px, x 48 to 712
  LineControl down(5640, 3240, 5640, 3360, &ground);    // x 376 px, y 216 to 224
  const QImage drawn = Render(ground);
  // Column 100 meets only the horizontal line. Row 220 below lies between the vertical line's ends
  // and clear of the horizontal line's rows 223 to 225, so neither count picks up the other line.
  QCOMPARE(CountInColumn(drawn, 100, ink), 3);
  QCOMPARE(drawn.pixelColor(100, 224), ink);
  QCOMPARE(CountInRow(drawn, 220, ink), 3);
  QCOMPARE(drawn.pixelColor(376, 220), ink);
  QVERIFY(drawn.pixelColor(30, 224) != ink);  // nothing beyond the ends
  QVERIFY(drawn.pixelColor(730, 224) != ink);

  across.hide();
  QCOMPARE(CountInColumn(Render(ground), 100, ink), 0);
}

// The pixel width is rounded up and held between 0 and QWIDGETSIZE_MAX. 9975 twips are exactly 665
// pixels, while 5721.51 are 381.43 and give 382. Negative widths and NaN give an empty bar.
void ToolkitTest::shapeWidthKeepsTheLeftEdge_data() {
  QTest::addColumn<float>("twips");
  QTest::addColumn<int>("pixels");
  QTest::newRow("laid out") << 9975.0f << 665;
  QTest::newRow("part of a pixel") << 5721.51f << 382;
  QTest::newRow("empty") << 0.0f << 0;
  QTest::newRow("negative") << -2289655.2f << 0;
  QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0;
  QTest::newRow("beyond any screen") << 1e30f << QWIDGETSIZE_MAX;
}

void ToolkitTest::shapeWidthKeepsTheLeftEdge() {
  QFETCH(float, twips);
  QFETCH(int, pixels);
  QWidget ground;
  FilledShape bar({720, 2760, 9975, 135}, &ground);
  QCOMPARE(bar.Width(), 9975.0f);
  bar.SetWidth(twips);
  if (std::isnan(twips))
    QVERIFY(std::isnan(bar.Width()));
  else
    QCOMPARE(bar.Width(), twips);  // kept as given, unclamped
  // Only the width may change. The left edge 720 / 15 = 48, the top 2760 / 15 = 184 and the height
  // 135 / 15 = 9 stay as constructed, even when the bar is empty.
  QCOMPARE(bar.geometry(), QRect(48, 184, pixels, 9));
}

void ToolkitTest::shapePaintsOnlyItsFill() {
  QWidget ground;
  ground.setAutoFillBackground(true);
  ground.resize(760, 220);
  const QColor face = ground.palette().color(QPalette::Window);
  FilledShape bar({720, 2760, 9975, 135}, &ground);
  bar.SetWidth(3000);  // 200 px from x 48

  QImage drawn = Render(ground);
  // Row 188 is the middle of the bar's nine rows, 184 to 192, and column 148 is halfway along its
  // 200 pixels, so rounded corners cannot affect this sample.
  QCOMPARE(drawn.pixelColor(148, 188), QColor(128, 128, 255));
  QCOMPARE(drawn.pixelColor(48 + 200 + 2, 188), face);  // past its end
  QCOMPARE(drawn.pixelColor(100, 184 - 1), face);       // no outline above
  // Rounded: the very corner is not filled.
  QVERIFY(drawn.pixelColor(48, 184) != QColor(128, 128, 255));

  // A negative width has to leave nothing behind: both samples lie where the 200 pixel bar was
  // painted a moment ago.
  bar.SetWidth(-4.35f);
  drawn = Render(ground);
  QCOMPARE(drawn.pixelColor(50, 188), face);
  QCOMPARE(drawn.pixelColor(148, 188), face);
}

void ToolkitTest::hookTakesEveryBoxUnchanged() {
  QList<MessageBoxRequest> seen;
  QWidget owner;
  QList<QWidget*> parents;
  const MessageBoxHook before = SetMessageBoxHook([&](QWidget* parent, const MessageBoxRequest& request) {
    parents << parent;
    seen << request;
  });
  // Setting a hook hands back the one before it, which is empty here because no test has set one
  // yet.
  QVERIFY(!before);
  ShowMessageBox(&owner, {QStringLiteral("one\r\ntwo"), QMessageBox::Warning, QStringLiteral("Help")});
  QCOMPARE(seen.size(), 1);
  QCOMPARE(parents.value(0), &owner);
  // The hook gets the text with its \r\n as passed in; the line ends are changed only for a real
  // box, as the next test checks.
  QCOMPARE(seen[0].text, QStringLiteral("one\r\ntwo"));
  QCOMPARE(seen[0].icon, QMessageBox::Warning);
  QCOMPARE(seen[0].title, QStringLiteral("Help"));

  // The hook writes to this test's local lists, so it has to be taken out before they go. With an
  // empty hook, ShowMessageBox shows real boxes again.
  const MessageBoxHook mine = SetMessageBoxHook({});
  QVERIFY(mine);  // handed back, so a test can restore it
}

void ToolkitTest::realBoxIsModalWithOneOkButton() {
  struct Seen {
    bool found = false;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
  } seen;
  // Answers the box from inside its own loop, as a user would.
  QTimer::singleShot(0, this, [&seen] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(top);
      if (!box || !box->isVisible()) continue;
      seen = {true, box->text(), box->windowTitle(), box->icon(), int(box->buttons().size()), box->isModal()};
      // Clicking OK closes the box the way a user would. The done() after it ends the loop even if
      // the box has no OK button, so the test then fails on its checks instead of hanging.
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
      box->done(QMessageBox::Ok);
    }
  });
  QWidget owner;
  ShowMessageBox(&owner, {QStringLiteral("first\r\nsecond"), QMessageBox::Information,
                          QStringLiteral("KVG3310/KVG3320 Equations")});
  QVERIFY(seen.found);
  // The real box shows \r\n as a plain \n.
  QCOMPARE(seen.text, QStringLiteral("first\nsecond"));
  QCOMPARE(seen.title, QStringLiteral("KVG3310/KVG3320 Equations"));
  QCOMPARE(seen.icon, QMessageBox::Information);
  QCOMPARE(seen.buttons, 1);
  QVERIFY(seen.modal);
}

// `linesWhole` says whether the label must be at least as wide as its widest hard line. The
// warning has no line break, so its three repeats form one long line that is expected to wrap.
void ToolkitTest::realBoxKeepsHardLinesWholeAndNamesItsIcon_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("icon");
  QTest::addColumn<bool>("linesWhole");
  QTest::addColumn<QString>("iconName");
  QTest::newRow("help, lines over half the screen") << HelpText() << int(QMessageBox::Information) << true
                                                   << "Information";
  QTest::newRow("equations") << EquationsText() << int(QMessageBox::Information) << true << "Information";
  // One long sentence still wraps as the toolkit wraps it.
  QTest::newRow("warning, one sentence") << QStringLiteral("A maximum current of 0.0 mA reads as 0 and gives no "
                                                           "finite sense resistor. Enter a current other than 0. ")
                                                .repeated(3)
                                         << int(QMessageBox::Warning) << false << "Warning";
}

void ToolkitTest::realBoxKeepsHardLinesWholeAndNamesItsIcon() {
  QFETCH(QString, text);
  QFETCH(int, icon);
  QFETCH(bool, linesWhole);
  QFETCH(QString, iconName);
  int widestLine = 0, labelWidth = 0;
  QString seenIconName;
  AnswerNextBox(this, [&](QMessageBox& box) {
    // QMessageBox gives its text label and its icon label these object names, which is the only
    // way to reach them from outside. Should the text label not be found, the widths stay 0.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    const QFontMetrics metrics(label->font());
    for (const QString& line : label->text().split(QLatin1Char('\n')))
      widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
    labelWidth = label->contentsRect().width();
    if (auto* image = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
      seenIconName = image->accessibleName();
  });
  QWidget owner;
  ShowMessageBox(&owner, {text, static_cast<QMessageBox::Icon>(icon), QStringLiteral("Help")});
  // Without this check, a box that was never looked at would pass the rows with whole lines,
  // because 0 >= 0 is true.
  QVERIFY(widestLine > 0);
  // Works both ways: for a `linesWhole` of false, the label must be narrower than the line, which
  // proves that the text wrapped.
  QCOMPARE(labelWidth >= widestLine, linesWhole);
  QCOMPARE(seenIconName, iconName);
}

void ToolkitTest::focusGoesBackWhereItWasAfterABox() {
  QWidget owner;
  auto* first = new QLineEdit(&owner);
  auto* second = new QPushButton(QStringLiteral("Calculate"), &owner);
  second->move(0, 40);
  owner.show();
  QApplication::setActiveWindow(&owner);
  // Focus reaches a widget only in the active window, so the checks below mean something only once
  // activation has come through.
  QVERIFY(QTest::qWaitForWindowActive(&owner));
  second->setFocus();
  QCOMPARE(QApplication::focusWidget(), second);
  bool answered = false;
  AnswerNextBox(this, [&](QMessageBox& box) {
    // Shows that the callback really ran on an open box; otherwise the focus would never have
    // moved and the last check would prove nothing.
    answered = box.isVisible();
    // Whatever the owner's focus did meanwhile, it goes back where it was.
    first->setFocus();
  });
  ShowMessageBox(&owner, {QStringLiteral("A maximum current of 0.0 mA ..."), QMessageBox::Warning, QString()});
  QVERIFY(answered);
  // The window system may hand activation back some time after the box closes, so this polls
  // instead of checking once.
  QTRY_COMPARE(QApplication::focusWidget(), second);
  QVERIFY(owner.isActiveWindow());
}

}  // namespace kvg

// The class is declared in a .cpp file, so the moc output has to be included below for its
// meta-object to be built.
QTEST_MAIN(kvg::ToolkitTest)
#include "toolkit_test.moc"
