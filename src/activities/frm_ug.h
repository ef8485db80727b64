#pragma once

#include <array>

#include "activities/guess_game.h"
#include "core/child_dialog.h"
#include "core/session.h"

class QFrame;
class QLabel;

namespace ormbel::ui {

class CommandLabel;

// The guess-the-number window: three number tiles in a frame, "Новая" and "Закрыть".
// It is opened through Open(), which starts a paid game or refuses.
class frmUG : public ChildDialog {
  Q_OBJECT

 public:
  explicit frmUG(Session& session, QWidget* parent = nullptr);

  // Starts the first game; false when the player cannot pay, and then the window is not
  // to be shown.
  bool Open();

  // 0..2 the tiles "1" to "3", 3 "Новая", 7 "Закрыть"; null for any other index.
  CommandLabel* lblMenu(int index) const;
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QFrame* Shape2() const { return shape2_; }
  const GuessGame& Rules() const { return game_; }

 private:
  GuessGame game_;
  std::array<CommandLabel*, GuessGame::CloseLabel + 1> lblMenu_{};
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QFrame* shape2_ = nullptr;
};

}  // namespace ormbel::ui
