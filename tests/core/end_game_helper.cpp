// A tiny game that loses while dialogs are stacked up, ending the real way. The test
// end_game_test runs it as a child process and reads what it printed and its exit code.
//
//   end_game_helper exit-question   the ruin comes while the exit question is open
//   end_game_helper shop-wait       the ruin comes over a message over the price-list wait

#include <QApplication>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/command_label.h"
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
  return 2;
}
