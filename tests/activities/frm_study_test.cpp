/*
 * Qt tests of the study window: course labels 2..6 in twips with their prices as tooltips, a
 * course run by a right-button release, and "Вернуться" closing the window. Each test starts from
 * a fresh TestSession, so money is 400 and experience 0.
 */
#include "activities/frm_study.h"

#include <QtTest>

#include "core/command_label.h"
#include "core/ui_style.h"
#include "support/qt_input.h"
#include "support/session_fixture.h"

using ormbel::testing::PressAndRelease;
using ormbel::testing::TestSession;
using ormbel::ui::frmStudy;
using ormbel::ui::TwipRect;

class StudyWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithItsCoursesInPlace() {
    TestSession s;
    frmStudy window(s.session);

    QCOMPARE(window.windowTitle(), QStringLiteral("Обучение"));
    QCOMPARE(window.size(), ormbel::ui::TwipSize(3300, 2280));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(window.isModal());

    const char* captions[] = {"Средняя школа", "Училище", "Институт", "Спец. курс 1",
                              "Спец. курс 2"};
    const char* tips[] = {"300 тугриков", "500 тугриков", "800 тугриков", "1600 тугриков",
                          "2000 тугриков"};
    // Course labels 2..6 step 315 twips down from 105, so label 6 starts at 1365.
    for (int i = 2; i <= 6; ++i) {
      QCOMPARE(window.lblMenu(i)->text(), QString::fromUtf8(captions[i - 2]));
      QCOMPARE(window.lblMenu(i)->toolTip(), QString::fromUtf8(tips[i - 2]));
      QCOMPARE(window.lblMenu(i)->geometry(), TwipRect(105, 105 + 315 * (i - 2), 3090, 285));
      QVERIFY(window.lblMenu(i)->alignment() & Qt::AlignLeft);
    }
    QCOMPARE(window.lblMenu(0)->text(), QStringLiteral("Вернуться"));
    QCOMPARE(window.lblMenu(0)->toolTip(), QStringLiteral("Закрыть окно"));
    // "Вернуться" is narrower than the course rows and sits below them at 1890.
    QCOMPARE(window.lblMenu(0)->geometry(), TwipRect(105, 1890, 1575, 285));
    QVERIFY(window.lblMenu(0)->alignment() & Qt::AlignHCenter);
    // There is no label 1, so lblMenu(1) returns null.
    QCOMPARE(window.lblMenu(1), nullptr);
  }

  void aCourseRunsItsWaitAndSetsTheLevel() {
    TestSession s;
    frmStudy window(s.session);
    s.platform.WaitRunsFull();
    // The first course costs 300: 400 becomes 100 and experience becomes 1.
    PressAndRelease(window.lblMenu(2), Qt::RightButton);
    QCOMPARE(s.platform.waits.size(), std::size_t{1});
    QCOMPARE(s.game.state.Experience, 1);
    QCOMPARE(s.game.state.Money, 100.0);
    QCOMPARE(s.platform.MessageTexts(), std::vector<std::string>{"Обучение прошло успешно!"});
    // After the course, label 2's style sheet holds the colour #00ff00.
    QVERIFY(window.lblMenu(2)->styleSheet().contains(QStringLiteral("#00ff00")));
  }

  void returnCloses() {
    TestSession s;
    frmStudy window(s.session);
    window.show();
    PressAndRelease(window.lblMenu(0));
    QVERIFY(!window.isVisible());
    // Closing shows no message.
    QVERIFY(s.platform.messages.empty());
  }
};

QTEST_MAIN(StudyWindowTest)
#include "frm_study_test.moc"
