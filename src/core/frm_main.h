#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "core/frm_about.h"
#include "core/game.h"
#include "core/main_window.h"

class QLabel;
class QMenu;

namespace ormbel::ui {

class CommandLabel;

// The main window: the status panels, the clock, the contract countdown and the menu
// labels. It lives for the whole run. Which child window a label opens is the app's
// business: the rules only say which one the player asked for.
class frmMain : public QWidget {
  Q_OBJECT

 public:
  // Loading the window starts a new game and its timers.
  frmMain(Game& game, MainWindow& rules);

  // Menu labels by their index: 5 "Меню", 0 "Железо", 1 "Программы", 2 "Интернет",
  // 3 "Работа", 6 "Обучение", 4 "Развлечения".
  static constexpr int MenuLabelCount = 7;
  CommandLabel* lblMenu(int index) const { return lblMenu_[index]; }

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Label3() const { return label3_; }
  QLabel* Label4() const { return label4_; }
  QLabel* Label5() const { return label5_; }
  QLabel* Label6() const { return label6_; }
  QLabel* lblTime() const { return lblTime_; }
  QMenu* mnuMain() const { return mnuMain_; }
  // The About window while it is open, else null.
  frmAbout* About() const { return about_; }

 protected:
  bool event(QEvent* event) override;
  // Closing the main window asks first; "Нет" keeps it open.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenuLabels();
  void BuildStatusPanels();
  void RenderStatus();
  void RenderClock();
  void PressMainMenuLabel(int index);
  void MainMenuCommand(int index);
  void BuildPopupMenu();
  void ShowPopupMenu();
  void ShowAbout();

  Game& game_;
  MainWindow& rules_;
  std::array<CommandLabel*, MenuLabelCount> lblMenu_{};
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* lblTime_ = nullptr;
  QMenu* mnuMain_ = nullptr;
  QPointer<frmAbout> about_;
};

}  // namespace ormbel::ui
