#include "core/frm_main.h"

#include <QLabel>
#include <QtTest>

#include "core/command_label.h"
#include "support/scripted_platform.h"

using ormbel::Game;
using ormbel::MainWindow;
using ormbel::testing::ScriptedPlatform;
using ormbel::ui::frmMain;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheStartPanels() {
    ScriptedPlatform platform;
    Game game(platform);
    MainWindow rules(game);
    frmMain window(game, rules);

    QCOMPARE(window.windowTitle(), QStringLiteral("Ormbel 1.0 (CodeName: Dravo)"));
    QCOMPARE(window.size(), QSize(442, 365));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.Label3()->text(),
             QStringLiteral("Имя: Бета-тестер\n\nДенег: 400\nРабота:\n   Безработный\n"
                            "   Зарплата: 0\n   Статус: 0"));
    QCOMPARE(window.Label4()->text(), QStringLiteral("Настроение: Классное"));
    QVERIFY(window.Label4()->styleSheet().contains(QStringLiteral("#00ff00")));
    QVERIFY(window.Label1()->text().startsWith(QStringLiteral("Железо:\n   Процессор: нет (0)")));
    QVERIFY(window.Label2()->text().endsWith(QStringLiteral("   Web-браузер: нет (0)")));
    QCOMPARE(window.Label5()->text(),
             QStringLiteral("Интернет: нет (0)\n   Тариф: 0 т./час, подкл. 0 т.\n\nМодем: нет "
                            "(0)\nСетевая карта: нет"));
    QCOMPARE(window.lblTime()->text(), QStringLiteral("00 : 00"));
    QVERIFY(window.Label6()->isHidden());
    QVERIFY(platform.messages.empty());
  }

  void menuLabelsStandInTheirColumn() {
    ScriptedPlatform platform;
    Game game(platform);
    MainWindow rules(game);
    frmMain window(game, rules);
    const char* captions[] = {"Железо",      "Программы", "Интернет", "Работа",
                              "Развлечения", "Меню",      "Обучение"};
    for (int index = 0; index < frmMain::MenuLabelCount; ++index) {
      QCOMPARE(window.lblMenu(index)->text(), QString::fromUtf8(captions[index]));
      QCOMPARE(window.lblMenu(index)->x(), 14);
      QCOMPARE(window.lblMenu(index)->size(), QSize(141, 19));
    }
    QVERIFY(window.lblMenu(5)->y() < window.lblMenu(0)->y());
    QVERIFY(window.lblMenu(6)->y() < window.lblMenu(4)->y());
  }

  void moodColourFollowsTheState() {
    ScriptedPlatform platform;
    Game game(platform);
    MainWindow rules(game);
    frmMain window(game, rules);
    game.state.Mood = 4;
    game.RefreshStatus();
    QCOMPARE(window.Label4()->text(), QStringLiteral("Настроение: Плохое"));
    QVERIFY(window.Label4()->styleSheet().contains(QStringLiteral("#ff0000")));
    game.state.Mood = 6;
    game.RefreshStatus();
    QVERIFY(window.Label4()->styleSheet().contains(QStringLiteral("#ffff00")));
  }
};

QTEST_MAIN(MainWindowTest)
#include "frm_main_test.moc"
