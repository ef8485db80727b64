#pragma once

#include "core/game.h"
#include "core/main_window.h"

namespace ormbel {

// What every child window is built from: the running game and the main window's rules
// (the contract countdown, the clock timer's interval, the browser-timer hook).
struct Session {
  Game& game;
  MainWindow& mainWindow;
};

}  // namespace ormbel
