// The three windows with a list of offers (the hardware shop, the installer, the connection
// window): whatever the player does with the mouse or the keys on the list, the row it
// highlights is the row the window holds, its figures are that row's, and the window's
// command acts on it.
#include <QLabel>
#include <QListWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/command_label.h"
#include "core/item_list_box.h"
#include "core/slots.h"
#include "core/ui_style.h"
#include "internet/frm_connection.h"
#include "shops/frm_hard.h"
#include "shops/frm_soft.h"
#include "support/qt_input.h"
#include "support/session_fixture.h"

using ormbel::testing::ClickRow;
using ormbel::testing::PressAndRelease;
using ormbel::testing::TestSession;

namespace {

QString Q(const std::string& text) {
  return ormbel::ui::Text(text);
}

// A window with a list, a row already chosen in it.
class ListWindow {
 public:
  virtual ~ListWindow() = default;
  virtual QListWidget* List() const = 0;
  // The row the window's rules hold, -1 for none.
  virtual int HeldRow() const = 0;
  // What the figure labels read, and what they read for a row.
  virtual QStringList Figures() const = 0;
  virtual QStringList FiguresOf(int row) const = 0;
  // Runs the window's command on its row and tells what the player got.
  virtual QString RunCommand() = 0;

  // The row a player sees highlighted, -1 for none.
  int HighlightedRow() const {
    const QList<QListWidgetItem*> selected = List()->selectedItems();
    return selected.isEmpty() ? -1 : List()->row(selected.constFirst());
  }

 protected:
  QString Data(int row) const { return List()->item(row)->data(Qt::UserRole).toString(); }

  TestSession s;
};

// "Монитор", then a click on "640x480".
class HardShop : public ListWindow {
 public:
  HardShop() {
    s.state.Money = 1e6;
    window_.show();
    PressAndRelease(window_.lblMenu(4));
    ClickRow(window_.lst(), 1);
  }
  QListWidget* List() const override { return window_.lst(); }
  int HeldRow() const override { return window_.Rules().List().ListIndex(); }
  QStringList Figures() const override {
    return {window_.Label2()->text(), window_.Label1()->text()};
  }
  QStringList FiguresOf(int row) const override {
    return {QStringLiteral("Цена: ") + window_.lstCost()->item(row)->text(),
            QStringLiteral("Технологии: ") + Data(row)};
  }
  QString RunCommand() override {
    PressAndRelease(window_.lblMenu(ormbel::HardwareShop::BuyLabel));
    return Q(s.state.MonitorName);
  }

 private:
  ormbel::ui::frmHard window_{s.session};
};

// "Система" on a complete computer: the fill highlights "DOS 5.0".
class Installer : public ListWindow {
 public:
  Installer() {
    for (int k = 0; k < ormbel::HardwareCategoryCount; ++k) {
      ormbel::HardwareSlot(s.state, static_cast<ormbel::HardwareCategory>(k)).Fill("part", 10);
    }
    window_.show();
    PressAndRelease(window_.lblMenu(0));
  }
  QListWidget* List() const override { return window_.lst(); }
  int HeldRow() const override { return window_.Rules().List().ListIndex(); }
  QStringList Figures() const override { return {window_.Label1()->text()}; }
  QStringList FiguresOf(int row) const override {
    return {QStringLiteral("Технологии: ") + Data(row)};
  }
  QString RunCommand() override {
    s.platform.Answer(0).WaitRunsFull().Draw(3);
    PressAndRelease(window_.lblMenu(ormbel::SoftwareInstaller::InstallLabel));
    return Q(s.state.OsName);
  }

 private:
  ormbel::ui::frmSoft window_{s.session};
};

// "Модем", then a click on "Модем (300 m)".
class Connection : public ListWindow {
 public:
  Connection() {
    s.state.Money = 1e6;
    window_.show();
    PressAndRelease(window_.lblMenu(2));
    ClickRow(window_.lst(), 0);
  }
  QListWidget* List() const override { return window_.lst(); }
  int HeldRow() const override { return window_.Rules().List().ListIndex(); }
  QStringList Figures() const override {
    return {window_.Label3()->text(), window_.Label2()->text()};
  }
  QStringList FiguresOf(int row) const override {
    return {
        QStringLiteral("Скорость: ") + Data(row),
        QStringLiteral("Цена: ") + window_.lstCost()->item(row)->text() + QStringLiteral(" т.")};
  }
  QString RunCommand() override {
    PressAndRelease(window_.lblMenu(6));
    return Q(s.state.ModemName);
  }

