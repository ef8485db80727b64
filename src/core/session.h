#pragma once

#include "core/game.h"
#include "core/main_window.h"

namespace ormbel {

// The browser's three meters. They belong to the browser but outlive its window: zero
// when the game starts, they only grow, and a later visit continues them.
struct OnlineMeters {
  double OnlineMoneySpent = 0;
  double OnlineHours = 0;
  double OnlineMegabytes = 0;
};

// What every child window is built from: the running game, the main window's rules (the
// contract countdown, the clock timer's interval, the browser-timer hook) and what lasts
// from one visit of a window to the next.
struct Session {
  Game& game;
  MainWindow& mainWindow;
  OnlineMeters meters{};
};

}  // namespace ormbel
