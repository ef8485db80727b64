#include "core/game.h"

#include <cstdlib>

namespace ormbel {

Game::Game(Platform& platform) : platform_(platform) {}

void Game::StartNewGame() {
  SetStartValues(state);
  RefreshStatus();
}

void Game::RefreshStatus() {
  // The person panel shows the fatal figures while the end message is open; the other
  // panels keep what they showed before.
  status_.person = PersonPanelText(state);
  NotifyStatus();

  if (state.Money < RuinLimit) {
    EndWithMessage("Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать.");
  }
  if (state.Mood < 0) {
    EndWithMessage("Ужасно разозлившись, Вы повесились...");
  }

  status_.mood = "Настроение: " + MoodName(state.Mood);
  if (state.Mood > MoodCap) {
    state.Mood = MoodCap;
  }
  status_.moodColour = MoodColourOf(state.Mood);
  status_.hardware = HardwarePanelText(state);
  status_.software = SoftwarePanelText(state);
  status_.internet = InternetPanelText(state);
  NotifyStatus();
}

void Game::NotifyStatus() {
  if (statusListener_) {
    statusListener_();
  }
}

void Game::EndWithMessage(const std::string& text) {
  platform_.ShowMessage(text, ButtonsClose, "Капец.");
  platform_.EndGame();
  std::abort();  // EndGame never returns; this only keeps the promise to the compiler
}

}  // namespace ormbel
