/*
 * Checks the text panels the game builds from its state through StartNewGame and RefreshStatus.
 * Covered are the start contents line by line, the mood word and colour for each band, the capping
 * of mood, and the person and internet figures. Also covered are the two endings: ruin for money
 * below -101 and despair for mood below zero. Each ending shows one close-button message captioned
 * the same way, counts one ending on the platform, and throws GameEnded out of RefreshStatus.
 */
#include "core/status.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace ormbel {
namespace {

using testing::GameEnded;
using Strings = std::vector<std::string>;

// Adds nothing to the game fixture; tests use its state, game and platform members.
class StatusTest : public testing::GameTest {};

TEST_F(StatusTest, StartPanelsReadLineByLine) {
  const StatusPanels& s = game.Status();
  EXPECT_EQ(Lines(s.person), (Strings{"Имя: Бета-тестер", "", "Денег: 400", "Работа:",
                                      "   Безработный", "   Зарплата: 0", "   Статус: 0"}));
  EXPECT_EQ(s.mood, "Настроение: Классное");
  EXPECT_EQ(s.moodColour, MoodColour::Green);
  EXPECT_EQ(Lines(s.hardware),
            (Strings{"Железо:", "   Процессор: нет (0)", "   ОЗУ: нет (0)", "   Винчестер: нет (0)",
                     "   Графика: нет (0)", "   Монитор: нет (0)", "   CD/DVD: нет (0)"}));
  EXPECT_EQ(Lines(s.software),
            (Strings{"Программы:", "   ОС: нет (0)", "   Офис: нет (0)", "   Программир.: нет (0)",
                     "   Антивирус: нет (0) - 0 дней", "   Web-браузер: нет (0)"}));
  // The internet panel is compared whole, which shows its CRLF breaks and the blank line between
  // the tariff and the modem.
  EXPECT_EQ(s.internet,
            "Интернет: нет (0)\r\n   Тариф: 0 т./час, подкл. 0 т.\r\n\r\nМодем: нет (0)\r\n"
            "Сетевая карта: нет");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StatusTest, StartValuesLeaveTheRestAtZero) {
  EXPECT_EQ(state.Salary, 0);
  EXPECT_EQ(state.CpuLevel, 0);
  EXPECT_EQ(state.AntivirusDays, 0);
  EXPECT_EQ(state.ConnectionKind, 0);
  EXPECT_FALSE(state.ContractActive);
  EXPECT_FALSE(state.IsPaused);
  EXPECT_EQ(state.NetCardName, "нет");
  EXPECT_EQ(state.TariffName, "нет (0)");
}

TEST_F(StatusTest, MoodWordsAndColours) {
  struct Case {
    int mood;
    const char* line;
    MoodColour colour;
  };
  // Mood 0 through 4 reads red, 5 through 7 yellow, and 8 and up green, with a distinct word at
  // each listed value. Refreshing leaves any mood in 0..13 unchanged.
  for (const Case& c : {Case{0, "Настроение: Готов повеситься", MoodColour::Red},
                        Case{1, "Настроение: Ужжжжасное", MoodColour::Red},
                        Case{4, "Настроение: Плохое", MoodColour::Red},
                        Case{5, "Настроение: Так себе", MoodColour::Yellow},
                        Case{7, "Настроение: Очень даже ничего", MoodColour::Yellow},
                        Case{8, "Настроение: Довольно хорошее", MoodColour::Green},
                        Case{12, "Настроение: Превосходное", MoodColour::Green},
                        Case{13, "Настроение: Ваще круто", MoodColour::Green}}) {
    state.Mood = static_cast<std::int16_t>(c.mood);
    game.RefreshStatus();
    EXPECT_EQ(game.Status().mood, c.line);
    EXPECT_EQ(game.Status().moodColour, c.colour) << c.mood;
    EXPECT_EQ(state.Mood, c.mood);
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StatusTest, MoodAboveTheCapIsCutBackAfterItsWord) {
  // Mood 14 gets the top word but is stored back as 13, so 13 is the cap.
  state.Mood = 14;
  game.RefreshStatus();
  EXPECT_EQ(game.Status().mood, "Настроение: Ваще круто");
  EXPECT_EQ(game.Status().moodColour, MoodColour::Green);
  EXPECT_EQ(state.Mood, 13);
}

TEST_F(StatusTest, PersonPanelFigures) {
  state.Salary = 300;
  // Negative and zero money print plainly, as -25 and 0.
  state.Money = -25;
  state.Experience = 5;
  game.RefreshStatus();
  EXPECT_EQ(Lines(game.Status().person)[2], "Денег: -25");
  EXPECT_EQ(Lines(game.Status().person)[5], "   Зарплата: 300");
  EXPECT_EQ(Lines(game.Status().person)[6], "   Статус: 5");
  state.Money = 0;
  game.RefreshStatus();
  EXPECT_EQ(Lines(game.Status().person)[2], "Денег: 0");
}

TEST_F(StatusTest, TariffLineSpacingFollowsTheConnectionKind) {
  state.TariffPrice = 3;
  state.ConnectFee = 6;
  // Kind 1 runs the price into a per-megabyte unit with no space; kind 0 is per hour with a space.
  // The fee reads the same either way.
  state.ConnectionKind = 1;
  game.RefreshStatus();
  EXPECT_EQ(Lines(game.Status().internet)[1], "   Тариф: 3т./МБ, подкл. 6 т.");
  state.ConnectionKind = 0;
  game.RefreshStatus();
  EXPECT_EQ(Lines(game.Status().internet)[1], "   Тариф: 3 т./час, подкл. 6 т.");
}

TEST_F(StatusTest, AntivirusAgeShowsWithoutAnAntivirus) {
  // The age of the bases shows on the software panel even with no antivirus installed.
  state.AntivirusDays = 7;
  game.RefreshStatus();
  EXPECT_EQ(Lines(game.Status().software)[4], "   Антивирус: нет (0) - 7 дней");
}

TEST_F(StatusTest, MoneyAtTheRuinLimitKeepsTheGameGoing) {
  // -101 is still allowed; only money below it ends the game.
  state.Money = -101;
  game.RefreshStatus();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(platform.endings, 0);
}

TEST_F(StatusTest, RuinBelowTheLimitEndsTheGame) {
  // Each value gets its own platform and game, so each ending is counted afresh. -101.5 failing
  // shows that the limit compares fractional money, not whole units.
  for (double money : {-101.5, -102.0}) {
    testing::ScriptedPlatform local;
    Game lost(local);
    lost.StartNewGame();
    lost.state.Money = money;
    EXPECT_THROW(lost.RefreshStatus(), GameEnded) << money;
    ASSERT_EQ(local.messages.size(), 1u);
    EXPECT_EQ(local.messages[0].text,
              "Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать.");
    EXPECT_EQ(local.messages[0].buttons, ButtonsClose);
    EXPECT_EQ(local.messages[0].caption, "Капец.");
    EXPECT_EQ(local.endings, 1);
  }
}

TEST_F(StatusTest, DespairBelowZeroEndsTheGame) {
  state.Mood = -1;
  EXPECT_THROW(game.RefreshStatus(), GameEnded);
  EXPECT_EQ(platform.MessageTexts(), Strings{"Ужасно разозлившись, Вы повесились..."});
  EXPECT_EQ(platform.messages[0].caption, "Капец.");
}

TEST_F(StatusTest, RuinIsToldBeforeDespairAndAlone) {
  // With both endings due, only the ruin message appears: ruin is checked first, and the game ends
  // before despair is told.
  state.Money = -200;
  state.Mood = -1;
  EXPECT_THROW(game.RefreshStatus(), GameEnded);
  EXPECT_EQ(platform.MessageTexts(),
            Strings{"Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать."});
}

// While the ruin message is open, the person panel already shows -150, but the mood line is still
// the one drawn for mood 3, not for the new 9. Money is redrawn before the ending; mood is not.
TEST_F(StatusTest, TheEndMessageShowsTheNewMoneyAndTheOldMoodLine) {
  state.Mood = 3;
  game.RefreshStatus();
  std::string personDuringMessage;
  std::string moodDuringMessage;
  platform.Answer(0, [&] {
    personDuringMessage = game.Status().person;
    moodDuringMessage = game.Status().mood;
  });
  state.Money = -150;
  state.Mood = 9;
  EXPECT_THROW(game.RefreshStatus(), GameEnded);
  EXPECT_EQ(Lines(personDuringMessage)[2], "Денег: -150");
  EXPECT_EQ(moodDuringMessage, "Настроение: Очень плохое");
}

TEST_F(StatusTest, ListenerHearsEveryRedraw) {
  int redraws = 0;
  // A listener set on the game is called on status redraws, so one refresh must call it at least
  // once.
  game.SetStatusListener([&] { ++redraws; });
  game.RefreshStatus();
  EXPECT_GE(redraws, 1);
}

}  // namespace
}  // namespace ormbel