 private:
  ormbel::ui::frmConnection window_{s.session};
};

using WindowMaker = std::function<std::unique_ptr<ListWindow>()>;
using Input = std::function<void(ListWindow&)>;
// Where the highlight ends up: on the row held at the start, the row after it, or the last.
enum class Ends { OnTheRow, OnTheNextRow, OnTheLastRow };

QPoint RowCentre(const ListWindow& w, int row) {
  return w.List()->visualItemRect(w.List()->item(row)).center();
}

// A point of the list's empty space, below its last row.
QPoint BelowTheRows(const ListWindow& w) {
  const QListWidget* list = w.List();
  const QRect last = list->visualItemRect(list->item(list->count() - 1));
  return QPoint(last.center().x(), (last.bottom() + list->viewport()->height()) / 2);
}

// The row after the one held.
int NextRow(const ListWindow& w) {
  return w.HeldRow() + 1;
}

void Click(ListWindow& w, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {}) {
  QTest::mouseClick(w.List()->viewport(), button, modifiers, at);
}

// As the desktop sends a double click: a click, then a second press that is the double
// click, and its release.
void DoubleClick(ListWindow& w, QPoint at) {
  QWidget* viewport = w.List()->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// Pressed at one point, dragged to another and released there. A slow drag reports the
// mouse every few pixels on its way; a quick flick reports it only where it ends.
void Drag(ListWindow& w, QPoint from, QPoint to, bool slowly = false) {
  QWidget* viewport = w.List()->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  const int steps = slowly ? qMax(1, (to - from).manhattanLength() / 4) : 1;
  for (int k = 1; k <= steps; ++k) {
    QTest::mouseMove(viewport, from + (to - from) * k / steps);
  }
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

void Keys(ListWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(w.List(), key, modifiers);
}

}  // namespace

Q_DECLARE_METATYPE(WindowMaker)
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Ends)

class ListHighlightTest : public QObject {
  Q_OBJECT

 private slots:
  void theHighlightedRowIsTheRowTheWindowHolds_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<Input>("input");
    QTest::addColumn<Ends>("ends");

