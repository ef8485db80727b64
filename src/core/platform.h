#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ormbel {

// Which labels a message window offers. Any int is accepted: values outside 0..4
// keep the window's design captions ("Ok" and "Отмена").
using ButtonSet = int;
inline constexpr ButtonSet ButtonsOk = 0;
inline constexpr ButtonSet ButtonsYesNo = 1;
inline constexpr ButtonSet ButtonsOkCancel = 2;
inline constexpr ButtonSet ButtonsOnOff = 3;
inline constexpr ButtonSet ButtonsClose = 4;

// A repeating timer that fires on the event thread.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsRunning() const = 0;
  virtual void SetInterval(int milliseconds) = 0;
  virtual int Interval() const = 0;

  void SetRunning(bool running) { running ? Start() : Stop(); }
  void Toggle() { SetRunning(!IsRunning()); }
};

// Everything the rules need from the world outside them. The game implements it with
// Qt; the tests with a script.
class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message; returns 0 when the first label was released and 1 otherwise.
  virtual int ShowMessage(const std::string& text, ButtonSet buttons,
                          const std::string& caption) = 0;

  // A modal wait; true when the bar ran full, false when the player cancelled.
  virtual bool ShowWait(const std::string& text, double durationMs, const std::string& caption) = 0;

  // A whole number drawn uniformly from 1..n (n >= 1).
  virtual int RandomInt(int n) = 0;

  // A stopped timer whose ticks call onTick.
  virtual std::unique_ptr<Timer> CreateTimer(int intervalMs, std::function<void()> onTick) = 0;

  // Ends the application at once: no step of the interrupted command runs on.
  [[noreturn]] virtual void EndGame() = 0;
};

}  // namespace ormbel
