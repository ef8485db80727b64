#pragma once

#include <array>

#include "activities/education.h"
#include "core/child_dialog.h"
#include "core/session.h"

namespace ormbel::ui {

class CommandLabel;

// The education window: the five course rows and "Вернуться".
class frmStudy : public ChildDialog {
  Q_OBJECT

 public:
  explicit frmStudy(Session& session, QWidget* parent = nullptr);

  // 0 "Вернуться", 2..6 the courses; null for any other index.
  CommandLabel* lblMenu(int index) const;

 private:
  Education education_;
  std::array<CommandLabel*, Education::LastCourseLabel + 1> lblMenu_{};
};

}  // namespace ormbel::ui
