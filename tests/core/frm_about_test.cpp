/*
 * Checks the about window through Qt Test: its title, fixed size and title-bar buttons, the two
 * caption labels and how they stack, the seven-row credits list with its indentation pattern, and
 * that the close label deletes the window on release but not on press. The window is built
 * directly, with no main window or game behind it.
 */
#include "core/frm_about.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QtTest>

#include "core/command_label.h"
#include "core/ui_style.h"

using ormbel::ui::frmAbout;

class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTitleMakersAndCredits() {
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(about.size(), ormbel::ui::TwipSize(5505, 4410));
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(about.Label2()->text(), QStringLiteral("Ormbel 1.0 (CodeName: Sulmet)"));
    QCOMPARE(about.Label2()->font().pixelSize(), 24);

    const QStringList makers = about.Label1()->text().split(QLatin1Char('\n'));
    QCOMPARE(makers.size(), 4);
    QVERIFY(makers[1].contains(QLatin1Char('@')));
    QVERIFY(makers[2].isEmpty());
    QCOMPARE(makers[3], QStringLiteral("Благодарности:"));
    QVERIFY(about.Label1()->y() > about.Label2()->y() + about.Label2()->height() - 1);

    QCOMPARE(about.lst()->count(), 7);
    const QString indent(5, QLatin1Char(' '));
    for (int row = 0; row < 7; ++row) {
      // Rows 1, 3 and 5 and the last row 6 must start with five spaces, and rows 0, 2 and 4 must
      // not.
      const bool indented = row % 2 == 1 || row == 6;
      QCOMPARE(about.lst()->item(row)->text().startsWith(indent), indented);
    }
    QVERIFY(about.lst()->item(6)->text().contains(QLatin1Char('@')));
  }

  void closeLabelClosesWithAPlainClick() {
    // A QPointer is used because releasing the close label deletes the window; the pointer turns
    // null once that delete runs, where a raw pointer would dangle.
    QPointer<frmAbout> about = new frmAbout;
    about->show();
    ormbel::ui::CommandLabel* close = about->lblMenu(7);
    QCOMPARE(close->text(), QStringLiteral("Закрыть"));
    QCOMPARE(close->toolTip(), QStringLiteral("Закрыть окно"));
    QVERIFY(close->x() + close->width() > about->width() / 2);
    QVERIFY(close->y() > about->lst()->y());

    const QString look = close->styleSheet();
    QTest::mousePress(close, Qt::LeftButton);
    QCOMPARE(close->styleSheet(), look);  // no pressed look
    QVERIFY(about->isVisible());
    QTest::mouseRelease(close, Qt::LeftButton);
    // The window goes away through a posted deferred delete, so posted DeferredDelete events are
    // flushed before checking that the pointer went null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());
  }
};

QTEST_MAIN(AboutTest)
#include "frm_about_test.moc"
