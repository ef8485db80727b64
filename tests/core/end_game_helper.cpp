// A tiny game that loses while dialogs are stacked up, or that the player leaves, ending
// the real way. The test end_game_test runs it as a child process and reads what it
// printed and its exit code.
//
//   end_game_helper exit-question       the ruin comes while the exit question is open
//   end_game_helper shop-wait           the ruin comes over a message over the price-list wait
//   end_game_helper close-main-window   the main window's close is answered "Да"
//   end_game_helper menu-exit           the popup menu's exit entry is answered "Да"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/command_label.h"
#include "core/frm_main.h"
#include "core/frm_message_dialog.h"
#include "core/game.h"
#include "core/main_window.h"
#include "core/qt_platform.h"

namespace {

constexpr const char* RuinText = "Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать.";

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

// A jobless midnight with too little money left: the clock settles the day and ruins.
void RuinAtMidnight(ormbel::Game& game, ormbel::MainWindow& rules) {
  game.state.Money = -90;
  Say("ruin coming");
  for (int hour = 0; hour < 24; ++hour) {
    rules.AdvanceClock();
  }
  Say("after the ruin");
}

// Closes the ruin message once it is the top dialog, as the player would.
void CloseTheRuinMessage() {
  auto* closer = new QTimer(qApp);
  QObject::connect(closer, &QTimer::timeout, [] {
    auto* dialog = qobject_cast<ormbel::ui::frmMessageDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->Text1()->toPlainText() != QString::fromUtf8(RuinText)) {
      return;
    }
    Say("ruin shown");
    // The click only asks the dialog to close; its own call goes on once this returns.
    QTest::mouseClick(dialog->cmd(0), Qt::LeftButton);
  });
  closer->start(10);
}

constexpr const char* ExitQuestion = "Вы уверены в том, что Вы хотите выйти?";

// Answers "Да" to the exit question once it is the top dialog, as the player would.
void AnswerTheExitQuestionYes() {
  auto* answerer = new QTimer(qApp);
  QObject::connect(answerer, &QTimer::timeout, [] {
    auto* dialog = qobject_cast<ormbel::ui::frmMessageDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->Text1()->toPlainText() != QString::fromUtf8(ExitQuestion)) {
      return;
    }
    if (dialog->windowTitle() != QStringLiteral("Подтверждение") ||
        dialog->cmd(0)->text() != QStringLiteral("Да")) {
      Say("not the exit question");
      std::_Exit(4);
    }
    Say("exit question shown");
    // The click only asks the dialog to close; the game's ending runs once this returns.
    QTest::mouseClick(dialog->cmd(0), Qt::LeftButton);
  });
  answerer->start(10);
}

// The real main window, shown; leaving it must end the process from inside the question.
int LeaveTheMainWindow(ormbel::Game& game, ormbel::MainWindow& rules, const char* scenario) {
  ormbel::ui::frmMain window(game, rules);
  window.show();
  AnswerTheExitQuestionYes();
  if (std::strcmp(scenario, "close-main-window") == 0) {
    Say("closing the main window");
    // As the title bar's close button does.
    window.close();
    Say("after the close");
    return 3;
  }
  // "Меню", then the entry "•   Выход" clicked in the popup menu.
  QMenu* menu = window.mnuMain();
  QObject::connect(menu, &QMenu::aboutToShow, [menu] {
    QTimer::singleShot(0, [menu] {
      auto* exit = menu->findChild<QAction*>(QStringLiteral("mnuMainExit"));
      Say("choosing the exit entry");
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(exit).center());
      Say("after the exit entry");
    });
  });
  QTest::mousePress(window.lblMenu(ormbel::MenuPopup), Qt::LeftButton);
  QTest::mouseRelease(window.lblMenu(ormbel::MenuPopup), Qt::LeftButton);
  QApplication::exec();
  Say("after the event loop");
  return 3;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    return 2;
  }
  QTimer::singleShot(20000, [] {
    Say("watchdog");
    std::_Exit(5);
  });

  ormbel::ui::QtPlatform platform;
  ormbel::Game game(platform);
  game.StartNewGame();
  ormbel::MainWindow rules(game);
  rules.SetOpenChild([](ormbel::ChildWindow) { Say("opened a window"); });
  CloseTheRuinMessage();

  if (std::strcmp(argv[1], "exit-question") == 0) {
    // Runs as soon as the question's own event loop does.
    QTimer::singleShot(0, [&] { RuinAtMidnight(game, rules); });
    rules.ConfirmExit();
    Say("after the exit question");
    return 3;
  }
  if (std::strcmp(argv[1], "shop-wait") == 0) {
    // The message opens inside the wait's event loop, the ruin inside the message's.
    QTimer::singleShot(0, [&] {
      Say("message over the wait");
      QTimer::singleShot(0, [&] { RuinAtMidnight(game, rules); });
      game.ShowMessage("Вложенное сообщение", ormbel::ButtonsClose, "");
      Say("after the message over the wait");
    });
    rules.MainMenuCommand(ormbel::MenuHardware);
    Say("after the price-list wait");
    return 3;
  }
  if (std::strcmp(argv[1], "close-main-window") == 0 || std::strcmp(argv[1], "menu-exit") == 0) {
    return LeaveTheMainWindow(game, rules, argv[1]);
  }
  return 2;
}
