#pragma once

#include <functional>
#include <string>

#include "core/game_state.h"
#include "core/platform.h"
#include "core/status.h"

namespace ormbel {

// One running game: the state every window changes, the status it is drawn as, and the
// platform the rules talk through. Exactly one exists per run.
class Game {
 public:
  explicit Game(Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;

  // Gives the state its start values and draws the status.
  void StartNewGame();

  // Redraws the status from the state and ends the game on ruin or despair; clamps
  // Mood at 13. Does not return when it ends the game.
  void RefreshStatus();

  const StatusPanels& Status() const { return status_; }
  // Called whenever the drawn status changes, so the main window can repaint.
  void SetStatusListener(std::function<void()> listener) { statusListener_ = std::move(listener); }

  Platform& platform() { return platform_; }
  int ShowMessage(const std::string& text, ButtonSet buttons, const std::string& caption) {
    return platform_.ShowMessage(text, buttons, caption);
  }
  bool ShowWait(const std::string& text, double durationMs, const std::string& caption) {
    return platform_.ShowWait(text, durationMs, caption);
  }
  int RandomInt(int n) { return platform_.RandomInt(n); }

 private:
  void NotifyStatus();
  [[noreturn]] void EndWithMessage(const std::string& text);

  Platform& platform_;
  StatusPanels status_;
  std::function<void()> statusListener_;
};

}  // namespace ormbel
