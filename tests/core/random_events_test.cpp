/*
 * Drives the random events tick through a scripted platform. Its queued draws pick the event, and
 * its queued answers close each message, optionally running a check while that message is still
 * open. A draw from 500 chooses a hardware or software breakdown or a virus; a virus asks a yes/no
 * question and may then draw its damage from 100. The tests check the messages shown, the slots
 * emptied, mood and money afterwards, and the status redraws that follow. They also cover the ruin
 * and despair endings, and the skipping of ticks that fall due while an earlier one waits on a
 * message.
 */
#include "core/random_events.h"

#include <gtest/gtest.h>

#include <functional>

#include "main_window_fixture.h"

namespace ormbel {
namespace {

using testing::GameEnded;
using Strings = std::vector<std::string>;

// Adds event helpers to the main window fixture, whose state, game, platform and statusRedraws
// members the tests read and set directly.
class RandomEventsTest : public testing::MainWindowTest {
 protected:
  // Fills nine slots with distinct names and levels, so a test can tell exactly which slots an
  // event empties. The antivirus bases are set two days old, a value the breakdown cases expect to
  // survive.
  void InstallEverything() {
    ItemSlot{state.CpuName, state.CpuLevel}.Fill("05 Cpu", 5);
    ItemSlot{state.HddName, state.HddLevel}.Fill("04 Disk", 4);
    ItemSlot{state.CdName, state.CdLevel}.Fill("03 Drive", 3);
    ItemSlot{state.OsName, state.OsLevel}.Fill("06 System", 6);
    ItemSlot{state.OfficeName, state.OfficeLevel}.Fill("04 Office", 4);
    ItemSlot{state.DevToolName, state.DevToolLevel}.Fill("05 Compiler", 5);
    ItemSlot{state.AntivirusName, state.AntivirusLevel}.Fill("03 Antivirus", 3);
    ItemSlot{state.BrowserName, state.BrowserLevel}.Fill("02 Browser", 2);
    ItemSlot{state.RamName, state.RamLevel}.Fill("04 Memory", 4);
    state.AntivirusDays = 2;
  }

