// The browser closes itself while dialogs are open over it: the timers stop before its
// notice, nothing fires or is charged under the notice, and a command that was waiting
// when the window closed goes no further.
#include "browser_fixture.h"

namespace ormbel {
namespace {

using testing::BrowserTest;
using Strings = std::vector<std::string>;

// The notice shown whenever the browser closes because money ran out.
constexpr const char* NoMoney = "У Вас закончились деньги!";

// With 10 money at 5 an hour, the first hourly tick leaves 5 and the second takes it to 0, which
// closes the browser. Under the notice both timers must already be stopped and the window not yet
// closed. The single close then comes with one message already shown.
TEST_F(BrowserTest, MoneyRunningOutAtAnHourlyTick) {
  state.Money = 10;
  Open();
  Modem().Fire();
  EXPECT_EQ(browser->MoneyCaption(), "5");
  const int redraws = statusRedraws;
  bool stoppedUnderTheNotice = false;
  s.platform.Answer(0, [&] {
    stoppedUnderTheNotice =
        !browser->tmrModem().IsRunning() && !browser->tmrDisconect().IsRunning();
    EXPECT_EQ(browser->MoneyCaption(), "5") << "the money label keeps its text";
    EXPECT_EQ(browser->Label3Caption(), "Потрачено часов: 2");
    EXPECT_EQ(closes, 0) << "the notice comes first, then the window closes";
  });
  Modem().Fire();
  EXPECT_TRUE(stoppedUnderTheNotice);
  ASSERT_EQ(s.platform.messages.size(), 1u);
  EXPECT_EQ(s.platform.messages[0].text, NoMoney);
  EXPECT_EQ(s.platform.messages[0].caption, "Дисконект");
  EXPECT_EQ(s.platform.messages[0].buttons, ButtonsClose);
  EXPECT_EQ(state.Money, 0);
  EXPECT_EQ(meters.OnlineMoneySpent, 10);
  EXPECT_EQ(statusRedraws, redraws) << "no refresh on this path";
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(messagesAtClose, 1u);
  ExpectClosedQuietly();
}

// AddTraffic alone runs money out for both connection kinds. With kind 1, two megabytes at 9 each
// take 10 to -8; with kind 0, money 2 ends at 0. The megabyte meter still counts the traffic while
// the browser's money and megabyte labels go back to 0.
TEST_F(BrowserTest, MoneyRunningOutInAddTraffic) {
  for (const std::int16_t kind : {0, 1}) {
    state.ConnectionKind = kind;
    state.TariffPrice = 9;
    state.Money = kind == 0 ? 2 : 10;
    Open();
    s.platform.ClearShown();
    closes = 0;
    const double megabytes = meters.OnlineMegabytes;
    s.platform.Answer(0, [&] {
      EXPECT_FALSE(browser->tmrModem().IsRunning());
      EXPECT_FALSE(browser->tmrDisconect().IsRunning());
    });
    browser->AddTraffic(2);
    EXPECT_EQ(s.platform.MessageTexts(), Strings{NoMoney});
    EXPECT_EQ(state.Money, kind == 0 ? 0 : -8);
    EXPECT_EQ(meters.OnlineMegabytes, megabytes + 2);
    EXPECT_EQ(browser->MoneyCaption(), "0");
    EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 0");
    EXPECT_EQ(closes, 1);
    ExpectClosedQuietly();
    EXPECT_EQ(statusRedraws, 0);
  }
}

// A cut firing while a page load waits closes the browser. The waiting load then shows no page,
// and the meter stays at 2 megabytes.
TEST_F(BrowserTest, ACutDuringAPageWait) {
  Open();
  LoadPage(0);
  browser->ChooseSite(RowOf(7));
  s.platform.Draw(97);
  s.platform.WaitRunsFull([&] { Cut().Fire(); });
  browser->OpenSite();
  EXPECT_EQ(s.platform.MessageTexts(), Strings{"Дисконект!"});
  EXPECT_EQ(browser->ShownPage(), -1) << "a load whose window closed shows nothing";
  EXPECT_EQ(meters.OnlineMegabytes, 2);
  EXPECT_EQ(browser->Label8Caption(), "Закачано мегобайт: 2");
  EXPECT_EQ(closes, 1);
  ExpectClosedQuietly();
}

// The hourly charge run during a page wait takes 5 to 0 and closes the browser. The waiting load
// adds no megabytes, and no status redraw happens.
TEST_F(BrowserTest, MoneyRunningOutAtAnHourlyTickDuringAPageWait) {
  state.Money = 5;
  Open();
  browser->ChooseSite(RowOf(5));
  s.platform.WaitRunsFull([&] { Modem().Fire(); });
  browser->OpenSite();
  EXPECT_EQ(s.platform.MessageTexts(), Strings{NoMoney});
  EXPECT_EQ(state.Money, 0);
  EXPECT_EQ(browser->ShownPage(), -1);
  EXPECT_EQ(meters.OnlineMegabytes, 0);
  EXPECT_EQ(statusRedraws, 0);
  EXPECT_EQ(closes, 1);
  ExpectClosedQuietly();
}

TEST_F(BrowserTest, NothingFiresOrIsChargedUnderTheClosingNotice) {
  // Whichever way the browser decides to close, both timers are already stopped while its
  // notice is open, so no second notice and no further charge can come.
  enum class Way { Cut, HourlyCharge, Traffic };
  for (const Way way : {Way::Cut, Way::HourlyCharge, Way::Traffic}) {
    // 400 keeps the cut path from also running out of money, while 4 lets the hourly charge or the
    // traffic run it out.
    state.Money = way == Way::Cut ? 400 : 4;
    Open();
    s.platform.ClearShown();
    closes = 0;
    double moneyUnderNotice = 0;
    s.platform.Answer(0, [&] {
      EXPECT_FALSE(browser->tmrModem().IsRunning());
      EXPECT_FALSE(browser->tmrDisconect().IsRunning());
      EXPECT_TRUE(browser->IsClosed());
      moneyUnderNotice = state.Money;
    });
    switch (way) {
      case Way::Cut:
        // Queues the draw the cut timer takes, one the test expects to cut the line.
        s.platform.Draw(23);
        Cut().Fire();
        break;
      case Way::HourlyCharge:
        Modem().Fire();
        break;
      case Way::Traffic:
        browser->AddTraffic(4);
        break;
    }
    EXPECT_EQ(s.platform.messages.size(), 1u);
    // The money read under the notice is the final money, so nothing was charged once the notice
    // opened.
    EXPECT_EQ(state.Money, moneyUnderNotice);
    EXPECT_EQ(closes, 1);
    ExpectClosedQuietly();
  }
}

// After GoOffline closes the browser, every entry point a late caller could reach does nothing.
// Meters, money, messages and draws stay as they were, and the only wait is the one LoadPage made.
TEST_F(BrowserTest, AClosedBrowserTouchesNothing) {
  Open();
  LoadPage(1);
  browser->GoOffline();
  const OnlineMeters before = meters;
  // What a caller that goes on after the window closed could still reach.
  browser->ChargeOnlineHour();
  browser->RollDisconnect();
  browser->AddTraffic(5);
  browser->ChooseSite(RowOf(2));
  browser->OpenSite();
  browser->GoOffline();
  EXPECT_EQ(meters.OnlineMegabytes, before.OnlineMegabytes);
  EXPECT_EQ(meters.OnlineHours, before.OnlineHours);
  EXPECT_EQ(state.Money, 400);
  EXPECT_TRUE(s.platform.messages.empty());
  EXPECT_TRUE(s.platform.drawRanges.empty());
  EXPECT_EQ(s.platform.waits.size(), 1u);
  EXPECT_EQ(closes, 1);
}

// StopDisconnectTimer counts as the window closing: both timers stop and the browser reads as
// closed, but the close handler does not run.
TEST_F(BrowserTest, TheWindowClosingStopsBothTimers) {
  Open();
  browser->StopDisconnectTimer();
  ExpectClosedQuietly();
  EXPECT_EQ(closes, 0) << "the window is already closing";
}

}  // namespace
}  // namespace ormbel
