/*
 * Drives the browser rules through BrowserTest, which supplies the game state, the meters, a fake
 * platform and the timers behind Open, LoadPage, Modem and Cut. Opening resets the captions, while
 * page loads, hourly charges and traffic add to meters that persist across visits. Each test feeds
 * inputs such as the connection kind, tariff, a random draw or a cancelled wait. It then checks
 * the money, the captions, the waits and messages the platform recorded, and whether the window
 * closed. In the numbers below, money starts at 400 and an hourly charge on dial-up costs 5.
 */
#include <algorithm>

#include "browser_fixture.h"
#include "core/number_format.h"
#include "core/timing.h"

namespace ormbel {
namespace {

using testing::BrowserTest;
using Strings = std::vector<std::string>;

TEST_F(BrowserTest, OpensWithItsStartTextsAndNothingChosen) {
  // Nonzero meters from an earlier visit must still leave all three captions at zero on opening.
  meters = {40, 3, 10};  // an earlier visit
  Browser& b = Open();
  EXPECT_EQ(b.Caption(), "Netscape 4");
  ASSERT_EQ(b.Sites().size(), static_cast<std::size_t>(PageCount));
  // The site list is sorted, so a page's row differs from its number; RowOf maps one to the other.
  EXPECT_TRUE(std::is_sorted(b.Sites().begin(), b.Sites().end()));
  for (int page = 0; page < PageCount; ++page) {
    EXPECT_GE(RowOf(page), 0) << page;
  }
  EXPECT_EQ(b.ChosenSite(), -1);
  EXPECT_EQ(b.ShownPage(), -1);
  EXPECT_EQ(b.Label3Caption(), "Потрачено часов: 0");
  EXPECT_EQ(b.Label8Caption(), "Закачано мегобайт: 0");
  EXPECT_EQ(b.MoneyCaption(), "0");
  EXPECT_FALSE(b.IsClosed());
}

TEST_F(BrowserTest, TimersStartOnEveryOpeningByTheConnectionKind) {
  struct Case {
    std::int16_t kind;
    bool hourly;
  };
  // Only kind 0 runs the hourly modem timer; the disconnect timer runs for every kind.
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
    state.ConnectionKind = c.kind;
    // The modem timer takes its interval from the main window's clock at each opening, so changing
    // the clock between openings changes the charge pace.
    s.mainWindow.ClockTimer().SetInterval(750);
    browser = std::make_unique<Browser>(s.session);
    EXPECT_FALSE(browser->tmrModem().IsRunning()) << "off when the window is created";
    EXPECT_FALSE(browser->tmrDisconect().IsRunning());
    browser->StartBrowserTimers();
    EXPECT_EQ(browser->tmrModem().IsRunning(), c.hourly) << c.kind;
    EXPECT_EQ(browser->tmrModem().Interval(), 750);
    EXPECT_TRUE(browser->tmrDisconect().IsRunning());
    EXPECT_EQ(browser->tmrDisconect().Interval(), timing::BrowserDisconnectIntervalMs);
  }
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST_F(BrowserTest, NoSiteChosenDoesNothing) {
  Open().Command(Browser::OpenSiteLabel);
  EXPECT_TRUE(s.platform.waits.empty());
  EXPECT_EQ(browser->ShownPage(), -1);
  EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 0");
  EXPECT_EQ(meters.OnlineMegabytes, 0);
}

TEST_F(BrowserTest, PageLoadWaitsUnderTheBrowsersNameAndCountsTwoMegabytesFree) {
  // Both kinds run in one fixture, so the second pass shows 4 megabytes: the meter kept the first
  // pass's 2 and added another 2.
  for (const std::int16_t kind : {0, 1}) {
    state.ConnectionKind = kind;
    state.TariffPrice = 9;
    Open();
    s.platform.ClearShown();
    statusRedraws = 0;
    const double money = state.Money;
    browser->ChooseSite(RowOf(3));
    bool hiddenDuringWait = false;
    // The callback runs during the wait, to prove that the old page is hidden before the load
    // completes.
    s.platform.WaitRunsFull([&] { hiddenDuringWait = browser->ShownPage() == -1; });
    browser->Command(Browser::OpenSiteLabel);

    ASSERT_EQ(s.platform.waits.size(), 1u);
    EXPECT_EQ(s.platform.waits[0].text, "Идет загрузка страницы...");
    EXPECT_EQ(s.platform.waits[0].caption, "Netscape 4");
    // The wait is 2000 ms on kind 0 and 250 ms on kind 1.
    EXPECT_EQ(s.platform.waits[0].durationMs, kind == 0 ? 2000 : 250);
    EXPECT_TRUE(hiddenDuringWait);
    EXPECT_EQ(browser->ShownPage(), 3);
    EXPECT_EQ(browser->Label8Caption(),
              kind == 0 ? "Закачано мегобайт: 2" : "Закачано мегобайт: 4");
    // Page loads are never charged, even on kind 1 with a tariff of 9.
    EXPECT_EQ(state.Money, money);
    EXPECT_EQ(browser->MoneyCaption(), "0");
    EXPECT_EQ(statusRedraws, 0);
  }
}

TEST_F(BrowserTest, ThePageWaitKeepsTheCaptionOfTheOpening) {
  Open();
  browser->ChooseSite(0);
  state.BrowserName = "нет";  // a breakdown while the window is open
  s.platform.WaitRunsFull();
  browser->OpenSite();
  EXPECT_EQ(s.platform.waits.at(0).caption, "Netscape 4");
}

TEST_F(BrowserTest, SwitchingAndReloadingPages) {
  Open();
  LoadPage(7);
  EXPECT_EQ(browser->ShownPage(), 7);
  // Reloading the page already shown still waits and counts again: 7, 0, 5, 5 add up to 4 loads of
  // 2 megabytes, giving 8.
  for (const int page : {0, 5, 5}) {
    browser->ChooseSite(RowOf(page));
    int shownDuringWait = 99;
    s.platform.WaitRunsFull([&] { shownDuringWait = browser->ShownPage(); });
    browser->OpenSite();
    EXPECT_EQ(shownDuringWait, -1);
    EXPECT_EQ(browser->ShownPage(), page);
  }
  EXPECT_EQ(meters.OnlineMegabytes, 8);
  EXPECT_EQ(s.platform.waits.size(), 4u);
}

TEST_F(BrowserTest, ACancelledWaitLeavesThePageAreaEmpty) {
  Open();
  LoadPage(2);
  browser->ChooseSite(RowOf(4));
  // A cancelled wait hides the old page and adds no megabytes, so the meter stays at page 2's 2.
  s.platform.WaitCancelled();
  browser->OpenSite();
  EXPECT_EQ(browser->ShownPage(), -1);
  EXPECT_EQ(meters.OnlineMegabytes, 2);
  EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 2");
}

TEST_F(BrowserTest, TheHourlyChargeOnDialUp) {
  Open();
  Modem().Fire();
  // Each firing charges 5: 400 becomes 395, then 390, and the caption shows the hourly meter, 5
  // and then 10.
  EXPECT_EQ(state.Money, 395);
  EXPECT_EQ(browser->Label3Caption(), "Потрачено часов: 1");
  EXPECT_EQ(browser->MoneyCaption(), "5");
  EXPECT_GT(statusRedraws, 0);
  Modem().Fire();
  EXPECT_EQ(state.Money, 390);
  EXPECT_EQ(browser->Label3Caption(), "Потрачено часов: 2");
  EXPECT_EQ(browser->MoneyCaption(), "10");
  EXPECT_EQ(meters.OnlineHours, 2);
  EXPECT_EQ(meters.OnlineMoneySpent, 10);
  EXPECT_FALSE(browser->IsClosed());
}

TEST_F(BrowserTest, TheHourlyChargeThatEndsTheGameGoesNoFurther) {
  state.Mood = -1;  // despair waits for the next refresh
  Open();
  // The refresh after the charge ends the game by throwing GameEnded, and the platform records one
  // ending.
  EXPECT_THROW(Modem().Fire(), testing::GameEnded);
  EXPECT_EQ(s.platform.endings, 1);
}

TEST_F(BrowserTest, ALeasedLineIsNeverChargedByTheHour) {
  state.ConnectionKind = 1;
  state.TariffPrice = 9;
  Open();
  EXPECT_FALSE(browser->tmrModem().IsRunning());
  LoadPage(1);
  LoadPage(6);
  EXPECT_EQ(state.Money, 400);
  EXPECT_EQ(browser->Label3Caption(), "Потрачено часов: 0");
  // Traffic on kind 1 costs tariff times megabytes: 2 × 9 = 18, so 400 becomes 382, and the hours
  // stay at 0.
  browser->AddTraffic(2);
  EXPECT_EQ(state.Money, 382);
  EXPECT_EQ(browser->Label3Caption(), "Потрачено часов: 0");
}

TEST_F(BrowserTest, MetersContinueOnASecondVisitButTheLabelsStartOver) {
  Open();
  for (int k = 0; k < 5; ++k) {
    LoadPage(k);
  }
  for (int k = 0; k < 3; ++k) {
    Modem().Fire();
  }
  EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 10");
  browser->GoOffline();

  Open();
  EXPECT_EQ(browser->Label3Caption(), "Потрачено часов: 0");
  EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 0");
  EXPECT_EQ(browser->MoneyCaption(), "0");
  LoadPage(3);
  // The megabyte caption shows the persistent meter: 5 pages × 2 = 10 from the first visit plus 2
  // makes 12.
  EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 12");
  Modem().Fire();
  // Three hours carried over plus one makes 4, so the caption reads 4 × 5 = 20 and the money is
  // 400 - 20 = 380.
  EXPECT_EQ(browser->Label3Caption(), "Потрачено часов: 4");
  EXPECT_EQ(browser->MoneyCaption(), "20");
  EXPECT_EQ(state.Money, 380);
}

TEST_F(BrowserTest, EveryCutDrawAndItsNeighbours) {
  struct Case {
    int draw;
    bool cuts;
  };
  // The four cutting draws, next to their neighbours on each side and the ends of the range, show
  // that only those exact values cut.
  const Case cases[] = {{23, true},  {49, true},   {64, true},  {97, true},  {22, false},
                        {48, false}, {50, false},  {63, false}, {65, false}, {96, false},
                        {98, false}, {100, false}, {1, false}};
  for (const Case c : cases) {
    // The kind alternates with the draw's parity, so cutting does not depend on the connection
    // kind.
    state.ConnectionKind = static_cast<std::int16_t>(c.draw % 2);
    Open();
    s.platform.ClearShown();
    closes = 0;
    s.platform.Draw(c.draw);
    Cut().Fire();
    // Exactly one draw is made per firing, over a range of 100.
    EXPECT_EQ(s.platform.drawRanges, std::vector<int>{100});
    EXPECT_EQ(browser->IsClosed(), c.cuts) << c.draw;
    EXPECT_EQ(closes, c.cuts ? 1 : 0) << c.draw;
    if (c.cuts) {
      ASSERT_EQ(s.platform.messages.size(), 1u);
      EXPECT_EQ(s.platform.messages[0].text, "Дисконект!");
      EXPECT_EQ(s.platform.messages[0].caption, "Ошибка связи");
      EXPECT_EQ(s.platform.messages[0].buttons, ButtonsClose);
      ExpectClosedQuietly();
    } else {
      EXPECT_TRUE(s.platform.messages.empty()) << c.draw;
      EXPECT_TRUE(browser->tmrDisconect().IsRunning());
    }
  }
  EXPECT_EQ(state.Money, 400);
}

TEST_F(BrowserTest, TrafficChargeByConnectionKind) {
  struct Case {
    std::int16_t kind;
    double price;
    std::int16_t megabytes;
    double charge;
  };
  // Kind 0 charges one per megabyte whatever the tariff (7 → 7, 2 → 2); the other kinds charge
  // tariff × megabytes, e.g. 9 × 3 = 27, 0.5 × 5 = 2.5 and 4 × 2 = 8.
  for (const Case c : {Case{0, 5, 7, 7}, Case{0, 20, 2, 2}, Case{1, 9, 3, 27}, Case{1, 0.5, 5, 2.5},
                       Case{3, 4, 2, 8}}) {
    state.ConnectionKind = c.kind;
    state.TariffPrice = c.price;
    EXPECT_EQ(TrafficCharge(state, c.megabytes), c.charge) << c.kind << " " << c.megabytes;
  }
}

TEST_F(BrowserTest, AddTrafficOnALeasedLine) {
  state.ConnectionKind = 1;
  state.TariffPrice = 9;
  Open();
  browser->AddTraffic(3);
  // 3 × 9 = 27 is charged, giving 373; adding 2 more megabytes costs 18, giving 355 and a caption
  // of 27 + 18 = 45.
  EXPECT_EQ(state.Money, 373);
  EXPECT_EQ(browser->MoneyCaption(), "27");
  EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 3");
  browser->AddTraffic(2);
  EXPECT_EQ(state.Money, 355);
  EXPECT_EQ(browser->MoneyCaption(), "45");
  EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 5");
  EXPECT_EQ(meters.OnlineMoneySpent, 0) << "the hourly meter holds hourly charges alone";
  EXPECT_EQ(statusRedraws, 0);
  EXPECT_TRUE(s.platform.messages.empty());
}

TEST_F(BrowserTest, AddTrafficOnDialUpAndTheTwoWritersOfTheMoneyLabel) {
  Open();
  Modem().Fire();
  EXPECT_EQ(browser->MoneyCaption(), "5");
  browser->AddTraffic(7);
  EXPECT_EQ(state.Money, 388);
  // On dial-up, traffic costs 7 for 7 megabytes: the money goes from 395 to 388, and the caption
  // goes from 5 to 12.
  EXPECT_EQ(browser->MoneyCaption(), "12") << "the charge is added to the number shown";
  EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 7");
  Modem().Fire();
  // The next hourly charge overwrites the caption with its own meter total, 10, and takes 5 more
  // from the money: 388 - 5 = 383.
  EXPECT_EQ(browser->MoneyCaption(), "10") << "the hourly charge writes its own meter";
  EXPECT_EQ(state.Money, 383);
}

TEST_F(BrowserTest, GoOfflineStopsBothTimersAndClosesWithoutAWord) {
  Open();
  browser->Command(Browser::GoOfflineLabel);
  ExpectClosedQuietly();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(s.platform.messages.empty());
  EXPECT_EQ(state.Money, 400);
}

TEST_F(BrowserTest, TheMainWindowStopsTheTimersOfALiveBrowserOnly) {
  Open();
  s.mainWindow.StopBrowserTimers();
  EXPECT_FALSE(browser->tmrModem().IsRunning());
  EXPECT_FALSE(browser->tmrDisconect().IsRunning());
  EXPECT_FALSE(browser->IsClosed());
  browser.reset();
  // Calling it again after the browser is destroyed must not crash.
  s.mainWindow.StopBrowserTimers();  // a browser that is gone is not touched
}

}  // namespace
}  // namespace ormbel