  // The names of every slot a random event may touch, in a fixed order.
  Strings SlotNames() const {
    return {state.CpuName,       state.HddName,     state.CdName,
            state.OsName,        state.OfficeName,  state.DevToolName,
            state.AntivirusName, state.BrowserName, state.RamName};
  }
};

TEST_F(RandomEventsTest, EachBreakdownEmptiesItsSlotsAfterItsMessage) {
  struct Case {
    int drawn;
    const char* message;
    // Runs the level checks for the slots the case empties, since the names alone do not show that
    // levels were reset.
    std::function<void(GameState&)> expectEmptied;
    Strings namesAfter;  // cpu, hdd, cd, os, office, devtool, antivirus, browser, ram
  };
  // Held as a std::string so the expected name lists compare as strings against the state's names.
  const std::string no = NoItem;
  const Case cases[] = {
      {19,
       "У Вас проц накрылся :(",
       [](GameState& s) { EXPECT_EQ(s.CpuLevel, 0); },
       {no, "04 Disk", "03 Drive", "06 System", "04 Office", "05 Compiler", "03 Antivirus",
        "02 Browser", "04 Memory"}},
      {436,
       "У Вас посыпался винт. Пришлось выбросить. :(",
       [](GameState& s) { EXPECT_EQ(s.HddLevel, 0); },
       {"05 Cpu", no, "03 Drive", "06 System", "04 Office", "05 Compiler", "03 Antivirus",
        "02 Browser", "04 Memory"}},
      {143,
       "Че-то офис не запускается. Ошибки опять...",
       [](GameState& s) { EXPECT_EQ(s.OfficeLevel, 0); },
       {"05 Cpu", "04 Disk", "03 Drive", "06 System", no, "05 Compiler", "03 Antivirus",
        "02 Browser", "04 Memory"}},
      {11,
       "У Вас диск в сидюке взорвался. После раскупоривания последнего выяснилось, что сидюк "
       "окончательно накрылся. :(",
       [](GameState& s) { EXPECT_EQ(s.CdLevel, 0); },
       {"05 Cpu", "04 Disk", no, "06 System", "04 Office", "05 Compiler", "03 Antivirus",
        "02 Browser", "04 Memory"}},
      {5,
       "После длительной работы Ваш антивирус окончательно накрылся. Придется "
       "переустанавливать...",
       [](GameState& s) {
         EXPECT_EQ(s.AntivirusLevel, 0);
         // Breaking the antivirus empties its slot but leaves the age of its bases as it was.
         EXPECT_EQ(s.AntivirusDays, 2);
       },
       {"05 Cpu", "04 Disk", "03 Drive", "06 System", "04 Office", "05 Compiler", no, "02 Browser",
        "04 Memory"}},
      {99,
       "Система окончательно упала. Не надо было всякую муру устанавливать.",
       [](GameState& s) {
         // Draw 99 takes down the system and all four programs with it, while processor, disk,
         // drive and memory stay. Summing the levels checks all five at once.
         EXPECT_EQ(s.OsLevel + s.OfficeLevel + s.DevToolLevel + s.AntivirusLevel + s.BrowserLevel,
                   0);
         EXPECT_EQ(s.AntivirusDays, 2);
       },
       {"05 Cpu", "04 Disk", "03 Drive", no, no, no, no, no, "04 Memory"}},
  };
  // Each case reinstalls every slot and resets mood, shown messages and the redraw count, so one
  // case's breakdown cannot leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    InstallEverything();
    state.Mood = 10;
    // Redraws before the counter is zeroed, so any redraw counted afterwards comes from the event
    // itself.
    game.RefreshStatus();
    platform.ClearShown();
    statusRedraws = 0;
    const Strings before = SlotNames();

    // The callback runs while the message is open: slots and mood must still be untouched until
    // the player has answered.
    platform.Draw(c.drawn).Answer(0, [&] {
      // Nothing is taken before the player has read the message.
      EXPECT_EQ(SlotNames(), before);
      EXPECT_EQ(state.Mood, 10);
    });
    EventsTick();

    // One draw from 500 per tick, with no second draw for a breakdown.
    EXPECT_EQ(platform.drawRanges, std::vector<int>{500});
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
    EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
    EXPECT_EQ(platform.messages[0].caption, "Вот блин...");
    EXPECT_EQ(SlotNames(), c.namesAfter);
    c.expectEmptied(state);
    // Every breakdown costs one mood, 10 going to 9, and the status is redrawn so the mood line
    // shows the word for 9.
    EXPECT_EQ(state.Mood, 9);
    EXPECT_GT(statusRedraws, 0);
    EXPECT_EQ(game.Status().mood, "Настроение: Хорошее");
  }
}

// With only memory installed, each breakdown draw finds its slot empty. The other draws, those
// either side of the virus draws 51 and 333, plus 1 and 500, match nothing, so no tick shows a
// message, changes mood or redraws.
TEST_F(RandomEventsTest, NothingHappensWithoutTheItemOrForOtherDraws) {
  ItemSlot{state.RamName, state.RamLevel}.Fill("04 Memory", 4);
  for (int drawn : {19, 436, 143, 11, 5, 99, 1, 50, 52, 332, 334, 500}) {
    platform.Draw(drawn);
    EventsTick();
  }
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(state.Mood, 10);
  EXPECT_EQ(state.RamName, "04 Memory");
  EXPECT_EQ(statusRedraws, 0);
}

// Draw 99 needs only the system installed. It still empties the program slots that were already
// empty, costs one mood, and leaves an antivirus age of 999 as the software panel shows.
TEST_F(RandomEventsTest, SystemBreakdownEmptiesSlotsAlreadyEmptyAndCostsOneMood) {
  ItemSlot{state.OsName, state.OsLevel}.Fill("02 System", 2);
  state.AntivirusDays = 999;
  platform.Draw(99);
  EventsTick();
  EXPECT_EQ(state.Mood, 9);
  EXPECT_EQ(state.OsName, NoItem);
  EXPECT_EQ(state.AntivirusDays, 999);
  EXPECT_EQ(Lines(game.Status().software)[4], "   Антивирус: нет (0) - 999 дней");
}

// Runs every antivirus situation for both virus draws, 51 and 333. Answer 0 accepts the question
// and 1 declines it. Bases four days old work; five or 999 days do not. Each failure ends in a
// damage draw of 37 that takes 400 down to 363.
TEST_F(RandomEventsTest, VirusOutcomes) {
  struct Case {
    const char* name;
    int answer;
    const char* antivirus;
    double days;
    Strings messages;  // after the question
    double moneyAfter;
  };
  const Case cases[] = {
      {"no antivirus",
       0,
       NoItem,
       0,
       {"Дык не у Вас антивируса!", "Вирус снял себе со счета 37 тугров!"},
       363},
      {"fresh bases", 0, "03 Antivirus", 4, {"Вирус успешно обезврежен!"}, 400},
      {"bases five days old",
       0,
       "03 Antivirus",
       5,
       {"Слишком старые базы! Не работает!", "Вирус снял себе со счета 37 тугров!"},
       363},
      {"just installed",
       0,
       "03 Antivirus",
       999,
       {"Слишком старые базы! Не работает!", "Вирус снял себе со счета 37 тугров!"},
       363},
      {"declined", 1, "03 Antivirus", 0, {"Вирус снял себе со счета 37 тугров!"}, 363},
  };
  for (int drawn : {51, 333}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(drawn));
      state.Money = 400;
      state.AntivirusName = c.antivirus;
      state.AntivirusDays = c.days;
      game.RefreshStatus();
      platform.ClearShown();
      statusRedraws = 0;
      // Damage is read off the expected money, and only then are a damage draw and its message
      // scripted.
      const bool damage = c.moneyAfter != 400;

      platform.Draw(drawn).Answer(c.answer);
      if (damage) {
        // A notice before the damage, if any, then the damage message itself.
        if (c.messages.size() == 2) {
          // The notice is answered while money is still 400.
          platform.Answer(0, [&] { EXPECT_EQ(state.Money, 400); });
        }
        // The second draw gives 37, and money is already 363 while the damage message is open, so
        // the charge comes before its message.
        platform.Draw(37).Answer(0, [&] { EXPECT_EQ(state.Money, 363); });
      }
      EventsTick();

      ASSERT_FALSE(platform.messages.empty());
      EXPECT_EQ(platform.messages[0].text, "Онаружен вирус! Попытаться обезвредить?");
      EXPECT_EQ(platform.messages[0].buttons, ButtonsYesNo);
      EXPECT_EQ(platform.messages[0].caption, "Вот блин...");
      const Strings texts = platform.MessageTexts();
      const Strings after(texts.begin() + 1, texts.end());
      EXPECT_EQ(after, c.messages);
      EXPECT_EQ(state.Money, c.moneyAfter);
      // Ranges drawn: 500 for the event and, only when damage follows, 100 for its amount.
      EXPECT_EQ(platform.drawRanges, damage ? (std::vector<int>{500, 100}) : std::vector<int>{500});
      // A status redraw happens exactly when money changed.
      EXPECT_EQ(statusRedraws > 0, damage);
      if (damage) {
        EXPECT_EQ(Lines(game.Status().person)[2], "Денег: 363");
      }
    }
  }
}

