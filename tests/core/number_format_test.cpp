/*
 * Checks that FormatNumber writes doubles and integers in a plain general form without separators,
 * and that ParseNumber reads only a leading run of digits and gives 0 when there is none.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

namespace ormbel {
namespace {

TEST(FormatNumber, WritesTheGeneralFormat) {
  struct Case {
    double value;
    const char* text;
  };
  // Negative zero prints as "0", 0.1 + 0.2 prints as "0.3", and one third keeps 15 significant
  // digits, so the cases expect at most that many digits.
  for (const Case& c :
       {Case{400, "400"}, Case{0, "0"}, Case{-0.0, "0"}, Case{-25, "-25"}, Case{999, "999"},
        Case{123456789, "123456789"}, Case{2.5, "2.5"}, Case{-101.5, "-101.5"},
        Case{0.1 + 0.2, "0.3"}, Case{1.0 / 3, "0.333333333333333"}}) {
    EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
  }
}

TEST(FormatNumber, WritesIntegersWithoutSeparators) {
  EXPECT_EQ(FormatNumber(20000), "20000");
  EXPECT_EQ(FormatNumber(-7), "-7");
  EXPECT_EQ(FormatNumber(std::int64_t{1234567}), "1234567");
}

TEST(ParseNumber, ReadsLeadingDigitsAndZeroOtherwise) {
  EXPECT_EQ(ParseNumber("07 : 00"), 7);
  EXPECT_EQ(ParseNumber("0040 Курсы"), 40);
  EXPECT_EQ(ParseNumber(""), 0);
  EXPECT_EQ(ParseNumber("нет"), 0);
}

}  // namespace
}  // namespace ormbel
