/*
 * Clicks the main window's menu labels through WindowOpener and checks, by window title, which
 * modal window each one opens. A click does not return until its modal window's event loop ends.
 * So each test queues a zero-delay timer just before the click; the timer records
 * activeModalWidget's title and closes it. The scripted platform records every wait in waits, and
 * WaitRunsFull or WaitCancelled decide how the next wait ends. An empty waits shows a window
 * opened without one.
 */
#include "app/window_opener.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "core/command_label.h"
#include "core/frm_main.h"
#include "support/loaded_main_window.h"
#include "support/qt_input.h"

using ormbel::testing::LoadedMainWindow;
using ormbel::testing::PressAndRelease;
using ormbel::ui::WindowOpener;

namespace {

// The game as main() puts it together, over a scripted platform.
struct App : LoadedMainWindow {
  // Initialised after the LoadedMainWindow base, so session and window already exist when the
  // opener takes them.
  WindowOpener opener{session, &window};
};

}  // namespace

class WindowOpenerTest : public QObject {
  Q_OBJECT

 private slots:
  void menuLabelsOpenTheirWindowsModally() {
    App app;
    app.window.show();
    QString opened;
    const auto closeTopWindow = [&opened] {
      QWidget* top = QApplication::activeModalWidget();
      QVERIFY(top != nullptr);
      opened = top->windowTitle();
      top->close();
    };

    // Queued before the press, because PressAndRelease blocks inside the opened window's loop
    // until the timer closes it.
    QTimer::singleShot(0, closeTopWindow);
    PressAndRelease(app.window.lblMenu(1));
    QCOMPARE(opened, QStringLiteral("Программы"));
    // The software and internet menus open without any wait.
    QVERIFY(app.platform.waits.empty());

    opened.clear();
    QTimer::singleShot(0, closeTopWindow);
    PressAndRelease(app.window.lblMenu(2));  // "Интернет", at once
    QCOMPARE(opened, QStringLiteral("Установка соединения"));
    QVERIFY(app.platform.waits.empty());

    opened.clear();
    // The next wait runs to its end, so the hardware window opens after the price-list wait.
    app.platform.WaitRunsFull();
    QTimer::singleShot(0, closeTopWindow);
    PressAndRelease(app.window.lblMenu(0));
    QCOMPARE(opened, QStringLiteral("Железо"));
    QCOMPARE(app.platform.waits.back().text, std::string("Идет загрузка прайс-листа:"));

    opened.clear();
    // A cancelled wait opens nothing. opened stays empty and no modal window is left.
    app.platform.WaitCancelled();
    PressAndRelease(app.window.lblMenu(0));
    QVERIFY(opened.isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void theBrowserOpensUnderTheInstalledBrowsersName() {
    App app;
    app.state.BrowserName = "Netscape 4";
    QString opened;
    QTimer::singleShot(0, [&opened] {
      QWidget* top = QApplication::activeModalWidget();
      QVERIFY(top != nullptr);
      opened = top->windowTitle();
      top->close();
    });
    // Open is called directly, without showing the main window, and the title comes from
    // state.BrowserName.
    app.opener.Open(ormbel::ChildWindow::Browser);
    QCOMPARE(opened, QStringLiteral("Netscape 4"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void activityLabelsOpenTheirWindows() {
    App app;
    app.window.show();
    QStringList opened;
    const auto closeTopWindow = [&opened] {
      QWidget* top = QApplication::activeModalWidget();
      QVERIFY(top != nullptr);
      opened << top->windowTitle();
      top->close();
    };

    app.platform.WaitRunsFull();
    QTimer::singleShot(0, closeTopWindow);
    PressAndRelease(app.window.lblMenu(3));
    QCOMPARE(app.platform.waits.back().text,
             std::string("Подождите, пока загружается список работ:"));

    QTimer::singleShot(0, closeTopWindow);
    // Each window seen appends its title to opened, so the final comparison also checks the order
    // of opening.
    PressAndRelease(app.window.lblMenu(6));

    // The guess game opens over the leisure window, which stays open under it.
    QTimer::singleShot(0, [&] {
      QWidget* leisure = QApplication::activeModalWidget();
      QVERIFY(leisure != nullptr);
      opened << leisure->windowTitle();
      app.platform.Draw(1);
      QTimer::singleShot(0, closeTopWindow);
      // This inner click blocks in the guess game's loop until the timer queued just above closes
      // it. The leisure window must then still be the active modal window before it is closed
      // itself.
      PressAndRelease(leisure->findChild<QWidget*>(QStringLiteral("lblMenu7")));
      QCOMPARE(QApplication::activeModalWidget(), leisure);
      leisure->close();
    });
    PressAndRelease(app.window.lblMenu(4));

    QCOMPARE(opened, (QStringList{QStringLiteral("Работа"), QStringLiteral("Обучение"),
                                  QStringLiteral("Развлечения"), QStringLiteral("Угадай число")}));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }
};

QTEST_MAIN(WindowOpenerTest)
#include "window_opener_test.moc"
