/*
 * Qt Test checks of the work window: its fixed layout and captions, an experience label that keeps
 * its first text, job rows that react to any mouse button, and how the window closes. Each test
 * builds a fresh TestSession and a frmWork on its session. Labels are driven through
 * PressAndRelease or QTest, and the results are read back from the session's game state and
 * platform message log. Geometry is compared in twips through TwipRect and TwipSize, so the
 * expectations stay in the window's own units.
 */
#include "activities/frm_work.h"

#include <QLabel>
#include <QtTest>

#include "core/command_label.h"
#include "core/ui_style.h"
#include "support/qt_input.h"
#include "support/session_fixture.h"

using ormbel::testing::PressAndRelease;
using ormbel::testing::TestSession;
using ormbel::ui::frmWork;
using ormbel::ui::Px;
using ormbel::ui::TwipRect;

class WorkWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithItsLabelsInPlace() {
    TestSession s;
    frmWork window(s.session);

    QCOMPARE(window.windowTitle(), QStringLiteral("Работа"));
    QCOMPARE(window.size(), ormbel::ui::TwipSize(4200, 3015));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(window.isModal());

    QCOMPARE(window.lblMenu(5)->text(), QStringLiteral("Уволиться"));
    QCOMPARE(window.lblMenu(5)->toolTip(), QStringLiteral("Уволиться с работы"));
    // The quit row spans the top of the window: 105 twips in from the left, 3990 wide.
    QCOMPARE(window.lblMenu(5)->geometry(), TwipRect(105, 105, 3990, 285));
    QVERIFY(window.lblMenu(5)->alignment() & Qt::AlignHCenter);

    const char* captions[] = {"1. Дворник (40)",   "2. Слесарь (75)",
                              "3. Учитель (100)",  "4. Программист (125)",
                              "5. Сисадмин (150)", "6. Программист в ФБР (200)"};
    // Rows 10 to 15 are the six job rows, each 315 twips below the last; for example row 12 starts
    // at 525 + 315 * 2 = 1155 twips.
    for (int i = 10; i <= 15; ++i) {
      QCOMPARE(window.lblMenu(i)->text(), QString::fromUtf8(captions[i - 10]));
      QCOMPARE(window.lblMenu(i)->geometry(), TwipRect(105, 525 + 315 * (i - 10), 3990, 285));
      QVERIFY(window.lblMenu(i)->alignment() & Qt::AlignLeft);
      QCOMPARE(window.lblMenu(i)->cursor().hotSpot(), QPoint(7, 1));
    }
    QCOMPARE(window.lblMenu(14)->toolTip(), QStringLiteral("Устроиться системным администратором"));
    QCOMPARE(window.lblMenu(7)->text(), QStringLiteral("Вернуться"));
    QCOMPARE(window.lblMenu(7)->toolTip(), QStringLiteral("Закрыть окно"));
    QCOMPARE(window.lblMenu(7)->geometry().topLeft(), TwipRect(105, 2625, 0, 0).topLeft());
    // Index 6 has no label, so lblMenu gives nullptr there.
    QCOMPARE(window.lblMenu(6), nullptr);

    QCOMPARE(window.Label2()->text(), QStringLiteral("Опыт: 0"));
    QCOMPARE(window.Label2()->toolTip(), QStringLiteral("Текущий опыт работы"));
    QCOMPARE(window.Label2()->font().pixelSize(), 19);
    QVERIFY(window.Label2()->font().bold());
    QVERIFY(window.Label2()->styleSheet().contains(QStringLiteral("#ffff00")));
    // QRect::right is inclusive, hence the +1; 4095 = 105 + 3990, the same right edge as the menu
    // rows.
    QCOMPARE(window.Label2()->geometry().right() + 1, Px(4095));
    QVERIFY(window.Label2()->geometry().top() >= window.lblMenu(15)->geometry().bottom());
  }

  void theExperienceLabelNeverChanges() {
    TestSession s;
    // Experience is set before the window is built, yet the label still reads 0 after the job is
    // taken.
    s.game.state.Experience = 5;
    frmWork window(s.session);
    PressAndRelease(window.lblMenu(15));
    QCOMPARE(s.game.state.JobTitle, std::string("Программист в ФБР"));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Опыт: 0"));
  }

  void aJobRowTakesTheJobWithAnyButton() {
    TestSession s;
    frmWork window(s.session);
    // The pressed style shows on a middle-button press, and the release restores the normal style
    // and takes the job.
    QTest::mousePress(window.lblMenu(10), Qt::MiddleButton);
    QVERIFY(window.lblMenu(10)->styleSheet().contains(QStringLiteral("#808080")));
    QTest::mouseRelease(window.lblMenu(10), Qt::MiddleButton);
    QVERIFY(window.lblMenu(10)->styleSheet().contains(QStringLiteral("#404040")));
    QCOMPARE(s.game.state.JobTitle, std::string("Дворник"));
    QCOMPARE(s.platform.MessageTexts(),
             std::vector<std::string>{"Вы успешно устроились на работу!"});

    PressAndRelease(window.lblMenu(5), Qt::RightButton);
    QCOMPARE(s.game.state.JobTitle, std::string("Безработный"));
  }

  void returnAndTheTitleBarClose() {
    TestSession s;
    frmWork window(s.session);
    window.show();
    // Escape leaves the window open; only the return row hides it.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    PressAndRelease(window.lblMenu(7));
    QVERIFY(!window.isVisible());
    window.show();
    // A title-bar close is accepted and shows no message.
    QVERIFY(window.close());
    QVERIFY(s.platform.messages.empty());
  }
};

QTEST_MAIN(WorkWindowTest)
#include "frm_work_test.moc"
