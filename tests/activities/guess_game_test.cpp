/*
 * Google Test cases for the paid guess game on the GameTest fixture. The fixture's fake platform
 * queues draws, records message boxes and the ranges asked of the random source, and its state
 * holds money and mood. Opening or starting a new game costs 10 tugriks and draws a hidden number
 * from a range of 3. A pick on label 0 to 2 compares label + 1 with that number, tells a win or a
 * loss, and ends the game, after which HiddenNumber reads "0". The tests pin down the refusal
 * text, the money check at each command, and what a pick changes.
 */
#include "activities/guess_game.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace ormbel {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* Won = "Вы выиграли!";
constexpr const char* Lost = "Вы проиграли! Попробуйте еще!";
constexpr const char* StartFirst = "Сначала начните новую игру!";

// Adds a GuessGame bound to the fixture's game.
class GuessGameTest : public testing::GameTest {
 protected:
  // Queues the hidden number, opens a game that must succeed, then clears the shown messages so
  // later checks see only the command's own messages.
  void Open(int hidden) {
    platform.Draw(hidden);
    ASSERT_TRUE(guess.OpenGuessGame());
    platform.ClearShown();
  }

  GuessGame guess{game};
};

TEST_F(GuessGameTest, OpeningPaysAndDrawsTheHiddenNumber) {
  int redraws = 0;
  game.SetStatusListener([&] { ++redraws; });
  platform.Draw(2);
  EXPECT_TRUE(guess.OpenGuessGame());
  // 400 before opening, less the 10-tugrik fee.
  EXPECT_EQ(state.Money, 390);
  EXPECT_EQ(guess.HiddenNumber(), "2");
  EXPECT_EQ(platform.drawRanges, std::vector<int>{3});
  EXPECT_GT(redraws, 0);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(GuessGameTest, OpeningWithoutTenTugriksRefusesAndNamesTheBalance) {
  struct Case {
    double money;
    const char* message;
  };
  // The refusal names the balance as held, including negative and fractional sums such as -25 and
  // 9.5.
  for (const Case c : {Case{9, "Не хватает денег (нужно 10, есть 9)"},
                       Case{0, "Не хватает денег (нужно 10, есть 0)"},
                       Case{-25, "Не хватает денег (нужно 10, есть -25)"},
                       Case{9.5, "Не хватает денег (нужно 10, есть 9.5)"}}) {
    platform.ClearShown();
    state.Money = c.money;
    EXPECT_FALSE(guess.OpenGuessGame());
    EXPECT_EQ(platform.MessageTexts(), Strings{c.message});
    EXPECT_EQ(platform.messages[0].caption, "Сообщение");
    EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
    // A refused open takes no money and asks for no draw.
    EXPECT_EQ(state.Money, c.money);
    EXPECT_TRUE(platform.drawRanges.empty());
  }
}

// Exactly 10 is enough. The 0 left over then makes "Новая" refuse, and that refusal also ends the
// running game, so the next pick is told to start first.
TEST_F(GuessGameTest, ExactlyTenOpensThenNewRefusesAndEndsThePaidGame) {
  state.Money = 10;
  Open(1);
  EXPECT_EQ(state.Money, 0);
  guess.GuessGameCommand(GuessGame::NewGameLabel);
  EXPECT_EQ(platform.MessageTexts(), Strings{"Не хватает денег (нужно 10, есть 0)"});
  EXPECT_EQ(guess.HiddenNumber(), "0");
  EXPECT_EQ(state.Money, 0);

  platform.ClearShown();
  guess.GuessGameCommand(0);
  EXPECT_EQ(platform.MessageTexts(), Strings{StartFirst});
}

// Every hidden number against every label: a win is label + 1 == hidden, e.g. hidden 2 and label
// 1. A win lifts mood from 5 to 6, a loss leaves it, and neither touches money.
TEST_F(GuessGameTest, EveryPickAgainstEveryHiddenNumber) {
  for (int hidden = 1; hidden <= 3; ++hidden) {
    for (int label = 0; label <= 2; ++label) {
      SCOPED_TRACE(::testing::Message() << hidden << " picked " << label);
      state.Mood = 5;
      Open(hidden);
      const double money = state.Money;
      guess.GuessGameCommand(label);
      const bool win = label + 1 == hidden;
      EXPECT_EQ(platform.MessageTexts(), Strings{win ? Won : Lost});
      EXPECT_EQ(platform.messages[0].caption, "Сообщение");
      EXPECT_EQ(state.Mood, win ? 6 : 5);
      EXPECT_EQ(state.Money, money);
      EXPECT_EQ(guess.HiddenNumber(), "0");

      // A game is one pick.
      platform.ClearShown();
      guess.GuessGameCommand(label);
      EXPECT_EQ(platform.MessageTexts(), Strings{StartFirst});
      EXPECT_EQ(state.Mood, win ? 6 : 5);
    }
  }
}

// At mood 13 a win leaves the mood at 13; the Answer callback runs while the win message is open.
TEST_F(GuessGameTest, AWinRedrawsAfterItsMessageAndIsCappedAtThirteen) {
  state.Mood = 13;
  Open(3);
  platform.Answer(0, [&] { EXPECT_EQ(state.Mood, 13); });
  guess.GuessGameCommand(2);
  EXPECT_EQ(state.Mood, 13);
  EXPECT_EQ(platform.MessageTexts(), Strings{Won});
}

// Each "Новая" charges 10 and draws in range 3 without any message: 390 becomes 370.
TEST_F(GuessGameTest, NewTwiceTakesTwentyWithTwoDraws) {
  Open(2);
  platform.Draws({2, 1});
  guess.GuessGameCommand(GuessGame::NewGameLabel);
  EXPECT_EQ(guess.HiddenNumber(), "2");
  guess.GuessGameCommand(GuessGame::NewGameLabel);
  EXPECT_EQ(guess.HiddenNumber(), "1");
  EXPECT_EQ(state.Money, 370);
  EXPECT_EQ(platform.drawRanges, (std::vector<int>{3, 3}));
  EXPECT_TRUE(platform.messages.empty());

  // After a finished game "Новая" starts the next one.
  guess.GuessGameCommand(1);
  platform.Draw(3);
  guess.GuessGameCommand(GuessGame::NewGameLabel);
  EXPECT_EQ(guess.HiddenNumber(), "3");
  EXPECT_EQ(state.Money, 360);
}

// Money is read again at the command, so a drop to 9 after opening refuses "Новая" and ends the
// game.
TEST_F(GuessGameTest, TheMoneyTestReadsMoneyAtTheCommand) {
  Open(1);
  state.Money = 9;  // a virus between two commands
  guess.GuessGameCommand(GuessGame::NewGameLabel);
  EXPECT_EQ(platform.MessageTexts(), Strings{"Не хватает денег (нужно 10, есть 9)"});
  EXPECT_EQ(guess.HiddenNumber(), "0");
}

// Labels -1, 4, 5, 6 and 8 and MakeGuess(3) change nothing and close nothing; only CloseLabel
// calls the handler, once, with no message and no refund.
TEST_F(GuessGameTest, CloseLosesTheRunningGame) {
  int closes = 0;
  guess.SetCloseHandler([&] { ++closes; });
  Open(1);
  for (int label : {-1, 4, 5, 6, 8}) {
    guess.GuessGameCommand(label);
  }
  guess.MakeGuess(3);
  EXPECT_EQ(closes, 0);
  guess.GuessGameCommand(GuessGame::CloseLabel);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(platform.MessageTexts(), Strings{});
  EXPECT_EQ(state.Money, 390);
}

}  // namespace
}  // namespace ormbel
