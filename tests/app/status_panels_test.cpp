// Every line the status panels can show must be readable whole in the panel's real font.
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>
#include <string>
#include <vector>

#include "activities/activity_tables.h"
#include "core/command_label.h"
#include "core/frm_main.h"
#include "internet/connection_offers.h"
#include "internet/forum_offers.h"
#include "shops/catalogue.h"
#include "support/loaded_main_window.h"

using ormbel::HardwareCategory;
using ormbel::SoftwareCategory;

namespace {

// The longest name of a catalogue category, by the width it takes in the given font.
template <typename Category>
std::string WidestName(Category category, const QFont& font) {
  // std::is_same_v here is an ordinary condition, not if constexpr, so both branches are compiled
  // for each Category. The casts let each call type-check whichever category was passed, and both
  // calls must return the same type for the conditional to compile.
  const auto items = std::is_same_v<Category, HardwareCategory>
                         ? ormbel::HardwareItems(HardwareCategory(category))
                         : ormbel::SoftwareItems(SoftwareCategory(category));
  const QFontMetrics metrics(font);
  // The empty start measures zero, so the first item with any width replaces it. An empty
  // catalogue returns an empty name. The strict comparison keeps the earlier of two equally wide
  // names.
  std::string widest;
  for (const auto& item : items) {
    const std::string name(item.Name());
    if (metrics.horizontalAdvance(QString::fromStdString(name)) >
        metrics.horizontalAdvance(QString::fromStdString(widest))) {
      widest = name;
    }
  }
  return widest;
}

using Loaded = ormbel::testing::LoadedMainWindow;

// Fails on every line of the label that does not fit its width in the label's font.
void ExpectLinesFit(const QLabel* label) {
  // Measures in the label's current font, so a panel that RefreshStatus stepped down a pixel is
  // checked at its smaller size.
  const QFontMetrics metrics(label->font());
  // Each '\n'-separated line is measured on its own. An empty text gives one empty line, which
  // always fits.
  for (const QString& line : label->text().split(QLatin1Char('\n'))) {
    // The limit is the contents rectangle, inside any frame and margins. On failure QVERIFY2
    // leaves this helper at the first line too wide, naming the label and that line. The caller
    // then goes on to its next check.
    QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(),
             qPrintable(label->objectName() + QStringLiteral(": ") + line));
  }
}

}  // namespace

class StatusPanelsTest : public QObject {
  Q_OBJECT

 private slots:
  // A long antivirus name, a four-digit day count and a six-digit balance must still leave the
  // second panel at 12 px and the person panel at 13 px.
  void everyDayLineKeepsThePanelFont() {
    Loaded main;
    main.state.AntivirusName = "Norton (Win32)";
    main.state.AntivirusLevel = 3;
    main.state.AntivirusDays = 1000;
    main.state.JobTitle = "Программист";
    main.state.Salary = 200;
    main.state.Money = 123456;
    main.game.RefreshStatus();
    QCOMPARE(main.window.Label2()->font().pixelSize(), 12);
    QCOMPARE(main.window.Label3()->font().pixelSize(), 13);
    ExpectLinesFit(main.window.Label2());
    ExpectLinesFit(main.window.Label3());
  }

  // The person panel is as wide as the menu labels above it and the clock below it. The
  // one line wider than that column, the top job's title, steps the panel down a pixel.
  void thePersonPanelLinesUpWithTheLeftColumn() {
    Loaded main;
    // The geometry is read before any refresh, so it is the layout the window is built with.
    const QRect panel = main.window.Label3()->geometry();
    const std::initializer_list<const QWidget*> column = {main.window.lblTime(),
                                                          main.window.lblMenu(0)};
    for (const QWidget* neighbour : column) {
      QCOMPARE(panel.left(), neighbour->geometry().left());
      QCOMPARE(panel.width(), neighbour->geometry().width());
    }
    // This title is the one line wider than the column, so after the refresh the panel must drop
    // from 13 to 12 px and still fit.
    main.state.JobTitle = "Программист в ФБР";
    main.game.RefreshStatus();
    QCOMPARE(main.window.Label3()->font().pixelSize(), 12);
    ExpectLinesFit(main.window.Label3());
  }

  // Every combination of money, antivirus days and job title is tried: 4 × 4 × 8 = 128 windows.
  // The money values include a negative and a fractional one.
  void theLongestReachableLinesAreReadableWhole() {
    const std::vector<std::string> jobTitles = {"Дворник",     "Слесарь",    "Учитель",
                                                "Программист", "Сисадмин",   "Программист в ФБР",
                                                "Киллер",      "Безработный"};
    const std::vector<double> moneys = {-101, 400, 123456789, -1.5};
    const std::vector<double> days = {999, 1000, 99999, 9999999};
    for (const double money : moneys) {
      for (const double age : days) {
        for (const std::string& title : jobTitles) {
          // A fresh window and state each time, so no font step-down or filled slot carries into
          // the next combination.
          Loaded main;
          ormbel::GameState& state = main.state;
          // Names are chosen by width in the first panel's font, the font those slot names are
          // measured in here.
          const QFont panel = main.window.Label1()->font();
          for (int k = 0; k < ormbel::HardwareCategoryCount; ++k) {
            const auto category = static_cast<HardwareCategory>(k);
            ormbel::HardwareSlot(state, category).Fill(WidestName(category, panel), 10);
          }
          for (int k = 0; k < ormbel::SoftwareCategoryCount; ++k) {
            const auto category = static_cast<SoftwareCategory>(k);
            ormbel::SoftwareSlot(state, category).Fill(WidestName(category, panel), 10);
          }
          state.AntivirusDays = age;
          state.Money = money;
          state.JobTitle = title;
          state.Salary = 300;
          state.Experience = 5;
          main.game.RefreshStatus();
          // All four panels are checked after the same refresh, each line against its own label's
          // width.
          for (const QLabel* label : {main.window.Label1(), main.window.Label2(),
                                      main.window.Label3(), main.window.Label5()}) {
            ExpectLinesFit(label);
          }
        }
      }
    }
  }

  void everyTariffAndModemFitsTheInternetPanel() {
    // The lists are iterated by address, so which list a tariff came from can be told by pointer
    // comparison below.
    for (const auto* list : {&ormbel::DialUpTariffs, &ormbel::LeasedLineTariffs}) {
      for (const ormbel::ConnectionOffer& tariff : *list) {
        for (const ormbel::ConnectionOffer& modem : ormbel::Modems) {
          Loaded main;
          ormbel::GameState& state = main.state;
          state.TariffName = tariff.name;
          // Dial-up tariffs give kind 0 and leased-line tariffs kind 1.
          state.ConnectionKind = list == &ormbel::DialUpTariffs ? 0 : 1;
          // The offer's price is text. std::stod throws if it does not start with a number.
          state.TariffPrice = std::stod(tariff.price);
          state.TariffSpeed = tariff.speed;
          // The fee is narrowed to the 16-bit field the state holds.
          state.ConnectFee = static_cast<std::int16_t>(tariff.fee);
          state.ModemName = modem.name;
          state.ModemSpeed = modem.speed;
          state.NetCardName = "есть";
          main.game.RefreshStatus();
          // The internet panel must stay at 12 px for every tariff and modem pair, not only fit
          // after stepping down.
          QCOMPARE(main.window.Label5()->font().pixelSize(), 12);
          ExpectLinesFit(main.window.Label5());
        }
      }
    }
  }
};

QTEST_MAIN(StatusPanelsTest)
#include "status_panels_test.moc"
