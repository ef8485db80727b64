/*
 * Google Test cases for taking and quitting jobs on the GameTest fixture. Its fake platform
 * records message boxes and can answer one with a chosen button, running a callback while it is
 * open. WorkCommand maps labels 10 to 15 to the six jobs, QuitLabel to quitting and CloseLabel to
 * the close handler. Taking a job checks experience first, then whether the title is already held,
 * then asks before a lower salary. Success raises mood by one, capped at 13; a lower-paid job
 * lowers it by one instead. A mood pushed below zero ends the game with the despair message and a
 * thrown GameEnded.
 */
#include "activities/jobs.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace ormbel {
namespace {

using testing::GameEnded;
using Strings = std::vector<std::string>;

// The yes/no question shown before a lower-paid job; \r\n\r\n puts a blank line before the
// warning.
constexpr const char* LowerPayQuestion =
    "Вы действительно хотите устроиться на работу с зарплатой ниже текущей?\r\n\r\n"
    "Предупреждение: если Вы устроитесь на более низкооплачиваемую работу, Ваше настроение "
    "понизится!";

class JobsTest : public testing::GameTest {
 protected:
  // Sets the held title and salary straight in state, bypassing the rules.
  void Hold(const char* title, double salary) {
    state.JobTitle = title;
    state.Salary = salary;
  }
  std::string PersonLine(int line) { return Lines(game.Status().person)[line]; }

  Jobs jobs{game};
};

// The callback runs while the success notice is open and already sees the new title, so the status
// is redrawn before the notice. Mood goes from the default 10 to 11.
TEST_F(JobsTest, NewGameTakesTheJanitorJobAndRedrawsBeforeTheNotice) {
  platform.Answer(0, [&] { EXPECT_EQ(PersonLine(4), "   Дворник"); });
  jobs.WorkCommand(10);
  EXPECT_EQ(state.Salary, 40);
  EXPECT_EQ(state.JobTitle, "Дворник");
  EXPECT_EQ(state.Mood, 11);
  EXPECT_EQ(state.Money, 400);  // taking a job pays nothing at once
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Вы успешно устроились на работу!");
  EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
  EXPECT_EQ(platform.messages[0].caption, "Сообщение");
}

// Row L needs experience of at least L - 10: row 13 needs 3 and row 15 needs 5. Refusals use the
// caption "Мало опыта" and leave mood and title unchanged.
TEST_F(JobsTest, EachRowNeedsItsIndexLessTenInExperience) {
  struct Case {
    int experience;
    int label;
    bool taken;
  };
  for (const Case c : {Case{0, 10, true}, Case{0, 11, false}, Case{3, 13, true}, Case{3, 14, false},
                       Case{4, 14, true}, Case{4, 15, false}, Case{5, 15, true}}) {
    SCOPED_TRACE(c.label);
    Hold(UnemployedTitle, 0);
    state.Experience = static_cast<std::uint8_t>(c.experience);
    state.Mood = 5;
    platform.ClearShown();
    jobs.WorkCommand(c.label);
    ASSERT_EQ(platform.messages.size(), 1u);
    if (c.taken) {
      EXPECT_EQ(platform.messages[0].text, "Вы успешно устроились на работу!");
      EXPECT_EQ(state.Mood, 6);
    } else {
      EXPECT_EQ(platform.messages[0].text, "Не хватает опыта для получения этой работы!");
      EXPECT_EQ(platform.messages[0].caption, "Мало опыта");
      EXPECT_EQ(state.JobTitle, UnemployedTitle);
      EXPECT_EQ(state.Mood, 5);
    }
  }
}

// Experience 2 meets row 12's need, and the held title "Учитель" matches, so the refusal comes
// before any salary comparison even though 150 exceeds the row's pay.
TEST_F(JobsTest, TheSameTitleIsRefusedAfterExperienceAndBeforePay) {
  state.Experience = 2;
  Hold("Учитель", 150);  // a higher salary than the row's: the title test comes first
  jobs.WorkCommand(12);
  EXPECT_EQ(platform.MessageTexts(), Strings{"Вы и так уже здесь работаете!"});
  EXPECT_EQ(platform.messages[0].caption, "Сообщение");
  EXPECT_EQ(state.Salary, 150);
  EXPECT_EQ(state.Mood, 10);

  // Too little experience is told first, even for the job already held.
  platform.ClearShown();
  // Experience 0 is below row 11's need of 1, so that refusal wins over the held-title one.
  state.Experience = 0;
  Hold("Слесарь", 75);
  jobs.WorkCommand(11);
  EXPECT_EQ(platform.MessageTexts(), Strings{"Не хватает опыта для получения этой работы!"});
}

// Only the title is compared, so a higher or equal salary is no obstacle; mood rises 10, 11, 12
// over the two takes.
TEST_F(JobsTest, ADifferentTitleIsTakenEvenAtTheSameSalaryOrAbove) {
  state.Experience = 5;
  Hold("Программист", 125);
  jobs.WorkCommand(15);
  EXPECT_EQ(state.JobTitle, "Программист в ФБР");
  EXPECT_EQ(state.Salary, 200);
  EXPECT_EQ(state.Mood, 11);

  // Row 15 pays 200, equal to the held salary, so no lower-pay question is asked.
  Hold("Другая", 200);  // equal pay asks nothing
  jobs.WorkCommand(15);
  EXPECT_EQ(state.Mood, 12);
}

// Button 1 answers No: only the question appears, and title, salary and mood stay.
TEST_F(JobsTest, LowerPayAnsweredNoChangesNothing) {
  state.Experience = 2;
  Hold("Учитель", 100);
  platform.Answer(1);
  jobs.WorkCommand(11);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, LowerPayQuestion);
  EXPECT_EQ(platform.messages[0].buttons, ButtonsYesNo);
  EXPECT_EQ(platform.messages[0].caption, "Устроиться на работу?");
  EXPECT_EQ(state.JobTitle, "Учитель");
  EXPECT_EQ(state.Salary, 100);
  EXPECT_EQ(state.Mood, 10);
}

