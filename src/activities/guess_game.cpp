/*
 * Runs paid guess-the-number rounds. A round takes 10 from Money and draws a hidden number. One
 * pick compares the tile's caption with it and then resets it to "0", which marks that no round is
 * running. A refused new round also resets it, so an old round cannot be guessed afterwards.
 */
#include "activities/guess_game.h"

#include "core/number_format.h"

namespace ormbel {

GuessGame::GuessGame(Game& game) : game_(game) {}

bool GuessGame::CanPay() const {
  return game_.state.Money >= GuessGamePrice;
}

void GuessGame::RefuseForMoney() {
  game_.ShowMessage("Не хватает денег (нужно 10, есть " + FormatNumber(game_.state.Money) + ")",
                    ButtonsClose, "Сообщение");
}

bool GuessGame::OpenGuessGame() {
  if (!CanPay()) {
    RefuseForMoney();
    return false;
  }
  NewGuessGame();
  return true;
}

void GuessGame::NewGuessGame() {
  game_.state.Money -= GuessGamePrice;
  // Kept as text so it compares directly with a tile caption from NumberCaption.
  hiddenNumber_ = FormatNumber(game_.RandomInt(3));
  game_.RefreshStatus();
}

void GuessGame::GuessGameCommand(int index) {
  if (index == NewGameLabel) {
    // A running game is dropped either way; its price stays paid.
    if (CanPay()) {
      NewGuessGame();
    } else {
      RefuseForMoney();
      hiddenNumber_ = "0";
    }
  } else if (index == CloseLabel) {
    if (onClose_) {
      onClose_();
    }
  } else if (index >= FirstNumberLabel && index <= LastNumberLabel) {
    MakeGuess(index);
  }
}

void GuessGame::MakeGuess(int index) {
  if (index < FirstNumberLabel || index > LastNumberLabel) {
    return;  // no such tile
  }
  // "0" parses to 0, so a pick with no round running is refused and the money is untouched.
  if (ParseNumber(hiddenNumber_) == 0) {
    game_.ShowMessage("Сначала начните новую игру!", ButtonsClose, "Сообщение");
    return;
  }
  // The texts match when the picked tile shows the hidden number.
  if (NumberCaption(index) == hiddenNumber_) {
    game_.ShowMessage("Вы выиграли!", ButtonsClose, "Сообщение");
    ++game_.state.Mood;
    game_.RefreshStatus();
  } else {
    game_.ShowMessage("Вы проиграли! Попробуйте еще!", ButtonsClose, "Сообщение");
  }
  // Reset after either outcome: one pick per paid round.
  hiddenNumber_ = "0";
}

std::string GuessGame::NumberCaption(int index) {
  // Label 0 gives "1" and label 2 gives "3".
  return FormatNumber(index - FirstNumberLabel + 1);
}

}  // namespace ormbel
