#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/platform.h"

namespace ormbel::testing {

// Thrown where the real game would end the application.
struct GameEnded : std::runtime_error {
  GameEnded() : std::runtime_error("the game ended") {}
};

struct ShownMessage {
  std::string text;
  ButtonSet buttons;
  std::string caption;
};

struct ShownWait {
  std::string text;
  double durationMs;
  std::string caption;
};

// Where a broken script is reported: GoogleTest's failure by default; the Qt tests report
// through Qt Test instead (support/qt_failures.cpp), so the failure fails the test there too.
using ScriptFailureReporter = void (*)(const std::string& message);
void SetScriptFailureReporter(ScriptFailureReporter reporter);
void ReportScriptFailure(const std::string& message);

// A timer the test drives by hand: Fire() runs one tick.
class ScriptedTimer : public Timer {
 public:
  ScriptedTimer(int intervalMs, std::function<void()> onTick)
      : interval_(intervalMs), onTick_(std::move(onTick)) {}

  void Start() override { running_ = true; }
  void Stop() override { running_ = false; }
  bool IsRunning() const override { return running_; }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  int Interval() const override { return interval_; }

  // One tick; firing a stopped timer fails the test, since the game never sees one.
  void Fire();

 private:
  bool running_ = false;
  int interval_;
  std::function<void()> onTick_;
};

// The platform as a script: the answers to messages, the outcome of waits and the numbers
// drawn, each optionally with something that happens while that dialog is open (a
// timer tick, a breakdown). Everything shown is recorded in order.
//
//   platform.Answer(1);                          // the next message: "Нет"
//   platform.WaitRunsFull([&] { clock.Tick(); }); // a tick during the wait
//   platform.Draw(19);
//
// A notice (one button) with nothing scripted is answered 0; an unscripted message with
// two buttons or more, wait or draw fails the test.
class ScriptedPlatform : public Platform {
 public:
  ~ScriptedPlatform() override;

  ScriptedPlatform& Answer(int answer, std::function<void()> during = {});
  ScriptedPlatform& WaitRunsFull(std::function<void()> during = {});
  ScriptedPlatform& WaitCancelled(std::function<void()> during = {});
  ScriptedPlatform& Draw(int value);
  ScriptedPlatform& Draws(std::initializer_list<int> values);

  int ShowMessage(const std::string& text, ButtonSet buttons, const std::string& caption) override;
  bool ShowWait(const std::string& text, double durationMs, const std::string& caption) override;
  int RandomInt(int n) override;
  std::unique_ptr<Timer> CreateTimer(int intervalMs, std::function<void()> onTick) override;
  [[noreturn]] void EndGame() override;

  // What was shown, in order.
  std::vector<ShownMessage> messages;
  std::vector<ShownWait> waits;
  std::vector<int> drawRanges;
  int endings = 0;

  // Texts of all messages, for compact assertions.
  std::vector<std::string> MessageTexts() const;
  // Forgets what was shown so far (the script stays).
  void ClearShown();
  // True when every scripted step has been used.
  bool ScriptUsedUp() const;

 private:
  struct Step {
    int value;
    std::function<void()> during;
  };
  std::deque<Step> answers_;
  std::deque<Step> waitSteps_;
  std::deque<int> draws_;
};

}  // namespace ormbel::testing
