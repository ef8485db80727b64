#pragma once

#include <array>

#include "activities/leisure.h"
#include "core/child_dialog.h"
#include "core/session.h"

namespace ormbel::ui {

class CommandLabel;

// The leisure window: six pastimes, the guess-the-number game below them and "Вернуться".
class frmJoke : public ChildDialog {
  Q_OBJECT

 public:
  explicit frmJoke(Session& session, QWidget* parent = nullptr);

  // 0 "Вернуться", 1..6 the pastimes, 7 the guess-the-number game; null for any other index.
  static constexpr int LabelCount = 8;
  CommandLabel* lblMenu(int index) const;

 private:
  // Opens the guess-the-number window over this one and returns once it has closed; it
  // may refuse to open at all.
  void PlayGuessGame();

  Session& session_;
  Leisure leisure_;
  std::array<CommandLabel*, LabelCount> lblMenu_{};
};

}  // namespace ormbel::ui
