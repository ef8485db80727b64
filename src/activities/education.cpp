#include "activities/education.h"

#include "activities/activity_tables.h"
#include "core/timing.h"

namespace ormbel {

Education::Education(Game& game) : game_(game) {}

void Education::StudyCommand(int index) {
  if (index == CloseLabel) {
    if (onClose_) {
      onClose_();
    }
  } else if (index >= FirstCourseLabel && index <= LastCourseLabel) {
    TakeCourse(index);
  }
}

void Education::TakeCourse(int index) {
  if (index < FirstCourseLabel || index > LastCourseLabel) {
    return;  // no such row
  }
  const std::string_view tag = Courses()[static_cast<std::size_t>(index - FirstCourseLabel)].tag;
  GameState& state = game_.state;

  const double price = TagNumber(tag, 4, std::string_view::npos);
  if (state.Money < price) {
    game_.ShowMessage("Не хватает денег!", ButtonsClose, "Сообщение");
    return;
  }
  const double level = TagNumber(tag, 1, 2);
  if (state.Experience >= level) {
    game_.ShowMessage("У Вас нет необходимости проходить это обучение!", ButtonsClose, "Сообщение");
    return;
  }
  if (!game_.ShowWait("Учусь...", timing::StudyWaitMs, "Подождите...")) {
    return;
  }
  // Money is not tested again: the clock or a virus may have taken some during the wait,
  // and the course is paid in full all the same.
  state.Money -= price;
  state.Experience = static_cast<std::uint8_t>(level);
  game_.ShowMessage("Обучение прошло успешно!", ButtonsClose, "Сообщение");
  game_.RefreshStatus();
}

}  // namespace ormbel