// Compares the second message's caption across three virus paths. The paths are: no antivirus with
// damage 100; bases nine days old with damage 1; bases zero days old, which neutralise the virus
// without a damage draw.
TEST_F(RandomEventsTest, VirusMessageCaptions) {
  // Draw 51, accept, then damage 100: the question, the notice and the damage message make three.
  platform.Draw(51).Answer(0).Draw(100);
  EventsTick();
  ASSERT_EQ(platform.messages.size(), 3u);
  EXPECT_EQ(platform.messages[1].caption, "Пальцами обезвреживать будем?");
  EXPECT_EQ(platform.messages[2].caption, "Сообщение");
  EXPECT_EQ(platform.messages[2].text, "Вирус снял себе со счета 100 тугров!");
  EXPECT_EQ(platform.messages[2].buttons, ButtonsClose);

  state.AntivirusName = "03 Antivirus";
  state.AntivirusDays = 9;
  platform.ClearShown();
  platform.Draw(333).Answer(0).Draw(1);
  EventsTick();
  ASSERT_EQ(platform.messages.size(), 3u);
  EXPECT_EQ(platform.messages[1].caption, "Обновите базы!");

  // Fresh bases show only the question and the success message.
  state.AntivirusDays = 0;
  platform.ClearShown();
  platform.Draw(333).Answer(0);
  EventsTick();
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].caption, "Сообщение");
}

