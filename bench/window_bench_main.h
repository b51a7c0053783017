// The main() of the benchmarks that drive the real window: one QApplication,
// offscreen unless a platform is chosen, for every benchmark of the program.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QtGlobal>

namespace kvg::bench {

inline QtMessageHandler toolkitHandler = nullptr;

// The offscreen platform says this on every fixed-size show; it would bury the table.
inline void DropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
  toolkitHandler(type, context, message);
}

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  toolkitHandler = qInstallMessageHandler(DropSizeHintNotice);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kvg::bench
