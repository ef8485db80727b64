#pragma once

#include <functional>

#include "core/game.h"

namespace ormbel {

// The rules of the leisure window (frmJoke): six pastimes that cost money and time and,
// mostly by chance, move the mood; and the door to the guess-the-number game.
class Leisure {
 public:
  static constexpr int CloseLabel = 0;
  // The pastimes are lblMenu(1) to lblMenu(6): book, comedy, club, cinema, restaurant,
  // casino.
  static constexpr int FirstActivityLabel = 1;
  static constexpr int LastActivityLabel = 6;
  static constexpr int GuessGameLabel = 7;
  // The casino's prize is drawn from 1 to this.
  static constexpr int CasinoWinMax = 500;

  explicit Leisure(Game& game);
  Leisure(const Leisure&) = delete;
  Leisure& operator=(const Leisure&) = delete;

  // The release of lblMenu(index), whatever the button.
  void LeisureCommand(int index);

  // index is the row's label index, 1 to 6.
  void DoLeisure(int index);

  // Called by "Вернуться"; the window closes itself.
  void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }
  // Called by label 7; returns once the guess-the-number window has closed (or refused).
  void SetOpenGuessGame(std::function<void()> open) { openGuessGame_ = std::move(open); }

 private:
  Game& game_;
  std::function<void()> onClose_;
  std::function<void()> openGuessGame_;
};

}  // namespace ormbel
