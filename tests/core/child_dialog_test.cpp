/*
 * Checks ChildDialog's frame and its command labels through Probe, a subclass that counts Render
 * and Closing calls. The label's action calls the command member when it runs, so a test can
 * replace the command after construction. Together the tests fix the size and modality, when the
 * released look returns, that a closing command skips the redraw, and that CloseAndLeadOn names
 * the next window.
 */
#include "core/child_dialog.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "core/command_label.h"
#include "support/qt_input.h"

using ormbel::ChildWindow;
using ormbel::testing::CornerColour;
using ormbel::testing::PressAndRelease;
using ormbel::ui::ChildDialog;
using ormbel::ui::CommandLabel;
using ormbel::ui::TwipRect;

namespace {

// A child window with one command whose body the test chooses.
class Probe : public ChildDialog {
 public:
  enum class ReleasedLook { BeforeCommand, AfterCommand };

  // 3000 × 1500 twips become the 200 × 100 pixels checked below, which is 15 twips per pixel.
  explicit Probe(ReleasedLook look = ReleasedLook::BeforeCommand)
      : ChildDialog(QStringLiteral("Проба"), 3000, 1500, nullptr) {
    if (look == ReleasedLook::AfterCommand) {
      // Makes the label show its released look only after the command returns, instead of before
      // it.
      ReleasedLookAfterCommand();
    }
    // The number 3 becomes the label's object name, "lblMenu3".
    label = AddCommandLabel(
        3, QStringLiteral("Команда"), TwipRect(105, 105, 1500, 285), [this] { command(); },
        ormbel::ui::ActionFore, QStringLiteral("Подсказка"));
  }

  void LeadOnTo(ChildWindow next) { CloseAndLeadOn(next); }

  CommandLabel* label = nullptr;
  // By default a click runs nothing but still counts a render.
  std::function<void()> command = [] {};
  int renders = 0;
  int closings = 0;

 private:
  void Render() override { ++renders; }
  void Closing() override { ++closings; }
};

}  // namespace

class ChildDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void frameIsFixedCentredModalWithOnlyTheCloseButton() {
    Probe window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Проба"));
    QCOMPARE(window.size(), QSize(200, 100));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.isModal());
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A one-pixel tolerance allows for rounding when an odd size is centred.
    QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);
  }

  void commandLabelRunsOnReleaseWithAnyButtonThenRedraws() {
    Probe window;
    QCOMPARE(window.label->objectName(), QStringLiteral("lblMenu3"));
    QCOMPARE(window.label->toolTip(), QStringLiteral("Подсказка"));
    QCOMPARE(window.label->Fore(), ormbel::ui::ActionFore);
    int runs = 0;
    window.command = [&] { ++runs; };
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      PressAndRelease(window.label, button);
    }
    QCOMPARE(runs, 3);
    // Each of the three buttons runs the command once, and each run is followed by one Render, so
    // both counts reach 3.
    QCOMPARE(window.renders, 3);
  }

  void theReleasedLookComesBackBeforeOrAfterTheCommandAsTheWindowAsks() {
    const QColor pressed = ormbel::ui::Colour(ormbel::ui::Grey);
    const QColor released = ormbel::ui::Colour(ormbel::ui::DarkGrey);
    for (const auto look :
         {Probe::ReleasedLook::BeforeCommand, Probe::ReleasedLook::AfterCommand}) {
      Probe window(look);
      window.show();
      QColor during;
      // The colour is sampled inside the command, while the click is still being handled.
      window.command = [&] { during = CornerColour(window.label); };
      PressAndRelease(window.label, Qt::RightButton);
      // With BeforeCommand the label already looks released while the command runs. With
      // AfterCommand it still looks pressed.
      QCOMPARE(during, look == Probe::ReleasedLook::AfterCommand ? pressed : released);
      QCOMPARE(CornerColour(window.label), released);
    }

    // A command that closes its window leaves the closed window's label alone.
    Probe window(Probe::ReleasedLook::AfterCommand);
    window.show();
    window.command = [&] { window.close(); };
    PressAndRelease(window.label);
    // The closing command ends the click, so the label keeps its pressed colour.
    QCOMPARE(CornerColour(window.label), pressed);
  }

  void aCommandThatClosesTheWindowIsNotFollowedByARedraw() {
    Probe window;
    window.show();
    window.command = [&] { window.close(); };
    PressAndRelease(window.label);
    QVERIFY(!window.isVisible());
    // Closing runs once, and no Render follows a command that closed the window.
    QCOMPARE(window.renders, 0);
    QCOMPARE(window.closings, 1);
    // A late release on a closed window runs nothing.
    int runs = 0;
    window.command = [&] { ++runs; };
    PressAndRelease(window.label);
    QCOMPARE(runs, 0);
  }

  void escapeClosesNothingAndTheTitleBarCloseClosesOnce() {
    Probe window;
    window.show();
    // Escape is ignored, so only close() ends the window, and no next window is named.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    QCOMPARE(window.closings, 0);
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(window.closings, 1);
    QVERIFY(!window.LeadsOn().has_value());
  }

  void leadingOnClosesAndNamesTheNextWindow() {
    Probe window;
    window.show();
    // CloseAndLeadOn both closes the window, counting one Closing, and records Browser as the next
    // window.
    window.LeadOnTo(ChildWindow::Browser);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.closings, 1);
    QCOMPARE(window.LeadsOn(), std::optional<ChildWindow>(ChildWindow::Browser));
  }
};

QTEST_MAIN(ChildDialogTest)
#include "child_dialog_test.moc"