// Button 0 answers Yes: the notice follows and mood drops from 10 to 9 instead of rising.
TEST_F(JobsTest, LowerPayAnsweredYesLowersTheMood) {
  state.Experience = 2;
  Hold("Учитель", 100);
  platform.Answer(0);
  jobs.WorkCommand(11);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{LowerPayQuestion, "Вы успешно устроились на работу!"}));
  EXPECT_EQ(state.JobTitle, "Слесарь");
  EXPECT_EQ(state.Salary, 75);
  EXPECT_EQ(state.Mood, 9);
}

// The callback sets mood 4 while the question is open and the result is 3, so the step applies to
// the mood read after the answer.
TEST_F(JobsTest, TheMoodStepAppliesToTheMoodAfterTheQuestion) {
  state.Experience = 2;
  Hold("Учитель", 100);
  // A random event changes the mood while the question is open.
  platform.Answer(0, [&] { state.Mood = 4; });
  jobs.WorkCommand(10);
  EXPECT_EQ(state.Mood, 3);
}

// A salary of 300 tops every row, so all six rows ask; answered No each time, the title stays.
// Quitting still clears title and salary.
TEST_F(JobsTest, TheForumKillerMakesEveryRowAskAboutLowerPay) {
  state.Experience = 5;
  Hold("Киллер", 300);
  for (int label = 10; label <= 15; ++label) {
    platform.Answer(1);
    jobs.WorkCommand(label);
  }
  EXPECT_EQ(platform.MessageTexts(), Strings(6, LowerPayQuestion));
  EXPECT_EQ(state.JobTitle, "Киллер");

  jobs.WorkCommand(Jobs::QuitLabel);
  EXPECT_EQ(state.JobTitle, UnemployedTitle);
  EXPECT_EQ(state.Salary, 0);
}

