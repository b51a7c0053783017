/*
 * Sizes 100 mA with 1000 mAh and prints the full-scale ACR, or exits with 1 when the sizing fails.
 */
#include <cstdio>

#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"

int main() {
  const auto sized = kvg::SizeFromCurrentAndCapacity("100", "1000");
  if (!sized) return 1;
  std::printf("%s\n", kvg::NumberText(sized->FullScaleAcr).c_str());
  return 0;
}
