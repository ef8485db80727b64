/*
 * Qt tests of the guessing game window: the layout of its caption, three number tiles inside the
 * frame, its hint text and its two command labels. Further tests check that Open charges for a
 * game and draws the hidden number, that a tile guesses it, that "Новая" starts another paid game,
 * and that only "Закрыть" closes. Scripted draws set the hidden number ahead of time.
 */
#include "activities/frm_ug.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

#include "core/command_label.h"
#include "core/ui_style.h"
#include "support/qt_input.h"
#include "support/session_fixture.h"

using ormbel::testing::PressAndRelease;
using ormbel::testing::TestSession;
using ormbel::ui::frmUG;
using ormbel::ui::Px;
using ormbel::ui::TwipRect;

class GuessWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithItsTilesInTheFrame() {
    TestSession s;
    frmUG window(s.session);

    QCOMPARE(window.windowTitle(), QStringLiteral("Угадай число"));
    QCOMPARE(window.size(), ormbel::ui::TwipSize(4200, 2835));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(window.isModal());

    QCOMPARE(window.Label1()->text(), QStringLiteral("Выберите любую кнопку:"));
    QVERIFY(!window.Label1()->font().bold());
    QVERIFY(window.Label1()->styleSheet().contains(QStringLiteral("transparent")));
    // Label1 is centred across the window to within one pixel.
    QVERIFY(qAbs(window.Label1()->geometry().center().x() - Px(4200) / 2) <= 1);
    QVERIFY(!window.Label1()->toolTip().isEmpty());

    QCOMPARE(window.Shape2()->geometry(), TwipRect(105, 450, 3990, 1215));
    // Tiles 0..2 show the digits 1..3 and lie entirely inside Shape2.
    for (int i = 0; i <= 2; ++i) {
      auto* tile = window.lblMenu(i);
      QCOMPARE(tile->text(), QString::number(i + 1));
      QCOMPARE(tile->font().pixelSize(), 48);
      QVERIFY(tile->font().bold());
      QVERIFY(window.Shape2()->geometry().contains(tile->geometry()));
      QVERIFY(tile->toolTip().isEmpty());
      QCOMPARE(tile->cursor().hotSpot(), QPoint(7, 1));
    }
    QVERIFY(window.lblMenu(0)->x() < window.lblMenu(1)->x());
    QVERIFY(window.lblMenu(1)->x() < window.lblMenu(2)->x());

    QCOMPARE(window.Label2()->text(),
             QStringLiteral("Если Вы угадаете число, то Ваше настроение повысится!"));
    QVERIFY(window.Label2()->wordWrap());
    // The hint text starts below the frame's bottom edge.
    QVERIFY(window.Label2()->geometry().top() >= window.Shape2()->geometry().bottom());
    QVERIFY(!window.Label2()->toolTip().isEmpty());

    QCOMPARE(window.lblMenu(3)->text(), QStringLiteral("Новая"));
    QCOMPARE(window.lblMenu(3)->geometry(), TwipRect(105, 2445, 1575, 285));
    QVERIFY(!window.lblMenu(3)->toolTip().isEmpty());
    QCOMPARE(window.lblMenu(7)->text(), QStringLiteral("Закрыть"));
    QCOMPARE(window.lblMenu(7)->geometry(), TwipRect(2520, 2445, 1575, 285));
    QCOMPARE(window.lblMenu(7)->toolTip(), QStringLiteral("Закрыть окно"));
  }

  void openingStartsAPaidGameAndATileGuesses() {
    TestSession s;
    frmUG window(s.session);
    // With a draw of 2 the hidden number is "2", and opening charges 10: 400 becomes 390.
    s.platform.Draw(2);
    QVERIFY(window.Open());
    QCOMPARE(s.game.state.Money, 390.0);
    QCOMPARE(window.Rules().HiddenNumber(), std::string("2"));

    // Tile 1 shows "2", so it wins and the mood rises from 10 to 11.
    PressAndRelease(window.lblMenu(1), Qt::RightButton);
    QCOMPARE(s.platform.MessageTexts(), std::vector<std::string>{"Вы выиграли!"});
    QCOMPARE(s.game.state.Mood, 11);
    // After the press the tile's style sheet holds #404040.
    QVERIFY(window.lblMenu(1)->styleSheet().contains(QStringLiteral("#404040")));

    s.platform.Draw(1);
    // "Новая" charges another 10 (390 becomes 380) and takes the new draw, 1, as the hidden
    // number.
    PressAndRelease(window.lblMenu(3));
    QCOMPARE(window.Rules().HiddenNumber(), std::string("1"));
    QCOMPARE(s.game.state.Money, 380.0);
  }

  void closeEndsTheWindow() {
    TestSession s;
    frmUG window(s.session);
    s.platform.Draw(1);
    QVERIFY(window.Open());
    window.show();
    // Escape leaves the window open; only label 7 closes it, and closing costs nothing more, so
    // the money stays at 390.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    PressAndRelease(window.lblMenu(7));
    QVERIFY(!window.isVisible());
    QCOMPARE(s.game.state.Money, 390.0);
  }
};

QTEST_MAIN(GuessWindowTest)
#include "frm_ug_test.moc"
