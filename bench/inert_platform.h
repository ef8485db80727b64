#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/platform.h"

namespace ormbel::bench {

// A timer that never ticks: a window left open between two paints must not be cut off or
// charged by the clock.
class InertTimer : public Timer {
 public:
  explicit InertTimer(int intervalMs) : interval_(intervalMs) {}

  void Start() override { running_ = true; }
  void Stop() override { running_ = false; }
  bool IsRunning() const override { return running_; }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  int Interval() const override { return interval_; }

 private:
  bool running_ = false;
  int interval_;
};

// The world of a measuring run: every message takes its first label at once, every wait
// runs full at once, draws give 1 and timers never tick, so nothing opens over the window
// being measured and no cycle depends on chance.
class InertPlatform : public Platform {
 public:
  int ShowMessage(const std::string& text, ButtonSet buttons, const std::string& caption) override;
  bool ShowWait(const std::string& text, double durationMs, const std::string& caption) override;
  int RandomInt(int n) override;
  std::unique_ptr<Timer> CreateTimer(int intervalMs, std::function<void()> onTick) override;
  [[noreturn]] void EndGame() override;
};

}  // namespace ormbel::bench
