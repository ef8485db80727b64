/*
 * Google Test cases for the six pastimes driven through LeisureCommand and DoLeisure on the
 * GameTest fixture. The fake platform records waits, draws and message boxes, and the fixture
 * counts redraws through the status listener. A pastime first compares its price, then shows a
 * wait of timing::LeisureWaitMs that the platform can let run or cancel, then draws an outcome,
 * shows its message and applies mood and money. The price is compared before the wait but paid
 * from the money held after the wait and after the message. The casino prize is drawn after the
 * first message and mood step.
 */
#include "activities/leisure.h"

#include <gtest/gtest.h>

#include "core/timing.h"
#include "support/game_fixture.h"

namespace ormbel {
namespace {

using testing::GameEnded;
using Strings = std::vector<std::string>;

constexpr const char* BookUp = "Вы почитали книгу, и Ваше настроение повысилось!";
constexpr const char* BookSame = "Вы почитали книгу, но Ваше настроение никак не изменилось.";
constexpr const char* ComedyUp = "Прикольная комедия! Ваше настроение улучшилось!";
constexpr const char* ComedyDull =
    "Вы посмотрели комедию, но она оказалась абсолютно скучной Ваше настроение не изменилось.";
constexpr const char* ClubQuarrel =
    "В компьютерном клубе поссорились с игроками и Ваше настроение ухудшилось.";
constexpr const char* ClubClosed =
    "Вы пришли в клуб, но он оказался закрытым. Понятно, что Ваше настроение не изменилось, "
    "может даже немного ухудшилось.";
constexpr const char* ClubGame = "Да... Ну и игра! Ваше настроение улучшилось!";
constexpr const char* CinemaGood = "Классный фильмец! Ваше настроение улучшилось!";
constexpr const char* CinemaDull =
    "Фильм оказался скучным - Вы чуть не заснули. Только зря деньги потратили...";
constexpr const char* Restaurant =
    "Да... В ресторане, конечно, приятнее есть, чем дома за компом... Не задаром же столько "
    "денег заплатил!";
constexpr const char* Casino = "Да. В казино круто! Очень круто!";
constexpr const char* NoMoney = "Не хватает денег!";

// Counts every status redraw so a test can tell whether an outcome refreshed the status.
class LeisureTest : public testing::GameTest {
 protected:
  LeisureTest() {
    game.SetStatusListener([this] { ++redraws; });
  }

  Leisure leisure{game};
  int redraws = 0;
};

// One row per outcome, from money 400 and mood 5. Book (range 4) lifts mood only on a draw of 2.
// Comedy (range 3) lifts mood and costs 10 only on 1. In the club (range 6), 1 is a quarrel with
// mood -1, 2 and 3 find it closed, and 4 to 6 cost 20. Cinema (range 2) costs 40 either way. The
// restaurant draws nothing and costs 80. Casino (range 4) costs 130 and gives +2; a 3 adds a prize
// drawn in range 500, so 500 - 130 = +370.
TEST_F(LeisureTest, EveryOutcomeRow) {
  struct Case {
    int label;
    std::vector<int> draws;  // the outcome's draw, then the casino's prize draws
    std::vector<int> ranges;
    Strings messages;
    int moodStep;
    double moneyChange;
    bool redrawn;
  };
  const Case cases[] = {
      {1, {2}, {4}, {BookUp}, 1, 0, true},
      {1, {1}, {4}, {BookSame}, 0, 0, false},
      {1, {3}, {4}, {BookSame}, 0, 0, false},
      {1, {4}, {4}, {BookSame}, 0, 0, false},
      {2, {1}, {3}, {ComedyUp}, 1, -10, true},
      {2, {2}, {3}, {ComedyDull}, 0, 0, false},
      {2, {3}, {3}, {ComedyDull}, 0, 0, false},
      {3, {1}, {6}, {ClubQuarrel}, -1, 0, false},
      {3, {2}, {6}, {ClubClosed}, 0, 0, false},
      {3, {3}, {6}, {ClubClosed}, 0, 0, false},
      {3, {4}, {6}, {ClubGame}, 1, -20, true},
      {3, {5}, {6}, {ClubGame}, 1, -20, true},
      {3, {6}, {6}, {ClubGame}, 1, -20, true},
      {4, {2}, {2}, {CinemaGood}, 1, -40, true},
      {4, {1}, {2}, {CinemaDull}, 0, -40, true},
      {5, {}, {}, {Restaurant}, 1, -80, true},
      {6, {1}, {4}, {Casino}, 2, -130, true},
      {6, {2}, {4}, {Casino}, 2, -130, true},
      {6, {4}, {4}, {Casino}, 2, -130, true},
      {6,
       {3, 500},
       {4, 500},
       {Casino, "В казино Вы выиграли 500 тугриков! Примите поздравления!!"},
       2,
       370,
       true},
  };
  // Wait texts in label order, indexed by label - 1.
  const char* waitTexts[] = {"Читаю книгу...", "Смотрю фильм...",    "Ушел. Скоро приду...",
                             "Ушел в кино...", "Ушел в ресторан...", "Ушел в казино..."};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.label << " draws " << c.draws.size()
                                      << (c.draws.empty() ? 0 : c.draws[0]));
    state.Money = 400;
    state.Mood = 5;
    platform.ClearShown();
    // Lets each wait run to its end so the outcome follows.
    platform.WaitRunsFull();
    for (int value : c.draws) {
      platform.Draw(value);
    }
    redraws = 0;
    leisure.LeisureCommand(c.label);

