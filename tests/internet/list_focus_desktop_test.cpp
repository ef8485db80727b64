// Runs on a real X server (Xvfb): the desktop hands the focus back to the connection
// window's list when a message over it closes, and that must choose no row.
#include <QApplication>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "core/command_label.h"
#include "core/frm_message_dialog.h"
#include "core/game.h"
#include "core/item_list_box.h"
#include "core/main_window.h"
#include "core/qt_platform.h"
#include "core/session.h"
#include "internet/frm_connection.h"
#include "support/qt_input.h"

using ormbel::testing::ClickRow;
using ormbel::testing::PressAndRelease;
using ormbel::ui::frmConnection;
using ormbel::ui::frmMessageDialog;

class ListFocusDesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

  void aNoticeClosingOverTheListChoosesNoRow() {
    ormbel::ui::QtPlatform platform;
    ormbel::Game game(platform);
    game.StartNewGame();
    ormbel::MainWindow rules(game);
    ormbel::Session session{game, rules};

    frmConnection window(session);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // "Модем", a click on the first modem, "Модем" again: the list has the focus and no
    // row is selected.
    PressAndRelease(window.lblMenu(2));
    ClickRow(window.lst(), 0);
    window.lst()->setFocus(Qt::MouseFocusReason);
    PressAndRelease(window.lblMenu(2));
    QVERIFY(window.lst()->hasFocus());
    QVERIFY(window.lst()->selectedItems().isEmpty());
    QCOMPARE(window.lst()->currentRow(), -1);

    // "Модемное" without a modem: the real notice takes the focus; the player closes it.
    bool noticeSeen = false;
    QTimer::singleShot(0, this, [&] {
      auto* notice = qobject_cast<frmMessageDialog*>(QApplication::activeModalWidget());
      QVERIFY(notice != nullptr);
      QVERIFY(QTest::qWaitForWindowActive(notice));
      noticeSeen = notice->Text1()->toPlainText() == QStringLiteral("Купите сначала модем!!");
      PressAndRelease(notice->cmd(0));
    });
    PressAndRelease(window.lblMenu(0));
    QVERIFY(noticeSeen);

    // The desktop gives the window and its list the focus back, and the list makes its
    // first row current as it takes the focus: what this test is about.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(window.lst()->hasFocus());
    QTRY_COMPARE(window.lst()->currentRow(), 0);
    QVERIFY(window.lst()->selectedItems().isEmpty());
    QCOMPARE(window.Label3()->text(), QStringLiteral("Скорость: 0"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Тариф: 0"));

    PressAndRelease(window.lblMenu(6));
    QCOMPARE(game.state.Money, 400.0);
    QCOMPARE(game.state.ModemName, std::string("нет"));
  }
};

QTEST_MAIN(ListFocusDesktopTest)
#include "list_focus_desktop_test.moc"
