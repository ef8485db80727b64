/*
 * Wires the game, its main-window rules, the session and the Qt main window together, then runs
 * Qt's event loop until the application exits.
 */
#include <QApplication>

#include "app/window_opener.h"
#include "core/frm_main.h"
#include "core/game.h"
#include "core/main_window.h"
#include "core/qt_platform.h"
#include "core/session.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ormbel"));

  ormbel::ui::QtPlatform platform;
  ormbel::Game game(platform);
  ormbel::MainWindow rules(game);
  ormbel::Session session{game, rules};
  ormbel::ui::frmMain window(game, rules);
  // Its constructor takes over the rules' request to open child windows.
  ormbel::ui::WindowOpener opener(session, &window);
  window.show();
  return QApplication::exec();
}
