#pragma once

#include "core/game.h"
#include "core/main_window.h"
#include "core/session.h"
#include "support/scripted_platform.h"

namespace ormbel::testing {

// A new game at its start values with the main window's rules, talking to a scripted
// platform: what every window is built from. The main window's timers stay stopped until
// a test starts them.
struct TestSession {
  TestSession() { game.StartNewGame(); }

  ScriptedPlatform platform;
  Game game{platform};
  GameState& state = game.state;
  MainWindow mainWindow{game};
  Session session{game, mainWindow};
};

}  // namespace ormbel::testing
