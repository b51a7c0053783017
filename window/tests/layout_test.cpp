// Where every control stands, how it writes its text, and the pictures.
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

#include "window/filled_shape.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window/line_control.h"
#include "window/pictures.h"
#include "window/tests/caption_ink.h"
#include "window/tests/layout_facts.h"
#include "window/tests/window_fixture.h"

namespace kvg {

// Compares the shown window with the layout written out as numbers: places, line ends, fonts,
// captions and pictures. init opens and shows a new form for each test and row, and the tests look
// controls up by object name. Sizes in twips are divided by 15 to get pixels. The pictures are
// compared pixel by pixel with their 1x files, so these tests count on one device pixel per
// logical pixel. Some expected counts come from layout_facts, so they follow the layout when a
// control is added.
class LayoutTest : public FormFixture {
  Q_OBJECT

  QImage client() const { return form->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

 private slots:
  // The window is shown here so that all tests see it laid out, and so that an isVisible check
  // would mean something.
  void init() {
    openForm();
    form->show();
  }
  void cleanup() { closeForm(); }

  void controlsStandWhereLaidOut_data();
  // QTest runs the slots in the order they are declared here, not in the order of the definitions
  // below.
  void controlsStandWhereLaidOut();
  void linesKeepTheirEndPoints_data();
  void linesKeepTheirEndPoints();
  void textsUseTheirFontAndAlignment_data();
  void textsUseTheirFontAndAlignment();
  void namedFontsResolveToTheFallbackFaces();
  void firstInstalledFamily_data();
  void firstInstalledFamily();
  void captionsFit_data();
  void captionsFit();
  void onlyInputsAndButtonsTakeTheFocus();
  void picturesComeFromTheCompiledResources();
  void chartAtNaturalSizeWithTheLogoInFront();
};

void LayoutTest::controlsStandWhereLaidOut_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("pixels");  // the twips divided by 15
  QTest::newRow("Label1") << "Label1" << QRect(72, 24, 193, 17);
  QTest::newRow("ImaxTxt") << "ImaxTxt" << QRect(280, 24, 81, 24);
  QTest::newRow("Label2") << "Label2" << QRect(72, 64, 193, 25);
  QTest::newRow("BattCapTxt") << "BattCapTxt" << QRect(280, 64, 81, 24);
  QTest::newRow("Label11") << "Label11" << QRect(72, 88, 193, 25);
  QTest::newRow("Calc1Btn") << "Calc1Btn" << QRect(272, 104, 97, 33);
  QTest::newRow("Label12") << "Label12" << QRect(424, 16, 169, 25);
  QTest::newRow("SnsRCalcLbl") << "SnsRCalcLbl" << QRect(424, 56, 297, 17);
  QTest::newRow("PreSclrCalcLbl") << "PreSclrCalcLbl" << QRect(424, 96, 289, 17);
  QTest::newRow("ChrgLSBlbl") << "ChrgLSBlbl" << QRect(48, 232, 249, 25);
  QTest::newRow("ACRLbl") << "ACRLbl" << QRect(376, 232, 337, 25);
  QTest::newRow("BattCapLbl") << "BattCapLbl" << QRect(48, 160, 348, 21);
  // The width is 9975 twips in the shape's own unit: 9975 / 15 = 665.
  QTest::newRow("BattCapBarShape") << "BattCapBarShape" << QRect(48, 184, 665, 9);
  QTest::newRow("Label15") << "Label15" << QRect(48, 200, 57, 17);
  QTest::newRow("Label14") << "Label14" << QRect(352, 200, 57, 17);
  QTest::newRow("Label13") << "Label13" << QRect(664, 200, 49, 17);
  QTest::newRow("Image1") << "Image1" << QRect(16, 320, 727, 242);
  QTest::newRow("Image2") << "Image2" << QRect(288, 520, 143, 33);
  QTest::newRow("Label16") << "Label16" << QRect(720, 568, 25, 17);
  QTest::newRow("PreSclrLbl") << "PreSclrLbl" << QRect(384, 568, 201, 25);
  // The client is 584 pixels high, so the controls from here to MaxIlbl begin at or below its
  // lower edge. They are hidden, but their places are still held to the layout.
  QTest::newRow("Label4") << "Label4" << QRect(16, 584, 209, 17);
  QTest::newRow("SnsRtxt") << "SnsRtxt" << QRect(232, 584, 81, 23);
  QTest::newRow("SnsRLbl") << "SnsRLbl" << QRect(384, 592, 281, 25);
  QTest::newRow("Label3") << "Label3" << QRect(96, 624, 121, 17);
  QTest::newRow("PreSclrComb") << "PreSclrComb" << QRect(232, 624, 81, 28);
  QTest::newRow("Calc2Btn") << "Calc2Btn" << QRect(336, 624, 241, 33);
  QTest::newRow("MaxIlbl") << "MaxIlbl" << QRect(416, 624, 289, 25);
  QTest::newRow("Frame1") << "Frame1" << QRect(616, 576, 641, 113);
  // Inside the frame, from its corner.
  QTest::newRow("Label5") << "Label5" << QRect(24, 32, 137, 17);
  QTest::newRow("Label6") << "Label6" << QRect(24, 80, 289, 17);
  QTest::newRow("Label10") << "Label10" << QRect(344, 80, 289, 17);
}

// geometry is relative to the parent widget, which is why the labels of the frame have small
// coordinates of their own.
void LayoutTest::controlsStandWhereLaidOut() {
  QFETCH(QString, name);
  QFETCH(QRect, pixels);
  QCOMPARE(control(name)->geometry(), pixels);
}

void LayoutTest::linesKeepTheirEndPoints_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QVector<float>>("ends");  // x1, y1, x2, y2 in twips
  QTest::newRow("base line") << "Line1" << QVector<float>{720, 3360, 10680, 3360};
  // The first end is the lower one. The ends are compared in this order, so a line that sorted its
  // ends would fail here.
  QTest::newRow("right tick, drawn up") << "Line5" << QVector<float>{10680, 3360, 10680, 3240};
  QTest::newRow("middle tick") << "Line6" << QVector<float>{5640, 3240, 5640, 3360};
  QTest::newRow("left tick") << "Line8" << QVector<float>{720, 3240, 720, 3360};
  QTest::newRow("slot 0 shaft") << "Line2_0" << QVector<float>{480, 4680, 480, 4200};
  // A head stroke starts at the lower end of the shaft and runs 120 twips sideways and 240 up:
  // from (480, 4680) to (600, 4440). The arrow therefore points down.
  QTest::newRow("slot 0 right stroke") << "Line3_0" << QVector<float>{480, 4680, 600, 4440};
  QTest::newRow("slot 0 left stroke") << "Line4_0" << QVector<float>{480, 4680, 360, 4440};
  // The slots are not evenly spaced: from slot 3 to slot 5 it is 2160 twips, but from slot 7 to
  // slot 8 alone 1920. An x position cannot be worked out as the slot times a constant.
  QTest::newRow("slot 3 shaft") << "Line2_3" << QVector<float>{3120, 4680, 3120, 4200};
  QTest::newRow("slot 5 right stroke") << "Line3_5" << QVector<float>{5280, 4680, 5400, 4440};
  QTest::newRow("slot 7 left stroke") << "Line4_7" << QVector<float>{7440, 4680, 7320, 4440};
  QTest::newRow("slot 8 shaft") << "Line2_8" << QVector<float>{9360, 4680, 9360, 4200};
  QTest::newRow("slot 8 left stroke") << "Line4_8" << QVector<float>{9360, 4680, 9240, 4440};
}

