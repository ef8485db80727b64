#include "core/main_window.h"

namespace ormbel {

MainWindow::MainWindow(Game& game)
    : game_(game),
      tmrTime_(game.platform().CreateTimer(ClockIntervalMs, [] {})),
      tmrZZZ_(game.platform().CreateTimer(RandomEventsIntervalMs, [] {})),
      tmr_1_(game.platform().CreateTimer(ContractIntervalMs, [] {})) {}

void MainWindow::Start() {
  tmrTime_->Start();
  tmrZZZ_->Start();
}

void MainWindow::Changed() {
  if (changed_) {
    changed_();
  }
}

}  // namespace ormbel
