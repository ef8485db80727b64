/*
 * Checks the plain helpers behind the message and wait dialogs: button labels and layout per
 * button set, the default caption, how a result string maps to an answer, how the wait bar grows,
 * and its tick interval.
 */
#include "core/dialogs.h"

#include <gtest/gtest.h>

namespace ormbel {
namespace {

TEST(MessageButtons, EachButtonSetSetsItsLabels) {
  struct Case {
    ButtonSet set;
    const char* first;
    const char* second;
    bool secondVisible;
    float firstLeft;
  };
  // The first button is centred on the dialog: 5610/2 − 1485/2 = 2805 − 742.5 = 2062.5 twips,
  // which the last check confirms.
  const float centred = 5610.0f / 2 - 1485.0f / 2;
  for (const Case& c : {
           Case{ButtonsOk, "ОК", "Отмена", false, centred},
           Case{ButtonsYesNo, "Да", "Нет", true, 1275},
           Case{ButtonsOkCancel, "ОК", "Отмена", true, 1275},
           Case{ButtonsOnOff, "Вкл.", "Выкл.", true, 1275},
           Case{ButtonsClose, "Закрыть", "Отмена", false, centred},
           Case{5, "Ok", "Отмена", true, 1275},
           Case{-1, "Ok", "Отмена", true, 1275},
       }) {
    // Sets 5 and −1 are outside the named ones, yet they get "Ok" with a visible second button at
    // 1275.
    const MessageButtons buttons = ButtonsFor(c.set);
    EXPECT_EQ(buttons.first, c.first) << c.set;
    EXPECT_EQ(buttons.second, c.second) << c.set;
    EXPECT_EQ(buttons.secondVisible, c.secondVisible) << c.set;
    EXPECT_EQ(buttons.firstLeftTwips, c.firstLeft) << c.set;
  }
  EXPECT_EQ(centred, 2062.5f);
}

TEST(MessageButtons, OkIsCyrillicInTheSetsAndLatinInTheDesign) {
  // The escapes pin the Cyrillic letters, so a Latin look-alike "OK" fails here. The Latin "Ok" is
  // only for unnamed sets.
  EXPECT_EQ(ButtonsFor(ButtonsOk).first, "\u041E\u041A");
  EXPECT_EQ(ButtonsFor(ButtonsOkCancel).first, "\u041E\u041A");
  EXPECT_EQ(ButtonsFor(7).first, "Ok");
}

TEST(MessageCaption, EmptyCaptionIsTheGameName) {
  EXPECT_EQ(MessageCaption(""), "Ormbel");
  EXPECT_EQ(MessageCaption("Капец."), "Капец.");
}

TEST(AnswerFromResult, OnlyZeroIsTheFirstLabel) {
  // Only the exact string "0" is the first answer. An empty string and "00" both give 1.
  EXPECT_EQ(AnswerFromResult("0"), 0);
  EXPECT_EQ(AnswerFromResult("1"), 1);
  EXPECT_EQ(AnswerFromResult(""), 1);
  EXPECT_EQ(AnswerFromResult("00"), 1);
}

TEST(WaitBar, RunsFullOnTheTwentyFifthTick) {
  WaitBar bar;
  // The bar starts at 44 and grows by 176 per tick. The 25th Advance returns true at 44 + 4400 =
  // 4444.
  EXPECT_EQ(bar.Width(), 44);
  for (int tick = 1; tick <= 24; ++tick) {
    EXPECT_FALSE(bar.Advance()) << tick;
  }
  EXPECT_EQ(bar.Width(), 44 + 176 * 24);
  EXPECT_TRUE(bar.Advance());
  EXPECT_EQ(bar.Width(), 44 + 176 * 25);
}

TEST(WaitTickInterval, IsTheDurationOverTwentyFiveRoundedHalfToEven) {
  // For example, 5000/25 = 200. In the last two cases, 62.5/25 = 2.5 rounds down to 2 and 87.5/25
  // = 3.5 rounds up to 4, both to the even neighbour.
  EXPECT_EQ(WaitTickInterval(5000), 200);
  EXPECT_EQ(WaitTickInterval(3000), 120);
  EXPECT_EQ(WaitTickInterval(100), 4);
  EXPECT_EQ(WaitTickInterval(10000), 400);
  EXPECT_EQ(WaitTickInterval(62.5), 2);
  EXPECT_EQ(WaitTickInterval(87.5), 4);
}

}  // namespace
}  // namespace ormbel
