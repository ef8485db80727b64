#pragma once

#include <functional>

#include "core/game.h"

namespace ormbel {

// The rules of the job window (frmWork): six jobs open from an experience level on, and
// quitting. Changing jobs moves no money; the clock pays the salary at midnight.
class Jobs {
 public:
  static constexpr int QuitLabel = 5;
  static constexpr int CloseLabel = 7;
  // The job rows are lblMenu(10) to lblMenu(15); row i needs Experience i - 10.
  static constexpr int FirstJobLabel = 10;
  static constexpr int LastJobLabel = 15;
  // Label2 shows this whatever the experience; the main window shows the real level.
  static constexpr const char* ExperienceCaption = "Опыт: 0";

  explicit Jobs(Game& game);
  Jobs(const Jobs&) = delete;
  Jobs& operator=(const Jobs&) = delete;

  // The release of lblMenu(index), whatever the button.
  void WorkCommand(int index);

  void QuitJob();
  // index is the row's label index, 10 to 15.
  void TakeJob(int index);

  // Called by "Вернуться"; the window closes itself.
  void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }

 private:
  Game& game_;
  std::function<void()> onClose_;
};

}  // namespace ormbel