void LayoutTest::linesKeepTheirEndPoints() {
  QFETCH(QString, name);
  QFETCH(QVector<float>, ends);
  const auto* line = control<LineControl>(name);
  // The floats are compared exactly. That works because the ends are whole twips, which a float of
  // this size holds without rounding.
  QCOMPARE(QVector<float>({line->X1(), line->Y1(), line->X2(), line->Y2()}), ends);
  // Drawn where the end points say, in the client's pixels.
  QVERIFY(line->geometry().contains(QPoint(int(ends[0] / 15), int(ends[1] / 15))));
  // An upright line has no width of its own, so its widget needs a rectangle wider than the bare
  // line to contain both ends. For the slot 0 shaft they are (32, 312) and (32, 280).
  QVERIFY(line->geometry().contains(QPoint(int(ends[2] / 15), int(ends[3] / 15))));
}

void LayoutTest::textsUseTheirFontAndAlignment_data() {
  QTest::addColumn<QString>("name");
  // Zero is free to mean the window's own font because a real point size is greater than zero.
  QTest::addColumn<double>("points");  // 0: the window's own font
  QTest::addColumn<bool>("underlined");
  QTest::addColumn<int>("horizontal");
  QTest::newRow("Label1") << "Label1" << 12.0 << false << int(Qt::AlignRight);
  QTest::newRow("ImaxTxt") << "ImaxTxt" << 12.0 << false << int(Qt::AlignRight);
  QTest::newRow("BattCapTxt") << "BattCapTxt" << 12.0 << false << int(Qt::AlignRight);
  QTest::newRow("Label11") << "Label11" << 12.0 << false << int(Qt::AlignLeft);
  QTest::newRow("Label12") << "Label12" << 12.0 << true << int(Qt::AlignLeft);
  QTest::newRow("ACRLbl") << "ACRLbl" << 12.0 << false << int(Qt::AlignLeft);
  QTest::newRow("Label15") << "Label15" << 9.75 << false << int(Qt::AlignLeft);
  QTest::newRow("Label14") << "Label14" << 9.75 << false << int(Qt::AlignHCenter);
  QTest::newRow("Label13") << "Label13" << 9.75 << false << int(Qt::AlignRight);
  QTest::newRow("Label16") << "Label16" << 0.0 << false << int(Qt::AlignLeft);
  QTest::newRow("Label4") << "Label4" << 12.0 << false << int(Qt::AlignRight);
  QTest::newRow("SnsRtxt") << "SnsRtxt" << 12.0 << false << int(Qt::AlignRight);
  QTest::newRow("Label5") << "Label5" << 0.0 << false << int(Qt::AlignLeft);
}

