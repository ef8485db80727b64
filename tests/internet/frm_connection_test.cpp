/*
 * Exercises the connection window over a test session with a scripted platform. The left column of
 * lblMenu labels fills the central list with tariffs (0, 1) or hardware (2, 3); clicking or
 * arrowing to a row updates the speed, price and connection-fee labels, and lblMenu(6) buys or
 * connects to the selected row. lblMenu(5) tries to connect with the tariff already held, and on
 * success the window closes and LeadsOn names the browser as the next window. Messages,
 * confirmation answers and draws come from the fixture, so each outcome is fixed in advance.
 */
#include "internet/frm_connection.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "core/command_label.h"
#include "core/item_list_box.h"
#include "core/ui_style.h"
#include "support/qt_input.h"
#include "support/session_fixture.h"

using ormbel::ChildWindow;
using ormbel::testing::ClickRow;
using ormbel::testing::CornerColour;
using ormbel::testing::PressAndRelease;
using ormbel::testing::TestSession;
using ormbel::ui::frmConnection;
using ormbel::ui::TwipRect;

namespace {

// Gives the player a tariff of the given kind without going through the window: kind 0 takes the
// modem tariff name, any other kind the leased-line one, each at price 3, with an OS and a browser
// set.
void Equip(TestSession& s, std::int16_t kind) {
  s.state.TariffName = kind == 0 ? "Модемное соед. (300 m)" : "Выделенное соед. (1 v)";
  s.state.ConnectionKind = kind;
  s.state.TariffPrice = 3;
  s.state.OsName = "Win 95";
  s.state.BrowserName = "NetSurfer";
}

}  // namespace

class ConnectionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Checks the window as built: a modal dialog with only a close button, the menu column at fixed
  // twip positions, the figure labels at zero, an empty unsorted list and an empty list mode.
  void opensInItsDesignStateWithItsControlsInPlace() {
    TestSession s;
    frmConnection window(s.session);

    QCOMPARE(window.windowTitle(), QStringLiteral("Установка соединения"));
    QCOMPARE(window.size(), ormbel::ui::TwipSize(5910, 3540));
    QVERIFY(window.isModal());
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

    struct Expected {
      int index;
      const char* caption;
      const char* toolTip;
      double top;
      quint32 fore;
    };
    // Labels 0-3, 5 and 7 share one column at x 105, width 1905 and height 285, stepping down by
    // 315 twips within each group; the connect label 5 uses ActionFore, the rest Green.
    const Expected labels[] = {
        {0, "Модемное", "Выбрать модемное соединение", 105, ormbel::ui::Green},
        {1, "Выдел. линия", "Выбрать выделенную линию", 420, ormbel::ui::Green},
        {2, "Модем", "Купить модем", 945, ormbel::ui::Green},
        {3, "Сетевуха", "Купить сетевую карту", 1260, ormbel::ui::Green},
        {5, "Подключиться!", "Подключиться к Интернету!", 2835, ormbel::ui::ActionFore},
        {7, "Вернуться", "Закрыть окно", 3150, ormbel::ui::Green},
    };
    for (const Expected& e : labels) {
      auto* label = window.lblMenu(e.index);
      QVERIFY(label != nullptr);
      QCOMPARE(label->objectName(), QStringLiteral("lblMenu%1").arg(e.index));
      QCOMPARE(label->text(), QString::fromUtf8(e.caption));
      QCOMPARE(label->toolTip(), QString::fromUtf8(e.toolTip));
      QCOMPARE(label->geometry(), TwipRect(105, e.top, 1905, 285));
      QCOMPARE(label->Fore(), e.fore);
    }
    // There is no label 4; the lookup returns null for it.
    QVERIFY(window.lblMenu(4) == nullptr);

    // The buy label: narrower than the column, twice as high, its caption on two lines.
    auto* buy = window.lblMenu(6);
    QCOMPARE(buy->text(), QStringLiteral("Купить / Подключить"));
    QCOMPARE(buy->toolTip(), QStringLiteral("Купить фичу"));
    QCOMPARE(buy->Fore(), ormbel::ui::ActionFore);
    QCOMPARE(buy->geometry(), TwipRect(4140, 2580, 1545, 570));
    QVERIFY(buy->wordWrap());
    const QFontMetrics metrics(buy->font());
    // The whole caption overflows the width while "Подключить" alone fits, which forces word wrap
    // to break before that word.
    QVERIFY(metrics.horizontalAdvance(buy->text()) > buy->width());
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("Подключить")) < buy->width());

    QCOMPARE(window.Label3()->text(), QStringLiteral("Скорость: 0"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Тариф: 0"));
    QCOMPARE(window.Label1()->text(), QStringLiteral("Подключ.: 0"));
    QCOMPARE(window.Label3()->toolTip(), QStringLiteral("Скорость соединения"));
    QCOMPARE(window.Label2()->toolTip(), QStringLiteral("Цена за единицу"));
    QCOMPARE(window.Label1()->toolTip(), QStringLiteral("Цена за подключение к тарифу"));
    QCOMPARE(window.Label3()->pos(), TwipRect(2205, 2415, 0, 0).topLeft());
    QCOMPARE(window.Label2()->pos(), TwipRect(2205, 2730, 0, 0).topLeft());
    QCOMPARE(window.Label1()->pos(), TwipRect(2205, 3045, 0, 0).topLeft());
    // Label1, the connection fee, hides while the list holds hardware; it starts visible.
    QVERIFY(window.Label1()->isVisibleTo(&window));

    QCOMPARE(window.lst()->geometry(), TwipRect(2205, 210, 3480, 2130));
    QCOMPARE(window.lst()->count(), 0);
    QVERIFY(!window.lst()->isSortingEnabled());
    QCOMPARE(window.lst()->font().pixelSize(), ormbel::ui::Arial(12).pixelSize());
    QVERIFY(window.lst()->isVisibleTo(&window));
    // lstCost, the price column behind the figures, starts hidden.
    QVERIFY(!window.lstCost()->isVisibleTo(&window));
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("Shape2")) != nullptr);
    QCOMPARE(window.Rules().ConnectionListMode(), std::string());
  }

  // Walks the hardware and tariff lists: filling, clicking, a refused fill, a purchase and
  // keyboard moves.
  void listReleasesFillTheListsAndAClickShowsTheRow() {
    TestSession s;
    frmConnection window(s.session);
    window.show();

    // A right-button release fills the modem list: seven rows, each item holding its speed in
    // Qt::UserRole, with prices in the parallel lstCost; no row is current yet and the fee label
    // hides.
    PressAndRelease(window.lblMenu(2), Qt::RightButton);
    QCOMPARE(window.lst()->count(), 7);
    QCOMPARE(window.lst()->item(6)->text(), QStringLiteral("Модем (24000 m)"));
    QCOMPARE(window.lst()->item(6)->data(Qt::UserRole).toInt(), 24000);
    QCOMPARE(window.lstCost()->count(), 7);
    QCOMPARE(window.lstCost()->item(6)->text(), QStringLiteral("150"));
    QCOMPARE(window.lst()->currentRow(), -1);
    QVERIFY(!window.Label1()->isVisibleTo(&window));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Цена: 0"));

    // Clicking row 0 reads speed 300 and price 30 from that row.
    ClickRow(window.lst(), 0);
    QCOMPARE(window.Label3()->text(), QStringLiteral("Скорость: 300"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Цена: 30 т."));

    // A refused fill zeroes the figures; clicking the same row again brings them back.
    PressAndRelease(window.lblMenu(0));
    QCOMPARE(s.platform.MessageTexts(), std::vector<std::string>{"Купите сначала модем!!"});
    QCOMPARE(window.Label2()->text(), QStringLiteral("Тариф: 0"));
    QVERIFY(window.Label1()->isVisibleTo(&window));
    // The refused fill leaves the list's seven rows and its current row untouched.
    QCOMPARE(window.lst()->count(), 7);
    QCOMPARE(window.lst()->currentRow(), 0);
    ClickRow(window.lst(), 0);
    QCOMPARE(window.Label2()->text(), QStringLiteral("Цена: 30 т."));

    // Buying the clicked 300 modem costs its 30, taking money from 400 to 370, and the buy label
    // is drawn released again afterwards.
    PressAndRelease(window.lblMenu(6));
    QCOMPARE(s.state.ModemName, std::string("Модем (300 m)"));
    QCOMPARE(s.state.Money, 370.0);
    QVERIFY(buyLooksReleased(window));

    // With a modem owned, label 0 now fills the modem tariffs.
    PressAndRelease(window.lblMenu(0));
    QCOMPARE(window.lst()->item(3)->text(), QStringLiteral("Модемное соед. (2400 m)"));
    ClickRow(window.lst(), 2);
    // Down from row 2 makes row 3 current and refreshes the figures as a click would: speed 2400,
    // 5 per hour, no fee; Up goes back to row 2 at 1200.
    QTest::keyClick(window.lst(), Qt::Key_Down);
    QCOMPARE(window.lst()->currentRow(), 3);
    QCOMPARE(window.Label3()->text(), QStringLiteral("Скорость: 2400"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Тариф: 5 т./час"));
    QCOMPARE(window.Label1()->text(), QStringLiteral("Подключ. 0 т."));
    QTest::keyClick(window.lst(), Qt::Key_Up);
    QCOMPARE(window.Label3()->text(), QStringLiteral("Скорость: 1200"));
  }

  // When a message over the window closes, the desktop gives the focus back to the list,
  // which then makes its first row current without selecting it. The player chose nothing.
  void theListGettingTheFocusBackChoosesNoRow() {
    TestSession s;
    frmConnection window(s.session);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    PressAndRelease(window.lblMenu(2));
    ClickRow(window.lst(), 0);
    PressAndRelease(window.lblMenu(2));
    PressAndRelease(window.lblMenu(0));
    QCOMPARE(s.platform.MessageTexts(), std::vector<std::string>{"Купите сначала модем!!"});
    // ClearShown forgets the refusal, so the later empty-messages check sees only what follows.
    s.platform.ClearShown();

    // Clearing and then setting the focus with ActiveWindowFocusReason mimics the desktop
    // returning it after the message.
    window.lst()->clearFocus();
    window.lst()->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(window.lst()->hasFocus());
    QCOMPARE(window.lst()->currentRow(), 0);  // the desktop's doing
    QVERIFY(window.lst()->selectedItems().isEmpty());
    QCOMPARE(window.Label3()->text(), QStringLiteral("Скорость: 0"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Тариф: 0"));
    QCOMPARE(window.Label1()->text(), QStringLiteral("Подключ.: 0"));

    // With no row chosen by the player, the buy label spends nothing and shows no message.
    PressAndRelease(window.lblMenu(6));
    QCOMPARE(s.state.Money, 400.0);
    QCOMPARE(s.state.ModemName, std::string("нет"));
    QVERIFY(s.platform.messages.empty());

    // The player's own choice still counts, the highlighted row included.
    QTest::keyClick(window.lst(), Qt::Key_Down);
    QCOMPARE(window.Label2()->text(), QStringLiteral("Цена: 30 т."));
    PressAndRelease(window.lblMenu(0));
    ClickRow(window.lst(), 0);
    QCOMPARE(window.Label2()->text(), QStringLiteral("Цена: 30 т."));
  }

  // Answer(0) scripts the reply to the confirmation that buying a network card asks; the card
  // costs 80, taking money from 400 to 320.
  void networkCardIsAskedForAndOpensTheLeasedLines() {
    TestSession s;
    frmConnection window(s.session);
    window.show();
    s.platform.Answer(0);
    PressAndRelease(window.lblMenu(3));
    QCOMPARE(s.platform.messages.at(0).caption, std::string("Подтверждение"));
    QCOMPARE(s.state.NetCardName, std::string("есть"));
    QCOMPARE(s.state.Money, 320.0);

    PressAndRelease(window.lblMenu(1));
    // Row 6 of the leased lines charges 9 per megabyte and 450 to connect, more than the 320 left,
    // so connecting is refused and the tariff name keeps its initial value.
    ClickRow(window.lst(), 6);
    QCOMPARE(window.Label2()->text(), QStringLiteral("Тариф: 9 т./МБ"));
    QCOMPARE(window.Label1()->text(), QStringLiteral("Подключ. 450 т."));
    PressAndRelease(window.lblMenu(6));
    QCOMPARE(s.platform.messages.back().text,
             std::string("Вы не можете подключиться - не хватает денег!"));
    QCOMPARE(s.state.TariffName, std::string("нет (0)"));
  }

  // Connects with a modem tariff given by Equip; with the scripted draw 5 the attempt ends in a
  // link error and leaves the window open, with draw 8 it succeeds, closes the window and names
  // the browser through LeadsOn.
  void successfulConnectionClosesTheWindowAndLeadsOnToTheBrowser() {
    TestSession s;
    frmConnection window(s.session);
    window.show();
    Equip(s, 0);

    // Here the label is released before its command runs: it looks released during the wait.
    QColor lookDuringWait;
    s.platform.WaitRunsFull([&] { lookDuringWait = CornerColour(window.lblMenu(5)); }).Draw(5);
    PressAndRelease(window.lblMenu(5));
    QCOMPARE(lookDuringWait, ormbel::ui::Colour(ormbel::ui::DarkGrey));
    QCOMPARE(s.platform.MessageTexts(), std::vector<std::string>{"Произошла ошибка связи."});
    QVERIFY(window.isVisible());
    QVERIFY(!window.LeadsOn().has_value());

    s.platform.WaitRunsFull().Draw(8);
    PressAndRelease(window.lblMenu(5));
    QVERIFY(!window.isVisible());
    QCOMPARE(window.LeadsOn(), std::optional<ChildWindow>(ChildWindow::Browser));
    // Success adds no message of its own, and connecting takes no money here.
    QCOMPARE(s.platform.messages.size(), std::size_t{1});
    QCOMPARE(s.state.Money, 400.0);
  }

  // Escape does not close the window; both the return label and the title bar close it without
  // naming a next window and without a message.
  void returnAndTheTitleBarCloseTheWindow() {
    TestSession s;
    frmConnection window(s.session);
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    PressAndRelease(window.lblMenu(7));
    QVERIFY(!window.isVisible());
    QVERIFY(!window.LeadsOn().has_value());

    frmConnection again(s.session);
    again.show();
    QVERIFY(again.close());
    QVERIFY(!again.isVisible());
    QVERIFY(!again.LeadsOn().has_value());
    QVERIFY(s.platform.messages.empty());
  }

 private:
  // The buy label counts as released when its style sheet carries ActionFore's colour name, its
  // normal fore colour.
  static bool buyLooksReleased(const frmConnection& window) {
    return window.lblMenu(6)->styleSheet().contains(ormbel::ui::ColourName(ormbel::ui::ActionFore));
  }
};

QTEST_MAIN(ConnectionWindowTest)
#include "frm_connection_test.moc"