    const std::pair<const char*, WindowMaker> windows[] = {
        {"frmHard", [] { return std::make_unique<HardShop>(); }},
        {"frmSoft", [] { return std::make_unique<Installer>(); }},
        {"frmConnection", [] { return std::make_unique<Connection>(); }},
    };
    const struct {
      const char* name;
      Input apply;
      Ends ends;
    } inputs[] = {
        {"nothing", [](ListWindow&) {}, Ends::OnTheRow},
        {"click below the rows", [](ListWindow& w) { Click(w, BelowTheRows(w)); }, Ends::OnTheRow},
        {"right click below the rows",
         [](ListWindow& w) { Click(w, BelowTheRows(w), Qt::RightButton); }, Ends::OnTheRow},
        {"middle click below the rows",
         [](ListWindow& w) { Click(w, BelowTheRows(w), Qt::MiddleButton); }, Ends::OnTheRow},
        {"Ctrl+click below the rows",
         [](ListWindow& w) { Click(w, BelowTheRows(w), Qt::LeftButton, Qt::ControlModifier); },
         Ends::OnTheRow},
        {"Shift+click below the rows",
         [](ListWindow& w) { Click(w, BelowTheRows(w), Qt::LeftButton, Qt::ShiftModifier); },
         Ends::OnTheRow},
        {"double click below the rows", [](ListWindow& w) { DoubleClick(w, BelowTheRows(w)); },
         Ends::OnTheRow},
        {"press on the row, flick below the rows and release",
         [](ListWindow& w) { Drag(w, RowCentre(w, w.HeldRow()), BelowTheRows(w)); },
         Ends::OnTheRow},
        {"press on the row, drag down past the last row and release",
         [](ListWindow& w) { Drag(w, RowCentre(w, w.HeldRow()), BelowTheRows(w), true); },
         Ends::OnTheLastRow},
        {"press below the rows, release on the next row",
         [](ListWindow& w) { Drag(w, BelowTheRows(w), RowCentre(w, NextRow(w))); },
         Ends::OnTheNextRow},
        {"click on the highlighted row", [](ListWindow& w) { Click(w, RowCentre(w, w.HeldRow())); },
         Ends::OnTheRow},
        {"Ctrl+click on the highlighted row",
         [](ListWindow& w) {
           Click(w, RowCentre(w, w.HeldRow()), Qt::LeftButton, Qt::ControlModifier);
         },
         Ends::OnTheRow},
        {"Ctrl+Space", [](ListWindow& w) { Keys(w, Qt::Key_Space, Qt::ControlModifier); },
         Ends::OnTheRow},
        {"Space", [](ListWindow& w) { Keys(w, Qt::Key_Space); }, Ends::OnTheRow},
        {"click on the next row", [](ListWindow& w) { Click(w, RowCentre(w, NextRow(w))); },
         Ends::OnTheNextRow},
        {"Ctrl+click on the next row",
         [](ListWindow& w) {
           Click(w, RowCentre(w, NextRow(w)), Qt::LeftButton, Qt::ControlModifier);
         },
         Ends::OnTheNextRow},
        {"Shift+click on the next row",
         [](ListWindow& w) {
           Click(w, RowCentre(w, NextRow(w)), Qt::LeftButton, Qt::ShiftModifier);
         },
         Ends::OnTheNextRow},
        {"right click on the next row",
         [](ListWindow& w) { Click(w, RowCentre(w, NextRow(w)), Qt::RightButton); },
         Ends::OnTheNextRow},
        {"Down", [](ListWindow& w) { Keys(w, Qt::Key_Down); }, Ends::OnTheNextRow},
        {"Ctrl+Down, then Ctrl+Space",
         [](ListWindow& w) {
           Keys(w, Qt::Key_Down, Qt::ControlModifier);
           Keys(w, Qt::Key_Space, Qt::ControlModifier);
         },
         Ends::OnTheNextRow},
        {"End", [](ListWindow& w) { Keys(w, Qt::Key_End); }, Ends::OnTheLastRow},
    };
    for (const auto& [window, make] : windows) {
      for (const auto& input : inputs) {
        QTest::addRow("%s: %s", window, input.name) << make << input.apply << input.ends;
      }
    }
  }

  void theHighlightedRowIsTheRowTheWindowHolds() {
    QFETCH(WindowMaker, make);
    QFETCH(Input, input);
    QFETCH(Ends, ends);
    const std::unique_ptr<ListWindow> w = make();
    QVERIFY(w->HighlightedRow() >= 0);
    QCOMPARE(w->HighlightedRow(), w->HeldRow());
    // The list has empty space below its rows.
    QVERIFY(w->List()->viewport()->rect().contains(BelowTheRows(*w)));
    QVERIFY(w->List()->indexAt(BelowTheRows(*w)).isValid() == false);

    const int start = w->HeldRow();
    const int expected = ends == Ends::OnTheRow       ? start
                         : ends == Ends::OnTheNextRow ? start + 1
                                                      : w->List()->count() - 1;

    input(*w);

    // The player can move the highlight, never take it away.
    const int highlighted = w->HighlightedRow();
    QCOMPARE(highlighted, expected);
    QCOMPARE(w->HeldRow(), highlighted);
    QCOMPARE(w->Figures(), w->FiguresOf(highlighted));
    const QString rowText = w->List()->item(highlighted)->text();
    QCOMPARE(w->RunCommand(), rowText);
    // The window keeps the row highlighted after its command.
    QCOMPARE(w->HighlightedRow(), highlighted);
  }
};

QTEST_MAIN(ListHighlightTest)
#include "list_highlight_test.moc"