// The rows must name labels or line edits: whatever is not a QLabel is taken for a QLineEdit
// without a further check.
void LayoutTest::textsUseTheirFontAndAlignment() {
  QFETCH(QString, name);
  QFETCH(double, points);
  QFETCH(bool, underlined);
  QFETCH(int, horizontal);
  const QWidget* text = control(name);
  if (points == 0) {
    QCOMPARE(text->font(), form->font());
  } else {
    QCOMPARE(text->font().pointSizeF(), points);
    QVERIFY(text->font().bold());
    QVERIFY(!text->font().italic());
    QVERIFY(!text->font().strikeOut());
    QCOMPARE(text->font().underline(), underlined);
    // Only the family that would win is asked for, so no fallback search runs.
    QCOMPARE(text->font().families(), QStringList{FirstInstalledFamily(QFontDatabase::families())});
  }
  Qt::Alignment alignment;
  if (const auto* label = qobject_cast<const QLabel*>(text)) {
    alignment = label->alignment();
    QVERIFY(alignment.testFlag(Qt::AlignTop));
    // Plain text keeps Qt from reading a caption as markup. Without word wrap a long caption stays
    // on one line, which the fitting test relies on.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(!label->wordWrap());
  } else {
    alignment = qobject_cast<const QLineEdit*>(text)->alignment();
  }
  // The mask drops the vertical bits, so a label aligned to the top and the right compares equal
  // to AlignRight.
  QCOMPARE(int(alignment & Qt::AlignHorizontal_Mask), horizontal);
}