// The cap of 13 holds while the notice is open too.
TEST_F(JobsTest, AMoodAboveTheCapIsCutBack) {
  state.Mood = 13;
  platform.Answer(0, [&] { EXPECT_EQ(state.Mood, 13); });
  jobs.WorkCommand(10);
  EXPECT_EQ(state.Mood, 13);
}

// Mood 0 minus 1 gives the despair message in place of the success notice, and the platform
// records one ending.
TEST_F(JobsTest, DespairAfterLowerPayEndsTheGameWithoutTheNotice) {
  state.Experience = 2;
  Hold("Учитель", 100);
  state.Mood = 0;
  platform.Answer(0);
  EXPECT_THROW(jobs.WorkCommand(10), GameEnded);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{LowerPayQuestion, "Ужасно разозлившись, Вы повесились..."}));
  EXPECT_EQ(platform.endings, 1);
}

// Without a job, quitting only tells so; mood stays 10.
TEST_F(JobsTest, QuittingWithoutAJobIsRefused) {
  jobs.WorkCommand(Jobs::QuitLabel);
  EXPECT_EQ(platform.MessageTexts(), Strings{"У Вас и так нет работы!"});
  EXPECT_EQ(platform.messages[0].caption, "Сообщение");
  EXPECT_EQ(state.Mood, 10);
}

TEST_F(JobsTest, QuittingTellsFirstThenChangesAndRedraws) {
  Hold("Сисадмин", 150);
  platform.Answer(0, [&] {
    EXPECT_EQ(state.JobTitle, "Сисадмин");
    EXPECT_EQ(state.Salary, 150);
  });
  jobs.WorkCommand(Jobs::QuitLabel);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Вы уволились с работы!");
  EXPECT_EQ(platform.messages[0].caption, "Работа");
  EXPECT_EQ(state.JobTitle, UnemployedTitle);
  EXPECT_EQ(state.Salary, 0);
  EXPECT_EQ(state.Mood, 9);
  EXPECT_EQ(PersonLine(4), "   Безработный");
}

// Only the title decides: the unemployed title with salary 40 is refused, while "Дворник" with
// salary 0 quits.
TEST_F(JobsTest, EmploymentIsToldByTheTitleAlone) {
  Hold(UnemployedTitle, 40);
  jobs.QuitJob();
  EXPECT_EQ(platform.MessageTexts(), Strings{"У Вас и так нет работы!"});
  EXPECT_EQ(state.Salary, 40);

  platform.ClearShown();
  Hold("Дворник", 0);
  jobs.QuitJob();
  EXPECT_EQ(platform.MessageTexts(), Strings{"Вы уволились с работы!"});
}

// Here the quit notice comes first and the despair message after it.
TEST_F(JobsTest, QuittingAtMoodZeroEndsTheGameAfterTheNotice) {
  Hold("Дворник", 40);
  state.Mood = 0;
  EXPECT_THROW(jobs.WorkCommand(Jobs::QuitLabel), GameEnded);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{"Вы уволились с работы!", "Ужасно разозлившись, Вы повесились..."}));
}

// Labels outside the handled ones, and TakeJob with 9 or 16, change nothing; only CloseLabel
// reaches the handler.
TEST_F(JobsTest, ReturnClosesAndOtherLabelsDoNothing) {
  int closes = 0;
  jobs.SetCloseHandler([&] { ++closes; });
  for (int label : {-1, 0, 4, 6, 8, 9, 16}) {
    jobs.WorkCommand(label);
  }
  jobs.TakeJob(9);
  jobs.TakeJob(16);
  EXPECT_EQ(closes, 0);
  jobs.WorkCommand(Jobs::CloseLabel);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(state.JobTitle, UnemployedTitle);
}

}  // namespace
}  // namespace ormbel
