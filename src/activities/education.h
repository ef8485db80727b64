#pragma once

#include <functional>

#include "core/game.h"

namespace ormbel {

// The rules of the education window (frmStudy): five courses, each setting Experience to
// its own level after a paid, timed wait.
class Education {
 public:
  static constexpr int CloseLabel = 0;
  // The course rows are lblMenu(2) to lblMenu(6).
  static constexpr int FirstCourseLabel = 2;
  static constexpr int LastCourseLabel = 6;

  explicit Education(Game& game);
  Education(const Education&) = delete;
  Education& operator=(const Education&) = delete;

  // The release of lblMenu(index), whatever the button.
  void StudyCommand(int index);

  // index is the row's label index, 2 to 6.
  void TakeCourse(int index);

  // Called by "Вернуться"; the window closes itself.
  void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }

 private:
  Game& game_;
  std::function<void()> onClose_;
};

}  // namespace ormbel
