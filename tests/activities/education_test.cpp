/*
 * Tests the education rules on a game fixture with a scripted platform. StudyCommand picks a
 * course by label and refuses for lack of money before lack of need. It then runs a timed wait,
 * takes the price from the money held afterwards and sets the experience level. Platform answers
 * and wait callbacks let a test look at or change the state while a notice or the wait is on
 * screen.
 */
#include "activities/education.h"

#include <gtest/gtest.h>

#include "core/timing.h"
#include "support/game_fixture.h"

namespace ormbel {
namespace {

using testing::GameEnded;
using Strings = std::vector<std::string>;

class EducationTest : public testing::GameTest {
 protected:
  // The third line of the person panel is the money line.
  std::string MoneyLine() { return Lines(game.Status().person)[2]; }

  Education education{game};
};

TEST_F(EducationTest, NewGameTakesSchoolAfterTheWait) {
  platform.WaitRunsFull();
  // The panels are redrawn only after the notice is closed.
  platform.Answer(0, [&] {
    EXPECT_EQ(state.Money, 100);
    EXPECT_EQ(MoneyLine(), "Денег: 400");
  });
  // Label 2 is the 300 course, so the starting 400 leaves 100 and sets experience to 1.
  education.StudyCommand(2);
  ASSERT_EQ(platform.waits.size(), 1u);
  EXPECT_EQ(platform.waits[0].text, "Учусь...");
  EXPECT_EQ(platform.waits[0].durationMs, timing::StudyWaitMs);
  EXPECT_EQ(platform.waits[0].caption, "Подождите...");
  EXPECT_EQ(platform.MessageTexts(), Strings{"Обучение прошло успешно!"});
  EXPECT_EQ(platform.messages[0].caption, "Сообщение");
  EXPECT_EQ(state.Money, 100);
  EXPECT_EQ(state.Experience, 1);
  EXPECT_EQ(state.Mood, 10);
  EXPECT_EQ(MoneyLine(), "Денег: 100");
}

TEST_F(EducationTest, RefusalsComeMoneyFirstThenLevelAndWaitNothing) {
  struct Case {
    double money;
    int experience;
    int label;
    const char* message;
  };
  constexpr const char* NoMoney = "Не хватает денег!";
  constexpr const char* NoNeed = "У Вас нет необходимости проходить это обучение!";
  // Money 100 at label 2 with experience 2 is already past that course, yet the money refusal
  // comes first.
  for (const Case c : {Case{400, 0, 3, NoMoney}, Case{1599, 3, 5, NoMoney},
                       Case{100, 2, 2, NoMoney},  // at or below the level, money is told
                       Case{-50, 0, 2, NoMoney}, Case{1000, 2, 3, NoNeed}, Case{1000, 2, 2, NoNeed},
                       Case{5000, 5, 6, NoNeed}, Case{5000, 4, 5, NoNeed}}) {
    SCOPED_TRACE(c.label);
    state.Money = c.money;
    state.Experience = static_cast<std::uint8_t>(c.experience);
    platform.ClearShown();
    education.StudyCommand(c.label);
    EXPECT_EQ(platform.MessageTexts(), Strings{c.message});
    EXPECT_EQ(platform.messages[0].caption, "Сообщение");
    EXPECT_TRUE(platform.waits.empty());
    EXPECT_EQ(state.Money, c.money);
    EXPECT_EQ(state.Experience, c.experience);
  }
}

// Exactly 1600 buys label 5: the money falls to 0 and experience becomes 4, the label minus one.
TEST_F(EducationTest, ExactMoneyIsEnoughAndTheLevelIsSetNotAdded) {
  state.Money = 1600;
  state.Experience = 3;
  platform.WaitRunsFull();
  education.StudyCommand(5);
  EXPECT_EQ(state.Money, 0);
  EXPECT_EQ(state.Experience, 4);

  // Any higher course may be taken directly.
  state.Money = 2000;
  state.Experience = 0;
  platform.WaitRunsFull();
  education.StudyCommand(6);
  EXPECT_EQ(state.Experience, 5);

  state.Money = 800;
  state.Experience = 1;
  platform.WaitRunsFull();
  education.StudyCommand(4);
  EXPECT_EQ(state.Experience, 3);
}

TEST_F(EducationTest, ACancelledWaitChangesNothing) {
  platform.WaitCancelled();
  education.StudyCommand(2);
  EXPECT_EQ(platform.waits.size(), 1u);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(state.Money, 400);
  EXPECT_EQ(state.Experience, 0);
}

TEST_F(EducationTest, TheFullPriceIsTakenFromTheMoneyHeldAfterTheWait) {
  // The price is taken from whatever is held after the wait: 250 − 300 = −50, with no second money
  // check.
  platform.WaitRunsFull([&] { state.Money = 250; });  // a virus took money meanwhile
  education.StudyCommand(2);
  EXPECT_EQ(state.Money, -50);
  EXPECT_EQ(state.Experience, 1);
  EXPECT_EQ(MoneyLine(), "Денег: -50");
}

TEST_F(EducationTest, RuinDuringTheWaitEndsTheGameAfterTheNotice) {
  // 100 − 300 = −200 ruins the player: the success notice shows, then the ruin notice, then
  // GameEnded is thrown.
  platform.WaitRunsFull([&] { state.Money = 100; });
  EXPECT_THROW(education.StudyCommand(2), GameEnded);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{"Обучение прошло успешно!",
                     "Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать."}));
  EXPECT_EQ(state.Money, -200);
}

// At experience 4, labels 2..5 lead to levels 1..4, none above, so all four are refused; label 6
// then costs 2000, leaving 10000 − 2000 = 8000.
TEST_F(EducationTest, AfterTheForumLevelOnlyTheLastCourseIsOpen) {
  state.Money = 10000;
  state.Experience = 4;
  for (int label = 2; label <= 5; ++label) {
    education.StudyCommand(label);
  }
  EXPECT_EQ(platform.MessageTexts(), Strings(4, "У Вас нет необходимости проходить это обучение!"));
  platform.WaitRunsFull();
  education.StudyCommand(6);
  EXPECT_EQ(state.Experience, 5);
  EXPECT_EQ(state.Money, 8000);
}

TEST_F(EducationTest, ReturnClosesAndOtherLabelsDoNothing) {
  int closes = 0;
  education.SetCloseHandler([&] { ++closes; });
  // -1, 1 and 7 are not course labels; neither they nor TakeCourse(1) or TakeCourse(7) show
  // anything or close the window.
  for (int label : {-1, 1, 7}) {
    education.StudyCommand(label);
  }
  education.TakeCourse(1);
  education.TakeCourse(7);
  EXPECT_EQ(closes, 0);
  education.StudyCommand(Education::CloseLabel);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace ormbel