    ASSERT_EQ(platform.waits.size(), 1u);
    EXPECT_EQ(platform.waits[0].text, waitTexts[c.label - 1]);
    EXPECT_EQ(platform.waits[0].durationMs, timing::LeisureWaitMs);
    EXPECT_EQ(platform.waits[0].caption, "Подождите...");
    EXPECT_EQ(platform.drawRanges, c.ranges);
    EXPECT_EQ(platform.MessageTexts(), c.messages);
    for (const auto& message : platform.messages) {
      EXPECT_EQ(message.buttons, ButtonsClose);
    }
    EXPECT_EQ(platform.messages[0].caption, "Сообщение");
    EXPECT_EQ(state.Mood, 5 + c.moodStep);
    EXPECT_EQ(state.Money, 400 + c.moneyChange);
    EXPECT_EQ(redraws > 0, c.redrawn);
  }
}

// During the first message there are no draws yet and mood is still 10. During the prize message
// mood is 12 and the prize of 77 is in, while the 130 is not yet taken; it comes off last: 400 +
// 77 - 130.
TEST_F(LeisureTest, TheCasinoPrizeComesAfterTheMoodAndBeforeThePrice) {
  platform.WaitRunsFull();
  // The casino draws only after its first message and mood step.
  platform.Answer(0, [&] {
    EXPECT_TRUE(platform.drawRanges.empty());
    EXPECT_EQ(state.Mood, 10);
  });
  platform.Answer(0, [&] {
    EXPECT_EQ(state.Mood, 12);
    EXPECT_EQ(state.Money, 400 + 77);
  });
  platform.Draws({3, 77});
  leisure.DoLeisure(6);
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].text, "В казино Вы выиграли 77 тугриков! Примите поздравления!!");
  EXPECT_EQ(platform.messages[1].caption, "Выигрыш");
  EXPECT_EQ(platform.drawRanges, (std::vector<int>{4, Leisure::CasinoWinMax}));
  EXPECT_EQ(state.Money, 400 + 77 - 130);
  EXPECT_EQ(state.Mood, 12);
}

// One tugrik under the price is refused under "Обломилось оттянуться..." with no wait and no
// change. Exactly the price is enough: comedy at 10 leaves 0.
TEST_F(LeisureTest, ThePriceItselfIsEnoughAndOneLessIsRefused) {
  const double prices[] = {10, 20, 40, 80, 130};
  for (int label = 2; label <= 6; ++label) {
    SCOPED_TRACE(label);
    platform.ClearShown();
    state.Money = prices[label - 2] - 1;
    leisure.LeisureCommand(label);
    EXPECT_EQ(platform.MessageTexts(), Strings{NoMoney});
    EXPECT_EQ(platform.messages[0].caption, "Обломилось оттянуться...");
    EXPECT_TRUE(platform.waits.empty());
    EXPECT_EQ(state.Money, prices[label - 2] - 1);
    EXPECT_EQ(state.Mood, 10);
  }

  state.Money = 10;
  platform.WaitRunsFull().Draw(1);
  leisure.LeisureCommand(2);
  EXPECT_EQ(state.Money, 0);
  EXPECT_EQ(state.Mood, 11);
}

