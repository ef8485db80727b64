#include "core/frm_wait.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/command_label.h"
#include "core/frm_message_dialog.h"
#include "core/ui_style.h"

using ormbel::ui::frmMessageDialog;
using ormbel::ui::frmWait;
using ormbel::ui::Px;

class WaitTest : public QObject {
  Q_OBJECT

 private slots:
  void setUpFillsTextIntervalAndCaption() {
    frmWait window;
    window.SetUp("Идет загрузка прайс-листа:", 5000, "Подождите...");
    QCOMPARE(window.Label1()->text(), QStringLiteral("Идет загрузка прайс-листа:"));
    QCOMPARE(window.Timer1().interval(), 200);
    QCOMPARE(window.windowTitle(), QStringLiteral("Подождите..."));
    window.SetUp("x", 100, "");
    QCOMPARE(window.Timer1().interval(), 4);
    QCOMPARE(window.windowTitle(), QString());
  }

  void barRunsFullOnTheTwentyFifthTick() {
    frmWait window;
    window.SetUp("x", 5000, "c");
    window.show();
    QCOMPARE(window.shaMove()->width(), Px(44));
    for (int tick = 0; tick < 24; ++tick) {
      window.AdvanceWaitBar();
    }
    QVERIFY(window.isVisible());
    QVERIFY(window.Tag().isEmpty());
    QCOMPARE(window.shaMove()->width(), Px(44 + 176 * 24));
    window.AdvanceWaitBar();
    QVERIFY(!window.isVisible());
    QVERIFY(window.RanFull());
  }

  void cancelWithAnyButtonReturnsFalse_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
  }

  void cancelWithAnyButtonReturnsFalse() {
    QFETCH(Qt::MouseButton, button);
    QTimer::singleShot(0, [button] {
      auto* window = qobject_cast<frmWait*>(QApplication::activeModalWidget());
      QVERIFY(window != nullptr);
      window->AdvanceWaitBar();
      QTest::mousePress(window->CancelLabel(), button);
      QTest::mouseRelease(window->CancelLabel(), button);
    });
    QCOMPARE(frmWait::Show("x", 10000, "c"), false);
  }

  void closeKeystrokeNeverCountsAsAFinishedWait() {
    frmWait window;
    window.SetUp("x", 5000, "c");
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    window.close();
    QVERIFY(window.isVisible());
    QVERIFY(!window.RanFull());
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
  }

  void aShownWaitStartsItsTimerAndReturnsTrueWhenFull() {
    bool timerRan = false;
    QTimer::singleShot(0, [&timerRan] {
      auto* window = qobject_cast<frmWait*>(QApplication::activeModalWidget());
      QVERIFY(window != nullptr);
      timerRan = window->Timer1().isActive();
      for (int tick = 0; tick < 25; ++tick) {
        window->AdvanceWaitBar();
      }
    });
    QCOMPARE(frmWait::Show("x", 10000, "c"), true);
    QVERIFY(timerRan);
  }

  // A breakdown message may open over a wait: the wait's own timer goes on firing in the
  // message's event loop, the bar runs full there, and the wait reports a full run once the
  // message has been answered.
  void barRunsFullUnderAMessageAndTheWaitReportsIt() {
    QPointer<frmWait> wait;
    QStringList events;
    bool timerRanUnderTheMessage = false;
    int answer = -1;
    int passes = 0;

    // Watches, one pass of the message's event loop at a time, until the bar has run full
    // under the open message; then answers the message.
    std::function<void()> watch = [&] {
      auto* message = qobject_cast<frmMessageDialog*>(QApplication::activeModalWidget());
      if (wait != nullptr && wait->isVisible() && ++passes < 10000) {
        QTimer::singleShot(0, watch);
        return;
      }
      if (wait != nullptr && !wait->isVisible()) {
        events << QStringLiteral("bar full");
        if (wait->shaMove()->width() == Px(44 + 176 * 25)) {
          events << QStringLiteral("bar at its full width");
        }
      }
      if (message != nullptr) {
        events << QStringLiteral("message still open");
        QTest::mouseClick(message->cmd(0), Qt::LeftButton);
      }
    };

    QTimer::singleShot(0, [&] {
      wait = qobject_cast<frmWait*>(QApplication::activeModalWidget());
      if (wait == nullptr) {
        return;
      }
      events << QStringLiteral("wait open");
      QTimer::singleShot(0, [&] {
        // Inside the message's event loop: from here on the wait's timer ticks at every
        // pass, so every tick of this wait happens under the message.
        timerRanUnderTheMessage = wait->Timer1().isActive();
        wait->Timer1().setInterval(0);
        watch();
      });
      answer = frmMessageDialog::Show("Сломался модем", ormbel::ButtonsClose, "");
      events << QStringLiteral("message answered");
      if (wait != nullptr && wait->Tag() == QStringLiteral("1")) {
        events << QStringLiteral("tag 1");
      }
      // A wait that did not run full would hang the test: end it here, as a failure.
      if (wait != nullptr && wait->isVisible()) {
        QTest::mouseClick(wait->CancelLabel(), Qt::LeftButton);
      }
    });

    const bool ranFull = frmWait::Show("Идет загрузка прайс-листа:", 10000, "Подождите...");

    QVERIFY(timerRanUnderTheMessage);
    QCOMPARE(events, (QStringList{QStringLiteral("wait open"), QStringLiteral("bar full"),
                                  QStringLiteral("bar at its full width"),
                                  QStringLiteral("message still open"),
                                  QStringLiteral("message answered"), QStringLiteral("tag 1")}));
    QCOMPARE(answer, 0);
    QVERIFY(ranFull);
  }

  void everyWaitStartsWithAShortBar() {
    for (int i = 0; i < 2; ++i) {
      frmWait window;
      QCOMPARE(window.shaMove()->width(), Px(44));
      window.AdvanceWaitBar();
    }
  }
};

QTEST_MAIN(WaitTest)
#include "frm_wait_test.moc"
