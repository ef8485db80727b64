#include "inert_platform.h"

#include <cstdio>
#include <cstdlib>

namespace ormbel::bench {

int InertPlatform::ShowMessage(const std::string&, ButtonSet, const std::string&) {
  return 0;
}

bool InertPlatform::ShowWait(const std::string&, double, const std::string&) {
  return true;
}

int InertPlatform::RandomInt(int) {
  return 1;
}

std::unique_ptr<Timer> InertPlatform::CreateTimer(int intervalMs, std::function<void()>) {
  return std::make_unique<InertTimer>(intervalMs);
}

void InertPlatform::EndGame() {
  // Nothing a cycle does may end the game; if it did, the figures would mean nothing.
  std::fputs("the game ended during the run\n", stderr);
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace ormbel::bench
