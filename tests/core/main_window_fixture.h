#pragma once

#include <vector>

#include "core/main_window.h"
#include "support/game_fixture.h"

namespace ormbel::testing {

// A new game with its main window loaded: clock and random events running, every tick
// driven by hand.
class MainWindowTest : public GameTest {
 protected:
  MainWindowTest() {
    window.Start();
    game.SetStatusListener([this] { ++statusRedraws; });
    window.SetOpenChild([this](ChildWindow child) { opened.push_back(child); });
  }

  static void Fire(Timer& timer) { static_cast<ScriptedTimer&>(timer).Fire(); }
  void ClockTicks(int count) {
    for (int i = 0; i < count; ++i) {
      Fire(window.ClockTimer());
    }
  }
  void Days(int count) { ClockTicks(24 * count); }
  void EventsTick() { Fire(window.RandomEventsTimer()); }
  void ContractTick() { Fire(window.ContractTimer()); }

  // Presses and releases lblMenu(index), as a click on it does.
  void Click(int index) {
    window.PressMainMenuLabel(index);
    window.MainMenuCommand(index);
  }

  MainWindow window{game};
  int statusRedraws = 0;
  std::vector<ChildWindow> opened;
};

}  // namespace ormbel::testing