// The book has no price, so it runs even at -60, while the casino is refused.
TEST_F(LeisureTest, TheBookIsFreeEvenInDebt) {
  state.Money = -60;
  platform.WaitRunsFull().Draw(2);
  leisure.LeisureCommand(1);
  EXPECT_EQ(platform.MessageTexts(), Strings{BookUp});
  EXPECT_EQ(state.Money, -60);
  EXPECT_EQ(state.Mood, 11);

  platform.ClearShown();
  leisure.LeisureCommand(6);
  EXPECT_EQ(platform.MessageTexts(), Strings{NoMoney});
}

// A cancelled wait ends any pastime with no draw, message, charge or redraw.
TEST_F(LeisureTest, ACancelledWaitEndsEveryPastimeSilently) {
  for (int label = 1; label <= 6; ++label) {
    SCOPED_TRACE(label);
    platform.ClearShown();
    platform.WaitCancelled();
    redraws = 0;
    leisure.LeisureCommand(label);
    EXPECT_EQ(platform.waits.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.drawRanges.empty());
    EXPECT_EQ(state.Money, 400);
    EXPECT_EQ(state.Mood, 10);
    EXPECT_EQ(redraws, 0);
  }
}

TEST_F(LeisureTest, ThePriceIsTakenFromTheMoneyHeldAfterTheWait) {
  platform.WaitRunsFull([&] { state.Money = 50; });  // a midnight or a virus meanwhile
  leisure.LeisureCommand(5);
  EXPECT_EQ(state.Money, -30);
  EXPECT_EQ(Lines(game.Status().person)[2], "Денег: -30");

  // Money that changes while the outcome's message is open counts too.
  state.Money = 400;
  platform.WaitRunsFull().Draw(2).Answer(0, [&] { state.Money = 45; });
  leisure.LeisureCommand(4);
  EXPECT_EQ(state.Money, 5);
}

// With 0 after the wait, the casino's 130 leaves -130. The redraw shows the ruin message after the
// casino's and throws GameEnded.
TEST_F(LeisureTest, RuinFromAPaymentEndsTheGameInTheRedraw) {
  platform.WaitRunsFull([&] { state.Money = 0; }).Draw(1);
  EXPECT_THROW(leisure.LeisureCommand(6), GameEnded);
  EXPECT_EQ(state.Money, -130);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{Casino, "Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать."}));
}

// The quarrel takes mood to -1 without a redraw, so the mood line keeps its old text and the game
// ends only at the next RefreshStatus.
TEST_F(LeisureTest, TheClubQuarrelAtMoodZeroWaitsForTheNextRedraw) {
  state.Mood = 0;
  game.RefreshStatus();
  const std::string moodLine = game.Status().mood;
  platform.WaitRunsFull().Draw(1);
  leisure.LeisureCommand(3);
  EXPECT_EQ(state.Mood, -1);
  EXPECT_EQ(game.Status().mood, moodLine);
  EXPECT_EQ(platform.endings, 0);
  EXPECT_THROW(game.RefreshStatus(), GameEnded);
}

TEST_F(LeisureTest, TheRestaurantAtTheCapStaysAtTheCap) {
  state.Mood = 13;
  platform.WaitRunsFull();
  leisure.LeisureCommand(5);
  EXPECT_EQ(state.Mood, 13);
}

// Labels -1, 8 and 9, and DoLeisure with 0 or 7, do nothing. Only LeisureCommand routes
// GuessGameLabel and CloseLabel to their handlers, each once, with no message or wait.
TEST_F(LeisureTest, LabelsZeroAndSevenCloseAndOpenTheGame) {
  int closes = 0;
  int games = 0;
  leisure.SetCloseHandler([&] { ++closes; });
  leisure.SetOpenGuessGame([&] { ++games; });
  for (int label : {-1, 8, 9}) {
    leisure.LeisureCommand(label);
  }
  leisure.DoLeisure(0);
  leisure.DoLeisure(7);
  leisure.LeisureCommand(Leisure::GuessGameLabel);
  EXPECT_EQ(games, 1);
  EXPECT_EQ(closes, 0);
  leisure.LeisureCommand(Leisure::CloseLabel);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.waits.empty());
}

}  // namespace
}  // namespace ormbel
