/*
 * Applies the job window's commands to the game state. Quitting clears the title and salary at the
 * cost of one mood point. Taking a job checks experience, then whether it is the current job, then
 * asks before a pay cut, and finally sets salary, title and mood and refreshes the status.
 */
#include "activities/jobs.h"

#include "activities/activity_tables.h"

namespace ormbel {

Jobs::Jobs(Game& game) : game_(game) {}

void Jobs::WorkCommand(int index) {
  if (index == QuitLabel) {
    QuitJob();
  } else if (index == CloseLabel) {
    if (onClose_) {
      onClose_();
    }
  } else if (index >= FirstJobLabel && index <= LastJobLabel) {
    TakeJob(index);
  }
}

void Jobs::QuitJob() {
  GameState& state = game_.state;
  // Employment is told by the title alone, whatever Salary holds.
  if (state.JobTitle == UnemployedTitle) {
    game_.ShowMessage("У Вас и так нет работы!", ButtonsClose, "Сообщение");
    return;
  }
  game_.ShowMessage("Вы уволились с работы!", ButtonsClose, "Работа");
  // The title and salary are cleared together, so no pay is left after quitting.
  state.JobTitle = UnemployedTitle;
  state.Salary = 0;
  --state.Mood;
  game_.RefreshStatus();
}

void Jobs::TakeJob(int index) {
  if (index < FirstJobLabel || index > LastJobLabel) {
    return;  // no such row
  }
  const std::string_view tag = JobOffers()[static_cast<std::size_t>(index - FirstJobLabel)].tag;
  GameState& state = game_.state;

  // Row k, counted from 0, needs Experience of k: the first job needs none and the sixth needs 5.
  if (state.Experience < index - FirstJobLabel) {
    game_.ShowMessage("Не хватает опыта для получения этой работы!", ButtonsClose, "Мало опыта");
    return;
  }
  // Reads from position 6, past the four digits and the blank: "0040 Дворник" gives "Дворник".
  const std::string title = TagText(tag, 6);
  // A matching title is the current job, so it is refused before any salary question.
  if (title == state.JobTitle) {
    game_.ShowMessage("Вы и так уже здесь работаете!", ButtonsClose, "Сообщение");
    return;
  }
  const double salary = TagNumber(tag, 1, 4);
  bool LowerPayFlag = false;
  // Only a strictly lower salary prompts; an equal salary counts as no cut and raises mood.
  if (state.Salary > salary) {
    // Any answer other than 0 cancels and leaves the state unchanged.
    if (game_.ShowMessage("Вы действительно хотите устроиться на работу с зарплатой ниже "
                          "текущей?\r\n\r\nПредупреждение: если Вы устроитесь на более "
                          "низкооплачиваемую работу, Ваше настроение понизится!",
                          ButtonsYesNo, "Устроиться на работу?") != 0) {
      return;
    }
    LowerPayFlag = true;
  }

  // Read after the question: a random event may have changed Mood while it was open.
  state.Salary = salary;
  state.JobTitle = title;
  // Mood moves by one: down after a confirmed pay cut, up otherwise.
  state.Mood = static_cast<std::int16_t>(state.Mood + (LowerPayFlag ? -1 : 1));
  // The status is refreshed before the message, so the new figures show while it is open.
  game_.RefreshStatus();
  game_.ShowMessage("Вы успешно устроились на работу!", ButtonsClose, "Сообщение");
}

}  // namespace ormbel
