#include <QProcess>
#include <QtTest>

// Ending the game in the real application: the process ends at once, from under stacked
// dialogs or from the confirmed exit, and nothing of the interrupted commands runs on.
class EndGameTest : public QObject {
  Q_OBJECT

 private slots:
  void endingTheGameEndsTheProcessAtOnce_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("exit question")
        << QStringLiteral("exit-question")
        << QStringList{QStringLiteral("ruin coming"), QStringLiteral("ruin shown")};
    QTest::newRow("message over the shop wait")
        << QStringLiteral("shop-wait")
        << QStringList{QStringLiteral("message over the wait"), QStringLiteral("ruin coming"),
                       QStringLiteral("ruin shown")};
    QTest::newRow("main window closed, answered yes")
        << QStringLiteral("close-main-window")
        << QStringList{QStringLiteral("closing the main window"),
                       QStringLiteral("exit question shown")};
    QTest::newRow("exit entry of the popup menu, answered yes")
        << QStringLiteral("menu-exit")
        << QStringList{QStringLiteral("choosing the exit entry"),
                       QStringLiteral("exit question shown")};
  }

  void endingTheGameEndsTheProcessAtOnce() {
    QFETCH(QString, scenario);
    QFETCH(QStringList, expected);

    QProcess helper;
    helper.start(QStringLiteral(ORMBEL_END_GAME_HELPER), {scenario});
    QVERIFY2(helper.waitForFinished(30000), "the helper did not end");
    const QString output = QString::fromUtf8(helper.readAllStandardOutput());
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
    // Everything up to the answered end message or exit question happened, and nothing after it.
    QCOMPARE(lines, expected);
  }
};

QTEST_GUILESS_MAIN(EndGameTest)
#include "end_game_test.moc"
