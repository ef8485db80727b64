/*
 * Drives the hardware shop window with Qt Test. It checks the layout in twips, the Buy and Return
 * labels, and how label releases, list clicks and arrow keys reach the window's rules object,
 * whose figures the two captions show. Each test builds a fresh TestSession, so money, slots and
 * recorded messages start over. Purchases and closes are checked through the session's recorded
 * platform messages and game state.
 */
#include "shops/frm_hard.h"

#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "core/command_label.h"
#include "core/item_list_box.h"
#include "core/ui_style.h"
#include "support/qt_input.h"
#include "support/session_fixture.h"

using ormbel::Game;
using ormbel::testing::ClickRow;
using ormbel::testing::PressAndRelease;
using ormbel::testing::TestSession;
using ormbel::ui::frmHard;
using ormbel::ui::TwipRect;

class HardShopWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensEmptyWithItsControlsInPlace() {
    TestSession s;
    frmHard window(s.session);

    // Only the close button may appear on the title bar.
    QCOMPARE(window.windowTitle(), QStringLiteral("Железо"));
    QCOMPARE(window.size(), ormbel::ui::TwipSize(5910, 3930));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

    const char* captions[] = {"Процессор", "ОЗУ",    "Винчестер", "Графика",
                              "Монитор",   "CD/DVD", "Купить!",   "Вернуться"};
    // The six categories stack every 315 twips from 105, followed by a gap before Buy at 2940 and
    // Return at 3465.
    const double tops[] = {105, 420, 735, 1050, 1365, 1680, 2940, 3465};
    for (int i = 0; i < frmHard::LabelCount; ++i) {
      QCOMPARE(window.lblMenu(i)->text(), QString::fromUtf8(captions[i]));
      QCOMPARE(window.lblMenu(i)->geometry(), TwipRect(105, tops[i], 1905, 285));
    }
    QCOMPARE(window.lblMenu(6)->Fore(), ormbel::ui::ActionFore);
    QCOMPARE(window.lblMenu(6)->toolTip(), QStringLiteral("Купить фичу"));
    QCOMPARE(window.lblMenu(7)->toolTip(), QStringLiteral("Закрыть окно"));

    QCOMPARE(window.Label1()->text(), QStringLiteral("Технологии: 0"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Цена: 0"));
    // The price caption (Label2, at 2310) sits above the level caption (Label1, at 2625).
    QCOMPARE(window.Label1()->pos(), TwipRect(105, 2625, 0, 0).topLeft());
    QCOMPARE(window.Label2()->pos(), TwipRect(105, 2310, 0, 0).topLeft());
    QCOMPARE(window.Label1()->toolTip(), QStringLiteral("Уровень техники"));
    QCOMPARE(window.Label2()->toolTip(), QStringLiteral("Цена комплектующего"));

    QCOMPARE(window.lst()->geometry(), TwipRect(2205, 210, 3480, 3465));
    QCOMPARE(window.lst()->count(), 0);
    // The cost list stays hidden and pairs with the visible list row for row.
    QVERIFY(window.lstCost()->isHidden());
    // An empty Tag means that no category is shown yet.
    QCOMPARE(window.Rules().List().Tag, std::string());
  }

  void categoryReleaseFillsTheListAndShowsRowZero() {
    TestSession s;
    frmHard window(s.session);
    window.show();

    // A right-button release also opens a category. Items carry their level in UserRole, row 0 is
    // selected with its figures shown, and the chosen label turns #00ff00.
    PressAndRelease(window.lblMenu(0), Qt::RightButton);
    QCOMPARE(window.lst()->count(), 10);
    QCOMPARE(window.lst()->item(3)->text(), QStringLiteral("Pentuim MMX"));
    QCOMPARE(window.lst()->item(3)->data(Qt::UserRole).toInt(), 4);
    QCOMPARE(window.lst()->currentRow(), 0);
    QCOMPARE(window.lstCost()->item(9)->text(), QStringLiteral("20000"));
    QCOMPARE(window.Label1()->text(), QStringLiteral("Технологии: 1"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Цена: 100"));
    QVERIFY(window.lblMenu(0)->styleSheet().contains(QStringLiteral("#00ff00")));

    // A click and an Up key both move the selection, and the captions follow it. Row 8's price is
    // read back from the hidden cost list at the same index.
    ClickRow(window.lst(), 9);
    QCOMPARE(window.Label1()->text(), QStringLiteral("Технологии: 10"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Цена: 20000"));
    QCOMPARE(window.Rules().SelectedPrice(), 20000);
    QTest::keyClick(window.lst(), Qt::Key_Up);
    QCOMPARE(window.Label1()->text(), QStringLiteral("Технологии: 9"));
    QCOMPARE(window.Rules().SelectedPrice(), window.lstCost()->item(8)->text().toInt());
  }

  void buyKeepsTheCategoryAndTheRow() {
    TestSession s;
    frmHard window(s.session);

    window.show();
    // Row 1 of the monitors costs 400, which exactly uses up a fresh session's money and leaves 0.
    PressAndRelease(window.lblMenu(4));  // "Монитор"
    QTest::keyClick(window.lst(), Qt::Key_Down);
    PressAndRelease(window.lblMenu(6));
    QCOMPARE(s.platform.MessageTexts(), std::vector<std::string>{"Спасибо за покупку!"});
    QCOMPARE(s.platform.messages[0].caption, std::string("640x480"));
    QCOMPARE(s.game.state.MonitorName, std::string("640x480"));
    QCOMPARE(s.game.state.Money, 0.0);
    // After the thanks, the list keeps its 8 rows and row 1, and Buy keeps its ActionFore colour.
    QCOMPARE(window.lst()->count(), 8);
    QCOMPARE(window.lst()->currentRow(), 1);
    QVERIFY(
        window.lblMenu(6)->styleSheet().contains(ormbel::ui::ColourName(ormbel::ui::ActionFore)));
  }

  void returnAndTheTitleBarCloseTheWindow() {
    TestSession s;
    frmHard window(s.session);
    window.show();
    // Escape leaves the window open; only Return and the title bar close it, and neither shows a
    // message.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    PressAndRelease(window.lblMenu(7));
    QVERIFY(!window.isVisible());

    window.show();
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QVERIFY(s.platform.messages.empty());
  }
};

QTEST_MAIN(HardShopWindowTest)
#include "frm_hard_test.moc"
