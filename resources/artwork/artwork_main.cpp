/*
 * Renders the chart, logo and icon pictures through kvg::art and saves them under fixed names in
 * one directory, the current one unless an argument names another. Both writers turn a failure
 * into an exception carrying the path and error text, so main stops at the first failure and
 * leaves files already written in place. The exit code is 0 on success, 1 when writing fails and 2
 * for too many arguments.
 */
#include "chart.h"
#include "emblem.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

// QSaveFile replaces path only on commit(), so a short write leaves an existing file as it was.
void writeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

void writePng(const QString& path, const QImage& image) {
  QImageWriter writer(path, "png");
  if (!writer.write(image))
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, writer.errorString()).toStdString());
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 2) {
    std::fprintf(stderr, "usage: kvg_artwork [output-directory]\n");
    return 2;
  }
  const QDir out(args.size() == 2 ? args[1] : QStringLiteral("."));
  try {
    // The directory is not created here, so a mistyped path ends the run before anything is drawn.
    if (!out.exists()) throw std::runtime_error(QStringLiteral("%1 does not exist").arg(out.path()).toStdString());
    writePng(out.filePath(QStringLiteral("chart.png")), kvg::art::drawChart());
    writePng(out.filePath(QStringLiteral("logo.png")), kvg::art::drawLogo());
    writePng(out.filePath(QStringLiteral("chart@2x.png")), kvg::art::drawChart(2));
    writePng(out.filePath(QStringLiteral("logo@2x.png")), kvg::art::drawLogo(2));

    // Both images are kept so that the ICO holds the same pictures as the two PNG files.
    const QImage icon16 = kvg::art::paletteIcon(16, kvg::art::iconSilver);
    const QImage icon32 = kvg::art::paletteIcon(32);
    writePng(out.filePath(QStringLiteral("icon-16.png")), icon16);
    writePng(out.filePath(QStringLiteral("icon-32.png")), icon32);
    writeFile(out.filePath(QStringLiteral("kvgcalc.ico")), kvg::art::icoFile({icon16, icon32}));

    writeFile(out.filePath(QStringLiteral("kvgcalc.svg")), kvg::art::emblemSvg().toUtf8());
    for (const int size : {48, 64, 128, 192, 256, 512})
      writePng(out.filePath(QStringLiteral("icon-%1.png").arg(size)), kvg::art::emblemImage(size));
    writePng(out.filePath(QStringLiteral("icon-maskable-512.png")), kvg::art::maskableIcon(512));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvg_artwork: %s\n", e.what());
    return 1;
  }
  return 0;
}
