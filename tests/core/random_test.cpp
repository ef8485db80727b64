/*
 * Checks the mapping of a fraction in [0, 1) onto 1..n and the generator built on it. Fractions
 * stay in range, draws after mixing in the same clock reading do not repeat, and a small range is
 * covered evenly.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace ormbel {
namespace {

TEST(RandomIntFromFraction, StaysWithinOneToN) {
  const float largestBelowOne = std::nextafter(1.0f, 0.0f);
  EXPECT_EQ(RandomIntFromFraction(1, 0.0f), 1);
  EXPECT_EQ(RandomIntFromFraction(1, largestBelowOne), 1);
  EXPECT_EQ(RandomIntFromFraction(500, 0.0f), 1);
  EXPECT_EQ(RandomIntFromFraction(500, largestBelowOne), 500);
  // The expectations fit the integer part of n × f plus one: 10 × 0.5 is 5, giving 6.
  EXPECT_EQ(RandomIntFromFraction(10, 0.5f), 6);
  EXPECT_EQ(RandomIntFromFraction(32767, largestBelowOne), 32767);
}

TEST(RandomGenerator, FractionsStayBelowOne) {
  RandomGenerator generator(1);
  for (int i = 0; i < 100000; ++i) {
    const float r = generator.NextFraction();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST(RandomGenerator, DrawsWithinOneClockReadingDoNotRepeat) {
  // A reseed that replaced the state would make these equal.
  RandomGenerator generator(42);
  std::set<float> seen;
  for (int i = 0; i < 50; ++i) {
    generator.MixIn(1234.5f);
    seen.insert(generator.NextFraction());
  }
  EXPECT_EQ(seen.size(), 50u);
}

TEST(RandomGenerator, HitsEveryValueOfASmallRangeAndNothingElse) {
  RandomGenerator generator(7);
  // Indexed by the value itself, so slot 0 stays unused. 60000 draws over six values expect about
  // 10000 each, within 600.
  int counts[7] = {};
  for (int i = 0; i < 60000; ++i) {
    const int value = generator.RandomInt(6);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 6);
    ++counts[value];
  }
  for (int value = 1; value <= 6; ++value) {
    EXPECT_NEAR(counts[value], 10000, 600) << value;
  }
}

TEST(SecondsSinceMidnight, IsWithinADay) {
  const float seconds = SecondsSinceMidnight();
  EXPECT_GE(seconds, 0.0f);
  EXPECT_LT(seconds, 86401.0f);
}

}  // namespace
}  // namespace ormbel
