/*
 * Qt tests of the leisure window: where its labels sit in twips, a pastime's wait, random draw and
 * payment, the guessing game opening modally over it, the refusal without money, and closing. Each
 * test builds its own TestSession, so money starts at 400 and mood at 10. The platform is scripted
 * beforehand, so waits finish and draws return chosen values without real timing.
 */
#include "activities/frm_joke.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "activities/frm_ug.h"
#include "core/command_label.h"
#include "core/ui_style.h"
#include "support/qt_input.h"
#include "support/session_fixture.h"

using ormbel::testing::PressAndRelease;
using ormbel::testing::TestSession;
using ormbel::ui::frmJoke;
using ormbel::ui::TwipRect;

class LeisureWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithItsRowsInPlace() {
    TestSession s;
    frmJoke window(s.session);

    QCOMPARE(window.windowTitle(), QStringLiteral("Развлечения"));
    QCOMPARE(window.size(), ormbel::ui::TwipSize(4200, 3120));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(window.isModal());

    const char* captions[] = {"Просто почитать книгу",       "Взять в прокате комедию",
                              "Сходить в компьютерный клуб", "Пойти в кино",
                              "Сходить в ресторан",          "Идти в казино"};
    const char* tips[] = {"Бесплатно",   "10 тугриков", "20 тугриков",
                          "40 тугриков", "80 тугриков", "130 тугриков"};
    // Pastime labels 1..6 step 315 twips down from 105, so label 6 starts at 1680.
    for (int i = 1; i <= 6; ++i) {
      QCOMPARE(window.lblMenu(i)->text(), QString::fromUtf8(captions[i - 1]));
      QCOMPARE(window.lblMenu(i)->toolTip(), QString::fromUtf8(tips[i - 1]));
      QCOMPARE(window.lblMenu(i)->geometry(), TwipRect(105, 105 + 315 * (i - 1), 3990, 285));
      QVERIFY(window.lblMenu(i)->alignment() & Qt::AlignLeft);
    }
    // Label 7 sits 2205 down, below a wider gap than 315 after label 6 (105 + 315 × 6 would give
    // 1995).
    QCOMPARE(window.lblMenu(7)->text(), QString::fromUtf8("Сыграть в \"Угадай число\""));
    QCOMPARE(window.lblMenu(7)->geometry(), TwipRect(105, 2205, 3990, 285));
    QVERIFY(!window.lblMenu(7)->toolTip().isEmpty());
    // Label 0, "Вернуться", is narrower than the rows and centred rather than left-aligned.
    QCOMPARE(window.lblMenu(0)->text(), QStringLiteral("Вернуться"));
    QCOMPARE(window.lblMenu(0)->toolTip(), QStringLiteral("Закрыть окно"));
    QCOMPARE(window.lblMenu(0)->geometry(), TwipRect(105, 2730, 1680, 285));
    QVERIFY(window.lblMenu(0)->alignment() & Qt::AlignHCenter);
  }

  void aPastimeWaitsDrawsAndPays() {
    TestSession s;
    frmJoke window(s.session);
    // The wait runs to its end and the next draw is 2; the cinema costs 40, so 400 becomes 360 and
    // the mood goes from 10 to 11.
    s.platform.WaitRunsFull().Draw(2);
    // A release with the right button also triggers the label.
    PressAndRelease(window.lblMenu(4), Qt::RightButton);
    QCOMPARE(s.platform.waits.at(0).text, std::string("Ушел в кино..."));
    QCOMPARE(s.platform.MessageTexts(),
             std::vector<std::string>{"Классный фильмец! Ваше настроение улучшилось!"});
    QCOMPARE(s.game.state.Money, 360.0);
    QCOMPARE(s.game.state.Mood, 11);
  }

  void theGameOpensModallyOverTheLeisureWindow() {
    TestSession s;
    frmJoke window(s.session);
    window.show();
    QString title;
    QWidget* parent = nullptr;
    // A zero-delay timer fires inside the modal loop the press opens, records the top window and
    // closes it; without it the press would block the test.
    QTimer::singleShot(0, [&] {
      QWidget* top = QApplication::activeModalWidget();
      QVERIFY(top != nullptr);
      title = top->windowTitle();
      parent = top->parentWidget();
      top->close();
    });
    s.platform.Draw(3);
    PressAndRelease(window.lblMenu(7));
    QCOMPARE(title, QStringLiteral("Угадай число"));
    QCOMPARE(parent, &window);
    // The game's price of 10 stays paid after its window is closed: 400 − 10 = 390.
    QCOMPARE(s.game.state.Money, 390.0);
    QVERIFY(window.isVisible());
    // No frmUG child is left under the leisure window once the game's window has closed.
    QVERIFY(window.findChildren<ormbel::ui::frmUG*>().isEmpty());
  }

  void theGameRefusesWithoutMoneyAndNothingOpens() {
    TestSession s;
    // 9 is one short of the game's price of 10.
    s.game.state.Money = 9;
    frmJoke window(s.session);
    window.show();
    PressAndRelease(window.lblMenu(7));
    QCOMPARE(s.platform.MessageTexts(),
             std::vector<std::string>{"Не хватает денег (нужно 10, есть 9)"});
    // The leisure window is still the top modal window, so no game window was opened.
    QCOMPARE(QApplication::activeModalWidget(), &window);
    QVERIFY(window.isVisible());
    QCOMPARE(s.game.state.Money, 9.0);
  }

  void returnCloses() {
    TestSession s;
    frmJoke window(s.session);
    window.show();
    PressAndRelease(window.lblMenu(0));
    QVERIFY(!window.isVisible());
  }
};

QTEST_MAIN(LeisureWindowTest)
#include "frm_joke_test.moc"
