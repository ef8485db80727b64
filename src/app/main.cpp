#include <QApplication>

#include "core/frm_main.h"
#include "core/game.h"
#include "core/main_window.h"
#include "core/qt_platform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ormbel"));

  ormbel::ui::QtPlatform platform;
  ormbel::Game game(platform);
  ormbel::MainWindow rules(game);
  ormbel::ui::frmMain window(game, rules);
  window.show();
  return QApplication::exec();
}
