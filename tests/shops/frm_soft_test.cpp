/*
 * Drives the software shop window with Qt Test. Five category labels sit at the same positions as
 * in the hardware window, and Install and Return keep indices 6 and 7, so index 5 has no label.
 * Releases on a category fill the list, and the single caption then shows the selected row's
 * level. Install runs through the session's scripted platform, and the tests then check the
 * resulting game state and the list it leaves behind.
 */
#include "shops/frm_soft.h"

#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "core/command_label.h"
#include "core/item_list_box.h"
#include "core/ui_style.h"
#include "shops/catalogue.h"
#include "support/qt_input.h"
#include "support/session_fixture.h"

using ormbel::Game;
using ormbel::testing::ClickRow;
using ormbel::testing::PressAndRelease;
using ormbel::testing::TestSession;
using ormbel::ui::frmSoft;
using ormbel::ui::TwipRect;

class SoftShopWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensEmptyWithItsControlsInPlace() {
    TestSession s;
    frmSoft window(s.session);

    QCOMPARE(window.windowTitle(), QStringLiteral("Программы"));
    QCOMPARE(window.size(), ormbel::ui::TwipSize(5910, 3930));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));

    const char* captions[] = {"Система", "Офис", "Программир.", "Антивирус", "Web-браузер"};
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(window.lblMenu(i)->text(), QString::fromUtf8(captions[i]));
      // The five categories start at 105 and step 315 twips.
      QCOMPARE(window.lblMenu(i)->geometry(), TwipRect(105, 105 + 315 * i, 1905, 285));
    }
    // With only five categories, lblMenu returns null for index 5.
    QCOMPARE(window.lblMenu(5), nullptr);
    QCOMPARE(window.lblMenu(6)->text(), QStringLiteral("Установить!"));
    QCOMPARE(window.lblMenu(6)->geometry(), TwipRect(105, 2940, 1905, 285));
    QCOMPARE(window.lblMenu(6)->Fore(), ormbel::ui::ActionFore);
    QCOMPARE(window.lblMenu(6)->toolTip(), QStringLiteral("Установить систему/программу"));
    QCOMPARE(window.lblMenu(7)->text(), QStringLiteral("Вернуться"));
    QCOMPARE(window.lblMenu(7)->geometry(), TwipRect(105, 3465, 1905, 285));
    QCOMPARE(window.lblMenu(7)->toolTip(), QStringLiteral("Закрыть окно"));

    // Before any category is chosen, the caption holds its design text.
    QCOMPARE(window.Label1()->text(), QStringLiteral("Требования: 0"));
    QCOMPARE(window.Label1()->pos(), TwipRect(105, 2310, 0, 0).topLeft());
    QCOMPARE(window.Label1()->toolTip(), QStringLiteral("Требования к технике"));
    QCOMPARE(window.lst()->geometry(), TwipRect(2205, 210, 3480, 3465));
    QCOMPARE(window.lst()->count(), 0);

    // Install with nothing chosen returns without any message.
    PressAndRelease(window.lblMenu(6));  // nothing chosen yet
    QVERIFY(s.platform.messages.empty());
  }

  void categoryReleaseFillsTheListAndShowsTheRequirement() {
    TestSession s;
    frmSoft window(s.session);

    window.show();
    PressAndRelease(window.lblMenu(2));
    QCOMPARE(window.lst()->count(), 11);
    QCOMPARE(window.lst()->item(3)->text(), QStringLiteral("C "));
    QCOMPARE(window.lst()->currentRow(), 0);
    // Once a category is shown, the caption switches to the selected row's level. Both a click and
    // Home update it.
    QCOMPARE(window.Label1()->text(), QStringLiteral("Технологии: 1"));
    ClickRow(window.lst(), 10);
    QCOMPARE(window.Label1()->text(), QStringLiteral("Технологии: 10"));
    QTest::keyClick(window.lst(), Qt::Key_Home);
    QCOMPARE(window.Label1()->text(), QStringLiteral("Технологии: 1"));
  }

  void installKeepsTheCategoryAndTheRow() {
    TestSession s;
    // Every hardware slot is filled at level 5 before the window opens, and the row-10 system of
    // level 5 then installs.
    for (int k = 0; k < ormbel::HardwareCategoryCount; ++k) {
      ormbel::HardwareSlot(s.game.state, static_cast<ormbel::HardwareCategory>(k)).Fill("part", 5);
    }
    frmSoft window(s.session);

    window.show();
    PressAndRelease(window.lblMenu(0));
    ClickRow(window.lst(), 10);  // "ASP Linux"
    // Scripts the platform's answers for the install before Install is pressed.
    s.platform.Answer(0).WaitRunsFull().Draw(3);
    PressAndRelease(window.lblMenu(6));
    QCOMPARE(s.game.state.OsName, std::string("ASP Linux"));
    // The install's wait is captioned with the item's name.
    QCOMPARE(s.platform.waits.at(0).caption, std::string("ASP Linux"));
    // After installing, the list keeps all 12 systems and row 10 stays selected.
    QCOMPARE(window.lst()->count(), 12);
    QCOMPARE(window.lst()->currentRow(), 10);
    QCOMPARE(window.Label1()->text(), QStringLiteral("Технологии: 5"));
  }

  void returnAndTheTitleBarCloseTheWindow() {
    TestSession s;
    frmSoft window(s.session);
    window.show();
    // As in the hardware window, Escape does nothing, while Return and the title bar each close
    // the window.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    PressAndRelease(window.lblMenu(7));
    QVERIFY(!window.isVisible());

    window.show();
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
  }
};

QTEST_MAIN(SoftShopWindowTest)
#include "frm_soft_test.moc"
