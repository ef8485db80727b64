#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "core/platform.h"
#include "core/random.h"

namespace ormbel::ui {

// A game timer on a QTimer, firing on the event thread.
class QtTimer : public Timer {
 public:
  QtTimer(int intervalMs, std::function<void()> onTick);

  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool IsRunning() const override { return timer_.isActive(); }
  void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
  int Interval() const override { return timer_.interval(); }

 private:
  QTimer timer_;
};

// The game's platform: modal Qt dialogs with nested event loops, so timers keep firing
// while a message or a wait is open.
class QtPlatform : public Platform {
 public:
  int ShowMessage(const std::string& text, ButtonSet buttons, const std::string& caption) override;
  bool ShowWait(const std::string& text, double durationMs, const std::string& caption) override;
  int RandomInt(int n) override;
  std::unique_ptr<Timer> CreateTimer(int intervalMs, std::function<void()> onTick) override;
  // Leaves at once, from however deep in nested dialogs: nothing is saved, so nothing
  // needs unwinding.
  [[noreturn]] void EndGame() override;

 private:
  RandomGenerator random_;
};

}  // namespace ormbel::ui
