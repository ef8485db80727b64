/*
 * Exercises the message dialog in two ways: as a widget set up directly, and through the static
 * Show, which runs it modally and returns the index of the answering label. Show blocks in its own
 * event loop until answered, so tests that call it schedule their clicks or keys with a zero-delay
 * timer. ReleaseLabelOfTopWindow finds the dialog as the active modal widget. The cases cover
 * button sets and captions, centring and text wrapping, the missing close button, answering with
 * either mouse button or Escape, the pressed look, and nested dialogs.
 */
#include "core/frm_message_dialog.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "core/command_label.h"
#include "core/ui_style.h"

using ormbel::ui::CommandLabel;
using ormbel::ui::frmMessageDialog;

namespace {

// Answers the topmost message window with its label `index`, using `button`.
void ReleaseLabelOfTopWindow(int index, Qt::MouseButton button = Qt::LeftButton) {
  // Only the dialog that is modal right now is answered, so under nesting the innermost one gets
  // the click.
  auto* window = qobject_cast<frmMessageDialog*>(QApplication::activeModalWidget());
  QVERIFY(window != nullptr);
  // The label is pressed and then released, and it is the release that answers.
  QTest::mousePress(window->cmd(index), button);
  QTest::mouseRelease(window->cmd(index), button);
}

}  // namespace

class MessageDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void closeSetShowsOneCentredLabelAndWrapsLongText() {
    frmMessageDialog window;
    // Two 600-character words joined by a space overflow the text box, so the vertical scroll bar
    // must get a positive range.
    const std::string longText(600, 'x');
    window.SetUp(longText + " " + longText, ormbel::ButtonsClose, "Сообщение");
    window.show();
    QCOMPARE(window.cmd(0)->text(), QStringLiteral("Закрыть"));
    QVERIFY(window.cmd(1)->isHidden());
    QCOMPARE(window.cmd(0)->x(), ormbel::ui::Px(5610.0 / 2 - 1485.0 / 2));
    QCOMPARE(window.Text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(window.Text1()->isReadOnly());
    QVERIFY(window.Text1()->verticalScrollBar()->maximum() > 0);
    QCOMPARE(window.size(), QSize(374, 140));
  }

  void designCaptionsStayForUnknownSets() {
    frmMessageDialog window;
    // Set 5 is not one of the named button sets, so the dialog keeps the captions "Ok" and
    // "Отмена" and shows both labels; an empty caption falls back to the title "Ormbel".
    window.SetUp("?", 5, "");
    QCOMPARE(window.cmd(0)->text(), QStringLiteral("Ok"));
    QCOMPARE(window.cmd(1)->text(), QStringLiteral("Отмена"));
    QVERIFY(!window.cmd(1)->isHidden());
    QCOMPARE(window.cmd(0)->x(), ormbel::ui::Px(1275));
    QCOMPARE(window.windowTitle(), QStringLiteral("Ormbel"));
  }

  void windowHasNoCloseButton() {
    frmMessageDialog window;
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
  }

  void showAnswersByTheReleasedLabel_data() {
    QTest::addColumn<int>("label");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("Да, left") << 0 << Qt::LeftButton;
    QTest::newRow("Нет, left") << 1 << Qt::LeftButton;
    QTest::newRow("Да, right") << 0 << Qt::RightButton;
    QTest::newRow("Нет, right") << 1 << Qt::RightButton;
  }

  void showAnswersByTheReleasedLabel() {
    QFETCH(int, label);
    QFETCH(Qt::MouseButton, button);
    // The click is posted with a zero timer so that it runs inside Show's modal loop; Show returns
    // the label index whichever mouse button released it.
    QTimer::singleShot(0, [=] { ReleaseLabelOfTopWindow(label, button); });
    QCOMPARE(frmMessageDialog::Show("Вопрос?", ormbel::ButtonsYesNo, "Подтверждение"), label);
    // After Show returns no modal widget remains, so the dialog has closed itself.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void pressedLabelTurnsYellowOnGrey() {
    frmMessageDialog window;
    window.SetUp("?", ormbel::ButtonsYesNo, "");
    // Even the middle button gives the pressed look, yellow text on grey.
    QTest::mousePress(window.cmd(1), Qt::MiddleButton);
    QVERIFY(window.cmd(1)->styleSheet().contains(QStringLiteral("#ffff00")));
    QVERIFY(window.cmd(1)->styleSheet().contains(QStringLiteral("#808080")));
  }

  void escapeAnswersTheSecondLabel() {
    QTimer::singleShot(0,
                       [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    // Escape answers 1, the same as releasing the second label.
    QCOMPARE(frmMessageDialog::Show("?", ormbel::ButtonsYesNo, ""), 1);
  }

  void nestedMessagesAreAnsweredEachOnTheirOwn() {
    int inner = -1;
    // The outer Show's loop runs this callback, which opens an inner dialog. The inner click is
    // scheduled first, so label 1 answers the inner one. After the inner one returns, label 0
    // answers the outer dialog, which is still open.
    QTimer::singleShot(0, [&inner] {
      QTimer::singleShot(0, [] { ReleaseLabelOfTopWindow(1); });
      inner = frmMessageDialog::Show("inner", ormbel::ButtonsYesNo, "");
      ReleaseLabelOfTopWindow(0);
    });
    const int outer = frmMessageDialog::Show("outer", ormbel::ButtonsYesNo, "");
    QCOMPARE(inner, 1);
    QCOMPARE(outer, 0);
  }
};

QTEST_MAIN(MessageDialogTest)
#include "frm_message_dialog_test.moc"
