/*
 * Tests the hourly game clock through the main-window fixture, which fires the clock, event and
 * contract timers by hand. The cases cover the caption through a day, the midnight settlement of
 * pay and money, antivirus base ageing, ruin after long unemployment, and the contract countdown
 * with its single payout. Money set during the day is neither charged nor drawn until midnight
 * settles it. A ruin shows its message and then throws GameEnded.
 */
#include "core/game_clock.h"

#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace ormbel {
namespace {

using testing::GameEnded;

class GameClockTest : public testing::MainWindowTest {};

TEST_F(GameClockTest, CaptionRunsThroughTheDayAndTheMidnightSettles) {
  EXPECT_EQ(window.ClockCaption(), "00 : 00");
  state.Money = 1000;  // not drawn until a midnight redraws the panels
  std::vector<std::string> captions;
  for (int hour = 1; hour <= 23; ++hour) {
    ClockTicks(1);
    captions.push_back(window.ClockCaption());
  }
  EXPECT_EQ(captions.front(), "01 : 00");
  EXPECT_EQ(captions[8], "09 : 00");
  EXPECT_EQ(captions[9], "10 : 00");
  EXPECT_EQ(captions.back(), "23 : 00");
  // There are no status redraws during the day: the person panel still shows the starting 400
  // although Money is 1000.
  EXPECT_EQ(statusRedraws, 0);
  EXPECT_EQ(Lines(game.Status().person)[2], "Денег: 400");
  EXPECT_EQ(state.Money, 1000);

  // The 24th tick wraps to midnight and settles the day. Jobless, the money drops by 25, from 1000
  // to 975, and the panel is redrawn.
  ClockTicks(1);
  EXPECT_EQ(window.ClockCaption(), "00 : 00");
  EXPECT_EQ(state.Money, 975);
  EXPECT_EQ(Lines(game.Status().person)[2], "Денег: 975");
  ClockTicks(1);
  EXPECT_EQ(window.ClockCaption(), "01 : 00");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(GameClockTest, MidnightPayFollowsTheSalary) {
  struct Case {
    double salary;
    double change;
  };
  // Each case gives a salary and the net change in money after one day. For example, salary 100
  // adds 75, while salary 0 only costs the daily 25, and its DailyPay is expected to be 0.
  for (const Case& c : {Case{40, 30}, Case{75, 54}, Case{100, 75}, Case{125, 93}, Case{150, 111},
                        Case{200, 150}, Case{300, 225}, Case{0, -25}, Case{2, 0},
                        // the salary is rounded half to even before its quarter is taken
                        Case{3.5, 3}, Case{2.5, 0}, Case{11.5, 9}, Case{10.5, 6}}) {
    state.Salary = c.salary;
    state.Money = 400;
    Days(1);
    // Money is reset to 400 for each case so results do not accumulate. Days(1) is 24 ticks, so
    // every case ends at midnight.
    EXPECT_EQ(state.Money, 400 + c.change) << "salary " << c.salary;
    EXPECT_EQ(GameClock::DailyPay(c.salary), c.salary == 0 ? 0 : c.change) << c.salary;
  }
  EXPECT_EQ(window.ClockCaption(), "00 : 00");
}

TEST_F(GameClockTest, BasesAgeOnlyWithAnAntivirus) {
  // With no antivirus named, the days counter stays put. With one named, it grows by one per
  // midnight, here from 999 to 1001 over two days, and not on the hours in between.
  state.AntivirusDays = 3;
  Days(2);
  EXPECT_EQ(state.AntivirusDays, 3);

  state.AntivirusName = "05 Antivirus";
  state.AntivirusDays = 999;
  Days(2);
  EXPECT_EQ(state.AntivirusDays, 1001);
  ClockTicks(23);
  EXPECT_EQ(state.AntivirusDays, 1001);
}

TEST_F(GameClockTest, TheTwentyFirstJoblessMidnightRuins) {
  // Twenty jobless days at 25 each take 400 down to −100 without any message.
  Days(20);
  EXPECT_EQ(state.Money, -100);
  EXPECT_TRUE(platform.messages.empty());

  ClockTicks(23);
  // The 21st midnight takes money to −125 and ends the game, showing one message; the tick throws
  // GameEnded.
  EXPECT_THROW(ClockTicks(1), GameEnded);
  EXPECT_EQ(state.Money, -125);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать.");
  EXPECT_EQ(platform.messages[0].caption, "Капец.");
  // The settlement comes before the caption, so the end shows the last hour of the day.
  EXPECT_EQ(window.ClockCaption(), "23 : 00");
  EXPECT_EQ(platform.endings, 1);
}

TEST_F(GameClockTest, ContractCountsDownAndPaysOnce) {
  // StartContract resets ContractDays to 0 and starts the 30-second contract timer, and the
  // caption shows 30 days left.
  window.StartContract();
  EXPECT_TRUE(state.ContractActive);
  EXPECT_EQ(state.ContractDays, 0);
  EXPECT_TRUE(window.ContractTimer().IsRunning());
  EXPECT_EQ(window.ContractTimer().Interval(), 30000);
  EXPECT_TRUE(window.ContractLabelVisible());
  EXPECT_EQ(window.ContractCaption(), "ЛД: ост. 30 дней");

  std::vector<std::string> captions;
  // The first tick leaves the caption at 30 and each later tick takes off a day. After 30 ticks it
  // reads 1, and no pay or redraw has happened yet.
  for (int tick = 1; tick <= 30; ++tick) {
    ContractTick();
    captions.push_back(window.ContractCaption());
  }
  EXPECT_EQ(captions[0], "ЛД: ост. 30 дней");
  EXPECT_EQ(captions[1], "ЛД: ост. 29 дней");
  EXPECT_EQ(captions[29], "ЛД: ост. 1 дней");
  EXPECT_EQ(state.ContractDays, 30);
  EXPECT_EQ(state.Money, 400);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(statusRedraws, 0);

  // This handler runs while the payout message is open. At that point the caption reads 0 and the
  // money already holds 400 + 2500.
  platform.Answer(0, [&] {
    EXPECT_EQ(window.ContractCaption(), "ЛД: ост. 0 дней");
    EXPECT_TRUE(window.ContractLabelVisible());
    EXPECT_EQ(state.Money, 2900);
    // The timer still runs under the message; its next tick must not start a new count.
    ContractTick();
  });
  // The 31st tick pays 2500 once and shows the message. It also stops the timer, hides the label
  // and redraws the person panel.
  ContractTick();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Вы получили по контракту 2500 тугриков.");
  EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
  EXPECT_EQ(platform.messages[0].caption, "Сообщение");
  EXPECT_EQ(state.Money, 2900);
  EXPECT_FALSE(state.ContractActive);
  EXPECT_EQ(state.ContractDays, 0);
  EXPECT_FALSE(window.ContractTimer().IsRunning());
  EXPECT_FALSE(window.ContractLabelVisible());
  EXPECT_EQ(Lines(game.Status().person)[2], "Денег: 2900");

  // A new contract starts the count over from 0.
  window.StartContract();
  EXPECT_EQ(window.ContractCaption(), "ЛД: ост. 30 дней");
  ContractTick();
  EXPECT_EQ(state.ContractDays, 1);
}

}  // namespace
}  // namespace ormbel
