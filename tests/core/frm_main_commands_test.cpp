/*
 * Drives the Qt main window over a scripted platform to check its popup menu and the commands
 * behind it. It covers entries and enabled state, opening at the menu label, pause and resume, a
 * single modeless about window, exit confirmation, stopping browser timers on activation, and the
 * clock and contract labels. Each test builds a fresh LoadedMainWindow. Its platform answers
 * questions from a queue filled with Answer before the action that asks, and its timers fire only
 * when the test calls Fire. Menu entries are looked up by object name through Entry.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/command_label.h"
#include "core/frm_about.h"
#include "core/frm_main.h"
#include "support/loaded_main_window.h"
#include "support/qt_input.h"

using ormbel::BrowserTimersRegistration;
using ormbel::testing::PressAndRelease;
using ormbel::testing::ScriptedTimer;
using ormbel::ui::frmAbout;
using ormbel::ui::frmMain;

namespace {

// A loaded main window over a scripted platform.
struct Loaded : ormbel::testing::LoadedMainWindow {
  // Finds a popup-menu action among mnuMain's children by object name; the result is null if no
  // child has that name.
  QAction* Entry(const char* name) {
    return window.mnuMain()->findChild<QAction*>(QString::fromLatin1(name));
  }
};

// Counts the top-level widgets that are about windows, so a second trigger can be shown to reuse
// the open window instead of adding one.
int OpenAboutWindows() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<frmAbout*>(widget) != nullptr) {
      ++count;
    }
  }
  return count;
}

}  // namespace

class MainWindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void popupMenuEntriesAndTheirState() {
    Loaded main;
    const QList<QAction*> actions = main.window.mnuMain()->actions();
    QStringList seen;
    for (QAction* action : actions) {
      // Separators become "-" and disabled entries get " (off)", so one list comparison checks
      // order, captions and enabled state together.
      seen << (action->isSeparator()
                   ? QStringLiteral("-")
                   : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    }
    QCOMPARE(seen, (QStringList{QStringLiteral("•   Загрузить... (off)"),
                                QStringLiteral("•   Сохранить... (off)"), QStringLiteral("-"),
                                QStringLiteral("•   Пауза"), QStringLiteral("-"),
                                QStringLiteral("•   Краткая справка... (off)"),
                                QStringLiteral("•   О программе..."), QStringLiteral("-"),
                                QStringLiteral("•   Выход")}));
    QVERIFY(main.Entry("mnuMainPause") != nullptr);
    QCOMPARE(main.window.mnuMain()->title(), QStringLiteral("Меню"));
  }

  void menuLabelOpensThePopupAtItsBottomLeftCorner() {
    Loaded main;
    main.window.show();
    QVERIFY(!main.window.mnuMain()->isVisible());
    PressAndRelease(main.window.lblMenu(5));
    QVERIFY(main.window.mnuMain()->isVisible());
    // The popup appears at the window point (14, 26) mapped to screen coordinates.
    QCOMPARE(main.window.mnuMain()->pos(), main.window.mapToGlobal(QPoint(14, 26)));
    // Hides the popup so no open menu outlives the test's window.
    main.window.mnuMain()->hide();
  }

  void pauseEntryStopsTheClockAndAPressAsksToResume() {
    Loaded main;
    main.Entry("mnuMainPause")->trigger();
    QVERIFY(main.game.state.IsPaused);
    QVERIFY(!main.mainWindow.ClockTimer().IsRunning());
    QVERIFY(!main.mainWindow.RandomEventsTimer().IsRunning());

    // The question takes the release away from the label; "Нет" leaves it released.
    ormbel::ui::CommandLabel* label = main.window.lblMenu(1);
    // Queues the answer 1 ("Нет") together with a check that runs while the question is open: at
    // that moment the label's style must contain #808080.
    main.platform.Answer(1, [label] { QVERIFY(label->styleSheet().contains("#808080")); });
    QTest::mousePress(label, Qt::RightButton);
    QVERIFY(label->styleSheet().contains(QStringLiteral("#404040")));
    QVERIFY(main.game.state.IsPaused);

    // The queued answer 0 ("Да") goes to the question the next press asks; that press resumes the
    // game but does not open the popup.
    main.platform.Answer(0);
    PressAndRelease(main.window.lblMenu(5));
    QVERIFY(!main.game.state.IsPaused);
    QVERIFY(main.mainWindow.ClockTimer().IsRunning());
    QVERIFY(!main.window.mnuMain()->isVisible());
    // Two questions in all, one for each press while paused; the first is the resume question.
    QCOMPARE(main.platform.messages.size(), std::size_t{2});
    QCOMPARE(main.platform.messages[0].text, std::string("Снять с паузы?"));
  }

  void aboutIsOneModelessWindow() {
    Loaded main;
    main.window.show();
    main.Entry("mnuMainAbout")->trigger();
    // Kept as a QPointer so that it reads null once the about window deletes itself.
    QPointer<frmAbout> about = main.window.About();
    QVERIFY(about != nullptr);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowModality(), Qt::NonModal);
    // No modal widget is active, so the main window still takes input while the about window is
    // open.
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    main.Entry("mnuMainAbout")->trigger();
    // A second trigger returns the same window instead of opening another.
    QCOMPARE(main.window.About(), about.data());
    QCOMPARE(OpenAboutWindows(), 1);

    // The game goes on beside it.
    static_cast<ScriptedTimer&>(main.mainWindow.ClockTimer()).Fire();
    QCOMPARE(main.window.lblTime()->text(), QStringLiteral("01 : 00"));

    QTest::mouseClick(about->lblMenu(7), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());
    // About() also turns null once the window is gone, so the next trigger opens a fresh one.
    QVERIFY(main.window.About() == nullptr);

    main.Entry("mnuMainAbout")->trigger();
    QVERIFY(main.window.About() != nullptr);
    QCOMPARE(OpenAboutWindows(), 1);
  }

  void closingAnsweredNoKeepsTheWindowAndTheGame() {
    Loaded main;
    main.window.show();
    // Answer 1 is queued before close(), so the exit question gets "Нет" and the close is refused.
    main.platform.Answer(1);
    QVERIFY(!main.window.close());
    QVERIFY(main.window.isVisible());
    QVERIFY(main.mainWindow.ClockTimer().IsRunning());
    QVERIFY(main.mainWindow.RandomEventsTimer().IsRunning());
    QCOMPARE(main.platform.messages.size(), std::size_t{1});
    QCOMPARE(main.platform.messages[0].text, std::string("Вы уверены в том, что Вы хотите выйти?"));
    // endings staying at 0 shows that no game end was signalled.
    QCOMPARE(main.platform.endings, 0);

    main.platform.Answer(1);
    // The menu's exit entry asks the same question again, which makes the second message.
    main.Entry("mnuMainExit")->trigger();
    QCOMPARE(main.platform.messages.size(), std::size_t{2});
    QVERIFY(main.window.isVisible());
  }

  void activationStopsALiveBrowsersTimers() {
    Loaded main;
    ScriptedTimer modem(1000, [] {});
    ScriptedTimer disconnect(1000, [] {});
    {
      // The registration scopes the link: while it lives, activation stops both timers; after its
      // block ends, activation leaves the modem timer running.
      BrowserTimersRegistration browser = main.mainWindow.RegisterBrowserTimers(modem, disconnect);
      modem.Start();
      disconnect.Start();
      QEvent activate(QEvent::WindowActivate);
      // sendEvent delivers the activation synchronously, so the timers are already stopped when
      // checked.
      QCoreApplication::sendEvent(&main.window, &activate);
      QVERIFY(!modem.IsRunning());
      QVERIFY(!disconnect.IsRunning());
    }
    modem.Start();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&main.window, &activate);
    QVERIFY(modem.IsRunning());
  }

  void clockAndContractLabelsFollowTheRules() {
    Loaded main;
    // Starting a contract shows Label6 with 30 days left; the first tick leaves it at 30 and only
    // the second drops it to 29.
    main.mainWindow.StartContract();
    QVERIFY(!main.window.Label6()->isHidden());
    QCOMPARE(main.window.Label6()->text(), QStringLiteral("ЛД: ост. 30 дней"));
    static_cast<ScriptedTimer&>(main.mainWindow.ContractTimer()).Fire();
    static_cast<ScriptedTimer&>(main.mainWindow.ContractTimer()).Fire();
    QCOMPARE(main.window.Label6()->text(), QStringLiteral("ЛД: ост. 29 дней"));
    // Ten clock ticks are ten game hours, shown as "10 : 00".
    for (int hour = 0; hour < 10; ++hour) {
      static_cast<ScriptedTimer&>(main.mainWindow.ClockTimer()).Fire();
    }
    QCOMPARE(main.window.lblTime()->text(), QStringLiteral("10 : 00"));
  }
};

QTEST_MAIN(MainWindowCommandsTest)
#include "frm_main_commands_test.moc"