void LayoutTest::firstInstalledFamily_data() {
  QTest::addColumn<QStringList>("installed");
  QTest::addColumn<QString>("chosen");
  // The preferred family stands last among the installed ones, so taking the first match in the
  // installed list would fail.
  QTest::newRow("MS Sans Serif installed") << QStringList{"DejaVu Sans", "Liberation Sans", "MS Sans Serif"}
                                           << "MS Sans Serif";
  // Arial comes earlier in the installed list but later in the order of preference, and the
  // preference decides.
  QTest::newRow("the first fallback in the list's order") << QStringList{"DejaVu Sans", "Arial", "Liberation Sans"}
                                                          << "Liberation Sans";
  // The match ignores case, but the answer keeps the installed spelling.
  QTest::newRow("any case") << QStringList{"liberation sans"} << "liberation sans";
  // The foundry in brackets is ignored for the match but stays in the result, as the installed
  // list has it.
  QTest::newRow("with its foundry") << QStringList{"Noto Sans", "DejaVu Sans [PfEd]"} << "DejaVu Sans [PfEd]";
  // Arial Black starts with Arial, so a test for a mere prefix would wrongly choose it.
  QTest::newRow("a longer name is another family") << QStringList{"Arial Black", "Helvetica"} << "Helvetica";
  QTest::newRow("none of them") << QStringList{"Noto Sans", "Cantarell"} << QString();
  QTest::newRow("nothing installed") << QStringList{} << QString();
}

void LayoutTest::firstInstalledFamily() {
  QFETCH(QStringList, installed);
  QFETCH(QString, chosen);
  QCOMPARE(FirstInstalledFamily(installed), chosen);
}

void LayoutTest::namedFontsResolveToTheFallbackFaces() {
  const QStringList faces = NamedFontFamilies();
  for (const char* name : {"Label1", "ImaxTxt", "Calc1Btn", "Label12", "BattCapLbl", "Label13", "PreSclrComb"}) {
    // QFont holds what was asked for, while QFontInfo reports the face really used, and that is
    // the one to compare. The names cover labels, a text box, a button and the list.
    const QString resolved = QFontInfo(control(QString::fromLatin1(name))->font()).family();
    QVERIFY2(faces.contains(resolved), qPrintable(QStringLiteral("%1 resolved to %2").arg(name, resolved)));
  }
}

void LayoutTest::captionsFit_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  // Every visible caption as laid out, found rather than listed.
  Form1 laidOut;
  // QTest calls a _data slot before init, so the fixture's form is not open yet and the table
  // needs a window of its own. It closes when this function returns; the rows keep copies of the
  // texts.
  laidOut.show();
  // Labels that hold a picture are left out because they have no caption to fit. A label in a
  // hidden frame is left out as well, since isVisibleTo looks at its parents too.
  for (const QLabel* label : laidOut.findChildren<QLabel*>())
    if (label->isVisibleTo(&laidOut) && label->pixmap().isNull())
      QTest::newRow(qPrintable(label->objectName())) << label->objectName() << label->text();
  for (const QPushButton* button : laidOut.findChildren<QPushButton*>())
    if (button->isVisibleTo(&laidOut))
      QTest::newRow(qPrintable(button->objectName())) << button->objectName() << button->text();
  // The longest figures the commands write.
  QTest::newRow("resistor of 100/1000") << "SnsRCalcLbl" << "Sense Resistor (mOhm): 278.53";
  QTest::newRow("prescaler of 100/1000") << "PreSclrCalcLbl" << "Pre-Scaler M: 128";
  QTest::newRow("LSB of 100/1000") << "ChrgLSBlbl" << "Charge LSB (uAh): 15.259";
  QTest::newRow("ACR of 100/1000") << "ACRLbl" << "Actual Full Scale ACR (mAh): 999.99";
  QTest::newRow("capacity of 100/1000") << "BattCapLbl" << "Battery Capacity (mAh): 1000";
  QTest::newRow("ACR of 10 mOhm/128") << "ACRLbl" << "Actual Full Scale ACR (mAh): 27852.8";
  // The figures belong together with the row above: 425 uAh is 0.425 mAh, and 0.425 * 65536 =
  // 27852.8.
  QTest::newRow("LSB of 10 mOhm/128") << "ChrgLSBlbl" << "Charge LSB (uAh): 425";
}

