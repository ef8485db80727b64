/*
 * Checks the Qt main window as a new game opens it: the title, the fixed size without minimize or
 * maximize buttons, the status panels' texts, the hidden contract label, and that no message is
 * shown. It then checks the layout of the seven menu labels. It also checks how the mood label's
 * text and colour follow the mood value after a status refresh.
 */
#include "core/frm_main.h"

#include <QLabel>
#include <QtTest>

#include "core/command_label.h"
#include "support/loaded_main_window.h"

using ormbel::testing::LoadedMainWindow;
using ormbel::ui::frmMain;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheStartPanels() {
    LoadedMainWindow main;

    QCOMPARE(main.window.windowTitle(), QStringLiteral("Ormbel 1.0 (CodeName: Dravo)"));
    QCOMPARE(main.window.size(), QSize(442, 365));
    QVERIFY(!(main.window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(main.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(main.window.Label3()->text(),
             QStringLiteral("Имя: Бета-тестер\n\nДенег: 400\nРабота:\n   Безработный\n"
                            "   Зарплата: 0\n   Статус: 0"));
    QCOMPARE(main.window.Label4()->text(), QStringLiteral("Настроение: Классное"));
    QVERIFY(main.window.Label4()->styleSheet().contains(QStringLiteral("#00ff00")));
    QVERIFY(
        main.window.Label1()->text().startsWith(QStringLiteral("Железо:\n   Процессор: нет (0)")));
    QVERIFY(main.window.Label2()->text().endsWith(QStringLiteral("   Web-браузер: нет (0)")));
    QCOMPARE(main.window.Label5()->text(),
             QStringLiteral("Интернет: нет (0)\n   Тариф: 0 т./час, подкл. 0 т.\n\nМодем: нет "
                            "(0)\nСетевая карта: нет"));
    QCOMPARE(main.window.lblTime()->text(), QStringLiteral("00 : 00"));
    QVERIFY(main.window.Label6()->isHidden());
    QVERIFY(main.platform.messages.empty());
  }

  void menuLabelsStandInTheirColumn() {
    LoadedMainWindow main;
    // Captions are listed by lblMenu index, so index 5 is "Меню", the label that opens the popup
    // menu, and index 6 is "Обучение".
    const char* captions[] = {"Железо",      "Программы", "Интернет", "Работа",
                              "Развлечения", "Меню",      "Обучение"};
    for (int index = 0; index < frmMain::MenuLabelCount; ++index) {
      QCOMPARE(main.window.lblMenu(index)->text(), QString::fromUtf8(captions[index]));
      // Every label shares x = 14 and the size 141 x 19, so they form one column.
      QCOMPARE(main.window.lblMenu(index)->x(), 14);
      QCOMPARE(main.window.lblMenu(index)->size(), QSize(141, 19));
    }
    // Index order is not screen order: the menu label sits above the hardware label, and the study
    // label sits above the leisure one.
    QVERIFY(main.window.lblMenu(5)->y() < main.window.lblMenu(0)->y());
    QVERIFY(main.window.lblMenu(6)->y() < main.window.lblMenu(4)->y());
  }

  void moodColourFollowsTheState() {
    LoadedMainWindow main;
    // Setting Mood changes only the state, and RefreshStatus is needed to redraw the label. Mood 4
    // gives red "Плохое", and mood 6 gives a yellow colour.
    main.game.state.Mood = 4;
    main.game.RefreshStatus();
    QCOMPARE(main.window.Label4()->text(), QStringLiteral("Настроение: Плохое"));
    QVERIFY(main.window.Label4()->styleSheet().contains(QStringLiteral("#ff0000")));
    main.game.state.Mood = 6;
    main.game.RefreshStatus();
    QVERIFY(main.window.Label4()->styleSheet().contains(QStringLiteral("#ffff00")));
  }
};

QTEST_MAIN(MainWindowTest)
#include "frm_main_test.moc"
