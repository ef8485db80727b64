#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/platform.h"

namespace ormbel {

// The rules of the main window: its clock and contract labels and its three timers.
class MainWindow {
 public:
  static constexpr int ClockIntervalMs = 1000;
  static constexpr int RandomEventsIntervalMs = 3000;
  static constexpr int ContractIntervalMs = 30000;

  explicit MainWindow(Game& game);

  // Starts the clock and the random events, as loading the window does.
  void Start();

  const std::string& ClockCaption() const { return clockCaption_; }
  const std::string& ContractCaption() const { return contractCaption_; }
  bool ContractLabelVisible() const { return contractVisible_; }

  Timer& ClockTimer() { return *tmrTime_; }
  Timer& RandomEventsTimer() { return *tmrZZZ_; }
  Timer& ContractTimer() { return *tmr_1_; }

  // Called after the clock or contract label changed, so the window can repaint.
  void SetChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }

 private:
  void Changed();

  Game& game_;
  std::string clockCaption_ = "00 : 00";
  std::string contractCaption_ = "ЛД: ост. 0 дней";
  bool contractVisible_ = false;
  std::unique_ptr<Timer> tmrTime_;
  std::unique_ptr<Timer> tmrZZZ_;
  std::unique_ptr<Timer> tmr_1_;
  std::function<void()> changed_;
};

}  // namespace ormbel