// A caption is measured in up to three ways: the ink it paints, the height of its font, and, where
// the font is not the window's own, its full advance width. The window under test still shows its
// starting text; the caption from the row is handed to the measuring code.
void LayoutTest::captionsFit() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  const QWidget* captioned = control(name);
  const QRect room = CaptionRect(captioned);
  const QFontMetrics metrics(captioned->font());
  QVERIFY2(InkStaysInside(captioned, caption), qPrintable(QStringLiteral("%1 is clipped").arg(caption)));
  QVERIFY(metrics.height() <= room.height());
  // The named faces fit with their whole advance too; the window's own face
  // may lend its trailing bearing to the edge ("v0.2" in DejaVu Sans).
  if (captioned->font() != form->font()) {
    const int advance = metrics.horizontalAdvance(caption);
    QVERIFY2(advance <= room.width(), qPrintable(QStringLiteral("%1 px in %2 px").arg(advance).arg(room.width())));
  }
}

void LayoutTest::onlyInputsAndButtonsTakeTheFocus() {
  // Counted so that the loop cannot pass by matching nothing: the total must equal the labels,
  // pictures, lines and shapes of the layout.
  int drawnOnly = 0;
  // findChildren also goes into nested widgets, so the labels inside the frame are checked as
  // well.
  for (const QWidget* child : form->centralWidget()->findChildren<QWidget*>()) {
    // The pictures are QLabels too, so the first cast covers them along with the captions.
    if (!qobject_cast<const QLabel*>(child) && !qobject_cast<const LineControl*>(child) &&
        !qobject_cast<const FilledShape*>(child))
      continue;
    ++drawnOnly;
    QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
  }
  using layout_facts::Count;
  QCOMPARE(drawnOnly, Count(form::Kind::Label) + Count(form::Kind::Picture) + layout_facts::kLineCount +
                          Count(form::Kind::Shape));
}

void LayoutTest::picturesComeFromTheCompiledResources() {
  const struct {
    QString path;
    QSize size;
  } pictures[] = {{pictures::kChart, {727, 242}},
                  {pictures::kLogo, {143, 33}},
                  {pictures::kIcon16, {16, 16}},
                  {pictures::kIcon32, {32, 32}}};
  for (const auto& picture : pictures) {
    // A pixmap loaded from a missing path is merely null with size 0 by 0. Checking the path first
    // makes the failure name the file.
    QVERIFY2(QFile::exists(picture.path), qPrintable(picture.path));
    QCOMPARE(QPixmap(picture.path).size(), picture.size);
  }
  // QPixmap::size counts device pixels, so these two checks hold at a scale factor of 1.
  QCOMPARE(control<QLabel>(QStringLiteral("Image1"))->pixmap().size(), QSize(727, 242));
  QCOMPARE(control<QLabel>(QStringLiteral("Image2"))->pixmap().size(), QSize(143, 33));
  // Scaled contents would stretch the picture to the label's rectangle and hide a picture of the
  // wrong size.
  QVERIFY(!control<QLabel>(QStringLiteral("Image1"))->hasScaledContents());
}

void LayoutTest::chartAtNaturalSizeWithTheLogoInFront() {
  const QImage chart = QImage(pictures::kChart).convertToFormat(QImage::Format_RGB32);
  const QImage logo = QImage(pictures::kLogo).convertToFormat(QImage::Format_RGB32);
  const QImage shown = client();
  const QPoint chartAt(16, 320);
  // Image2's corner less Image1's: (288 - 16, 520 - 320) = (272, 200).
  const QRect logoInChart(QPoint(272, 200), logo.size());
  int logoDiffersFromChart = 0;
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x) {
      const QRgb pixel = shown.pixel(chartAt + QPoint(x, y));
      if (logoInChart.contains(x, y)) {
        // The logo's pixels are counted from its own corner, so chart pixel (272, 200) is compared
        // with logo pixel (0, 0).
        const QRgb logoPixel = logo.pixel(QPoint(x, y) - logoInChart.topLeft());
        QCOMPARE(pixel, logoPixel);
        logoDiffersFromChart += logoPixel != chart.pixel(x, y) ? 1 : 0;
      } else {
        // Outside the logo an exact match shows that the chart is neither scaled nor shifted, and
        // that no other control paints over it.
        QCOMPARE(pixel, chart.pixel(x, y));
      }
    }
  QVERIFY(logoDiffersFromChart > 100);  // the logo is really seen over the chart
}

}  // namespace kvg

QTEST_MAIN(kvg::LayoutTest)
#include "layout_test.moc"
