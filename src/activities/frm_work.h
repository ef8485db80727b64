#pragma once

#include <array>

#include "activities/jobs.h"
#include "core/child_dialog.h"
#include "core/session.h"

class QLabel;

namespace ormbel::ui {

class CommandLabel;

// The job window: "Уволиться" across the top, the six job rows, "Вернуться" and the
// experience label at the bottom.
class frmWork : public ChildDialog {
  Q_OBJECT

 public:
  explicit frmWork(Session& session, QWidget* parent = nullptr);

  // 5 "Уволиться", 7 "Вернуться", 10..15 the jobs; null for any other index.
  CommandLabel* lblMenu(int index) const;
  QLabel* Label2() const { return label2_; }

 private:
  Jobs jobs_;
  std::array<CommandLabel*, Jobs::LastJobLabel + 1> lblMenu_{};
  QLabel* label2_ = nullptr;
};

}  // namespace ormbel::ui
