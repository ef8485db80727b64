#include "activities/leisure.h"

#include "activities/activity_tables.h"
#include "core/number_format.h"
#include "core/timing.h"

namespace ormbel {
namespace {

enum Row { Book = 1, Comedy = 2, Club = 3, Cinema = 4, Restaurant = 5, Casino = 6 };

// What a pastime does once its wait has run out, in this order: the message, the mood
// step, the payment of the row's price, the redraw.
struct Outcome {
  const char* message;
  int moodStep;
  bool pays;
  bool refreshes;
};

// The draw each row makes after its wait; 0 for none. The casino draws later, after its
// message and mood step.
int DrawRange(int row) {
  switch (row) {
    case Book:
      return 4;
    case Comedy:
      return 3;
    case Club:
      return 6;
    case Cinema:
      return 2;
    default:
      return 0;
  }
}

Outcome OutcomeOf(int row, int drawn) {
  switch (row) {
    case Book:
      if (drawn == 2) {
        return {"Вы почитали книгу, и Ваше настроение повысилось!", 1, false, true};
      }
      return {"Вы почитали книгу, но Ваше настроение никак не изменилось.", 0, false, false};
    case Comedy:
      if (drawn == 1) {
        return {"Прикольная комедия! Ваше настроение улучшилось!", 1, true, true};
      }
      return {
          "Вы посмотрели комедию, но она оказалась абсолютно скучной Ваше настроение не "
          "изменилось.",
          0, false, false};
    case Club:
      if (drawn == 1) {
        // The quarrel is neither paid nor drawn: the panels catch up with the mood at the
        // next redraw made by anyone.
        return {"В компьютерном клубе поссорились с игроками и Ваше настроение ухудшилось.", -1,
                false, false};
      }
      if (drawn <= 3) {
        return {
            "Вы пришли в клуб, но он оказался закрытым. Понятно, что Ваше настроение не "
            "изменилось, может даже немного ухудшилось.",
            0, false, false};
      }
      return {"Да... Ну и игра! Ваше настроение улучшилось!", 1, true, true};
    case Cinema:
      if (drawn == 2) {
        return {"Классный фильмец! Ваше настроение улучшилось!", 1, true, true};
      }
      return {"Фильм оказался скучным - Вы чуть не заснули. Только зря деньги потратили...", 0,
              true, true};
    case Restaurant:
      return {
          "Да... В ресторане, конечно, приятнее есть, чем дома за компом... Не задаром же "
          "столько денег заплатил!",
          1, true, true};
    default:
      return {"Да. В казино круто! Очень круто!", 2, true, true};
  }
}

}  // namespace

Leisure::Leisure(Game& game) : game_(game) {}

void Leisure::LeisureCommand(int index) {
  if (index == CloseLabel) {
    if (onClose_) {
      onClose_();
    }
  } else if (index >= FirstActivityLabel && index <= LastActivityLabel) {
    DoLeisure(index);
  } else if (index == GuessGameLabel && openGuessGame_) {
    openGuessGame_();
  }
}

void Leisure::DoLeisure(int index) {
  if (index < FirstActivityLabel || index > LastActivityLabel) {
    return;  // no such row
  }
  const std::string_view tag =
      LeisureActivities()[static_cast<std::size_t>(index - FirstActivityLabel)].tag;
  GameState& state = game_.state;

  // The book is free: its price field is never read.
  if (index != Book && state.Money < TagNumber(tag, 1, 4)) {
    game_.ShowMessage("Не хватает денег!", ButtonsClose, "Обломилось оттянуться...");
    return;
  }
  if (!game_.ShowWait(TagText(tag, 6), timing::LeisureWaitMs, "Подождите...")) {
    return;
  }
  const int range = DrawRange(index);
  const Outcome outcome = OutcomeOf(index, range > 0 ? game_.RandomInt(range) : 0);

  game_.ShowMessage(outcome.message, ButtonsClose, "Сообщение");
  state.Mood = static_cast<std::int16_t>(state.Mood + outcome.moodStep);
  if (index == Casino && game_.RandomInt(4) == 3) {
    const int prize = game_.RandomInt(CasinoWinMax);
    state.Money += prize;
    game_.ShowMessage(
        "В казино Вы выиграли " + FormatNumber(prize) + " тугриков! Примите поздравления!!",
        ButtonsClose, "Выигрыш");
  }
  // The price is read again now and taken without a second test: Money may have changed
  // since the test and may fall below zero here.
  if (outcome.pays) {
    state.Money -= TagNumber(tag, 1, 4);
  }
  if (outcome.refreshes) {
    game_.RefreshStatus();
  }
}

}  // namespace ormbel
