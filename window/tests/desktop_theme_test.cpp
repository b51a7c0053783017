// The window under a desktop's settings: CTest runs this on a virtual X
// server with XDG_CURRENT_DESKTOP=GNOME and GTK_THEME=Adwaita:dark, where a
// desktop-aware program would load the GTK 3 theme and its dark palette.
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "window/desktop_settings.h"
#include "window/form1.h"
#include "window/tests/caption_ink.h"
#include "window/tests/layout_facts.h"
#include "window/tests/window_fixture.h"

namespace kvg {

class DesktopTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Form1> form;

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so");
    QVERIFY2(QFile::exists(plugin), "install qt6-gtk-platformtheme: without the theme this test proves nothing");
    form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  void cleanupTestCase() { form.reset(); }

  void clientAreaIsLaidOutUnderTheMenuBar();
  void captionsAreSeenWhole();
  void staysLightUnderADarkDesktop_data();
  void staysLightUnderADarkDesktop();
};

void DesktopTest::clientAreaIsLaidOutUnderTheMenuBar() {
  const QMenuBar* bar = form->menuBar();
  QCOMPARE(bar->geometry(), QRect(0, 0, 759, bar->sizeHint().height()));
  QCOMPARE(form->centralWidget()->geometry(), QRect(0, bar->height(), 759, 584));
  QCOMPARE(form->size(), QSize(759, bar->height() + 584));
  // The toolkit's own menu bar, whatever the desktop's theme would make of it.
  QCOMPARE(bar->height(), 19);
}

void DesktopTest::captionsAreSeenWhole() {
  // Inside its control, and inside the client area, which the last label's
  // box passes by a pixel as laid out.
  const QWidget* client = form->centralWidget();
  int captions = 0;
  for (const QWidget* control : client->findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(control);
    const auto* button = qobject_cast<const QPushButton*>(control);
    const QString text = label ? label->text() : button ? button->text() : QString();
    if (text.isEmpty() || !control->isVisible()) continue;
    ++captions;
    const QRect seen = CaptionRect(control) & QRect(control->mapFrom(client, QPoint(0, 0)), client->size());
    QVERIFY2(InkStaysInside(control, text, seen),
             qPrintable(QStringLiteral("%1 (%2) is cut off").arg(control->objectName(), text)));
  }
  QCOMPARE(captions, layout_facts::CaptionsSeenAtStart());
}

void DesktopTest::staysLightUnderADarkDesktop_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("ground");  // QPalette::ColorRole
  QTest::addColumn<int>("ink");
  QTest::newRow("captions") << "Label1" << int(QPalette::Window) << int(QPalette::WindowText);
  QTest::newRow("results") << "ACRLbl" << int(QPalette::Window) << int(QPalette::WindowText);
  QTest::newRow("text box") << "ImaxTxt" << int(QPalette::Base) << int(QPalette::Text);
  QTest::newRow("button") << "Calc1Btn" << int(QPalette::Button) << int(QPalette::ButtonText);
}

void DesktopTest::staysLightUnderADarkDesktop() {
  QFETCH(QString, name);
  QFETCH(int, ground);
  QFETCH(int, ink);
  const QPalette& palette = Control(form.get(), name)->palette();
  const QColor back = palette.color(QPalette::ColorRole(ground));
  const QColor text = palette.color(QPalette::ColorRole(ink));
  // Dark ink on a light ground, as the chart on its white ground needs around it.
  QVERIFY2(back.lightness() >= 200, qPrintable(back.name()));
  QVERIFY2(text.lightness() <= 60, qPrintable(text.name()));
}

}  // namespace kvg

int main(int argc, char* argv[]) {
  kvg::IgnoreDesktopSettings();
  QApplication app(argc, argv);
  kvg::DesktopTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "desktop_theme_test.moc"
