#include <QCoreApplication>
#include <iostream>

#include "cli/kvgsize.h"

int main(int argc, char** argv) {
  // Left tied, every batch line read would flush the line written before it.
  std::cin.tie(nullptr);
  std::ios::sync_with_stdio(false);
  const QCoreApplication app(argc, argv);
  return kvg::cli::RunKvgsize(QCoreApplication::arguments(), std::cin, std::cout, std::cerr);
}