// A breakdown at mood 0 takes mood to -1, so the despair message follows the breakdown message.
// The end surfaces as GameEnded thrown out of EventsTick, with one recorded ending.
TEST_F(RandomEventsTest, BreakdownAtMoodNoughtEndsInDespair) {
  ItemSlot{state.CpuName, state.CpuLevel}.Fill("05 Cpu", 5);
  state.Mood = 0;
  platform.Draw(19);
  EXPECT_THROW(EventsTick(), GameEnded);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{"У Вас проц накрылся :(", "Ужасно разозлившись, Вы повесились..."}));
  EXPECT_EQ(platform.endings, 1);
}

// Starting from -50 and declining, a damage of 52 leaves -102, below the ruin limit, so the ruin
// message follows the damage message.
TEST_F(RandomEventsTest, VirusDamageBeyondTheLimitRuins) {
  state.Money = -50;
  platform.Draw(51).Answer(1).Draw(52);
  EXPECT_THROW(EventsTick(), GameEnded);
  EXPECT_EQ(
      platform.MessageTexts(),
      (Strings{"Онаружен вирус! Попытаться обезвредить?", "Вирус снял себе со счета 52 тугров!",
               "Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать."}));
}

TEST_F(RandomEventsTest, TickDueWhileAnEarlierOneWaitsIsSkipped) {
  ItemSlot{state.CpuName, state.CpuLevel}.Fill("05 Cpu", 5);
  ItemSlot{state.HddName, state.HddLevel}.Fill("04 Disk", 4);
  // Under the breakdown message and under each message of a virus, further ticks fall
  // due; none of them draws or shows anything.
  platform.Draw(19).Answer(0, [&] {
    EventsTick();
    EventsTick();
  });
  // The outer tick draws 19 and breaks the processor. The two nested ticks add no draw and no
  // message, and mood drops only once.
  EventsTick();
  EXPECT_EQ(platform.drawRanges.size(), 1u);
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(state.Mood, 9);

  platform.ClearShown();
  // No antivirus is installed, so accepting leads to a notice and then a damage of 10, taking 400
  // down to 390. A nested tick under each of the three messages is ignored.
  platform.Draw(333)
      .Answer(0, [&] { EventsTick(); })
      .Answer(0, [&] { EventsTick(); })
      .Draw(10)
      .Answer(0, [&] { EventsTick(); });
  EventsTick();
  EXPECT_EQ(platform.drawRanges, (std::vector<int>{500, 100}));
  EXPECT_EQ(platform.messages.size(), 3u);
  EXPECT_EQ(state.Money, 390);

  // Once a tick is done the next one draws again.
  platform.ClearShown();
  // With the earlier ticks finished, this one draws again and 436 empties the disk.
  platform.Draw(436);
  EventsTick();
  EXPECT_EQ(platform.MessageTexts(), Strings{"У Вас посыпался винт. Пришлось выбросить. :("});
  EXPECT_EQ(state.HddName, NoItem);
}

TEST_F(RandomEventsTest, AnEndUnderAnEventsMessageLeavesTheTickUnfinished) {
  // The clock ruins the player while the virus question is open: the question's answer
  // is never acted upon, no damage is drawn and nothing more is asked.
  state.Money = -101;
  // Money sits at -101, which alone does not end the game. Twenty-three clock ticks run first and
  // one more runs under the virus question, where the ruin is expected.
  ClockTicks(23);
  platform.Draw(51).Answer(0, [&] { ClockTicks(1); });
  EXPECT_THROW(EventsTick(), GameEnded);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{"Онаружен вирус! Попытаться обезвредить?",
                     "Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать."}));
  // Only the event draw happened: the accepted answer never reached the antivirus check or a
  // damage draw.
  EXPECT_EQ(platform.drawRanges, std::vector<int>{500});
  EXPECT_EQ(platform.endings, 1);
}

}  // namespace
}  // namespace ormbel
