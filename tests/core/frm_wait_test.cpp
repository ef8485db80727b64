#include "core/frm_wait.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "core/command_label.h"
#include "core/ui_style.h"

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
