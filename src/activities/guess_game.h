#pragma once

#include <functional>
#include <string>

#include "core/game.h"

namespace ormbel {

// The rules of the guess-the-number window (frmUG): each game costs 10 tugriks and hides
// a number from 1 to 3; one pick ends it, and a right pick lifts the mood.
class GuessGame {
 public:
  // The number tiles are lblMenu(0) to lblMenu(2), captioned "1" to "3".
  static constexpr int FirstNumberLabel = 0;
  static constexpr int LastNumberLabel = 2;
  static constexpr int NewGameLabel = 3;
  static constexpr int CloseLabel = 7;
  static constexpr int GuessGamePrice = 10;

  explicit GuessGame(Game& game);
  GuessGame(const GuessGame&) = delete;
  GuessGame& operator=(const GuessGame&) = delete;

  // Runs before the window shows: starts a paid game, or refuses for want of money.
  // Returns whether the window is to be shown.
  bool OpenGuessGame();
  void NewGuessGame();

  // The release of lblMenu(index), whatever the button.
  void GuessGameCommand(int index);
  // index is the tile's label index, 0 to 2.
  void MakeGuess(int index);

  // The caption of a number tile.
  static std::string NumberCaption(int index);

  // The number to guess as text, "1" to "3"; "0" while no game runs.
  const std::string& HiddenNumber() const { return hiddenNumber_; }

  // Called by "Закрыть"; the window closes itself.
  void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }

 private:
  bool CanPay() const;
  void RefuseForMoney();

  Game& game_;
  std::string hiddenNumber_ = "0";
  std::function<void()> onClose_;
};

}  // namespace ormbel
