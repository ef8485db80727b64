/*
 * Checks the in-game internet's site table and page texts. Each page must have its own address,
 * and that address must lead back to the page. Unknown addresses and out-of-range pages must lead
 * nowhere. The joke pages, promotion texts and link captions must keep their counts, shapes and
 * rough sizes. The helpers Length and Split turn the raw UTF-8 texts into character counts and
 * pieces that the tests can measure.
 */
#include "internet/sites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "internet/page_texts.h"

namespace ormbel {
namespace {

// Characters as the player counts them, not bytes.
std::size_t Length(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) {
    // A byte whose top two bits are 10 continues a multi-byte UTF-8 character, so only lead and
    // single bytes are counted. A two-byte Cyrillic letter adds 1, and so does the three-byte
    // bullet.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

// Splits on every occurrence of the separator and keeps empty pieces. For example, "a||b" split on
// "|" gives "a", "" and "b". Text with no separator gives one piece.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  // The tail after the last separator is always kept, so there is always one more piece than there
  // are separators.
  parts.push_back(text.substr(from));
  return parts;
}

// A repeated address would collapse in the set, so a final size of 8 proves eight distinct
// addresses.
TEST(Sites, EightDistinctMadeUpAddresses) {
  std::set<std::string_view> seen;
  for (int page = 0; page < PageCount; ++page) {
    const std::string_view address = SiteAddress(page);
    EXPECT_FALSE(address.empty()) << page;
    EXPECT_TRUE(address.ends_with(".example")) << address;
    EXPECT_EQ(address.find(' '), std::string_view::npos) << address;
    seen.insert(address);
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST(Sites, EveryAddressLeadsBackToItsPage) {
  for (int page = 0; page < PageCount; ++page) {
    EXPECT_EQ(PageOfSite(SiteAddress(page)), page);
  }
}

// Lookup is exact: the empty string, a foreign address, a change of case and a trailing space all
// give -1.
TEST(Sites, UnknownAddressesAndPagesLeadNowhere) {
  EXPECT_EQ(PageOfSite(""), -1);
  EXPECT_EQ(PageOfSite("www.nowhere.example"), -1);
  // Addresses are compared exactly.
  const std::string upper = "WWW" + std::string(SiteAddress(0)).substr(3);
  EXPECT_EQ(PageOfSite(upper), -1);
  EXPECT_EQ(PageOfSite(std::string(SiteAddress(0)) + " "), -1);
  // Pages just outside 0..PageCount-1 give an empty address rather than failing.
  EXPECT_TRUE(SiteAddress(-1).empty());
  EXPECT_TRUE(SiteAddress(PageCount).empty());
}

// Each joke page joins its jokes with a blank line, the bullet row and another blank line, so
// splitting on that whole joiner yields the jokes themselves. A stray or missing CRLF in a joiner
// would leave a piece that starts or ends with a line break, or one that still holds a bullet.
TEST(PageTexts, JokesComeSevenAndEightWithTheSeparatorBetween) {
  const std::string separator = "••••• ••••• ••••• ••••• •••••";
  EXPECT_EQ(pages::JokeSeparator, separator);
  const std::string between = "\r\n\r\n" + separator + "\r\n\r\n";

  struct Case {
    std::string text;
    std::size_t jokes;
    std::size_t about;
  };
  // The last field is a target length in characters, and the whole page must fall strictly within
  // 10% of it. For the first page that is 1440 < length < 1760.
  const std::vector<Case> cases = {{pages::Text1Jokes(), 7, 1600}, {pages::Text2Jokes(), 8, 1850}};
  for (const Case& c : cases) {
    const std::vector<std::string> jokes = Split(c.text, between);
    ASSERT_EQ(jokes.size(), c.jokes);
    for (const std::string& joke : jokes) {
      EXPECT_GT(Length(joke), 100u) << joke;
      EXPECT_EQ(joke.find("•"), std::string::npos) << joke;
      EXPECT_NE(joke.front(), '\r') << joke;
      EXPECT_NE(joke.back(), '\n') << joke;
    }
    const std::size_t length = Length(c.text);
    EXPECT_GT(length, c.about * 9 / 10);
    EXPECT_LT(length, c.about * 11 / 10);
  }
}

TEST(PageTexts, PromotionsHaveTheirRolesAndSizes) {
  const std::string drweb(pages::DrWebText);
  // Splitting on a blank line must give exactly two paragraphs.
  EXPECT_EQ(Split(drweb, "\r\n\r\n").size(), 2u);  // two paragraphs
  EXPECT_NEAR(static_cast<double>(Length(drweb)), 320.0, 40.0);

  const std::string panda(pages::PandaText);
  // The eight rows are expected as: a bullet frame, a heading, the same frame again, then five
  // numbered points.
  const std::vector<std::string> rows = Split(panda, "\r\n");
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].find_first_not_of("• "), std::string::npos);
  EXPECT_NE(rows[1].find("пять причин"), std::string::npos);
  EXPECT_EQ(rows[2], rows[0]);
  for (int k = 1; k <= 5; ++k) {
    // rfind with start position 0 only matches at the beginning, so this is a starts-with test for
    // "1. " through "5. " on rows 3 to 7.
    EXPECT_EQ(rows[static_cast<std::size_t>(k + 2)].rfind(std::to_string(k) + ". ", 0), 0u) << k;
  }
  EXPECT_NEAR(static_cast<double>(Length(panda)), 300.0, 40.0);

  EXPECT_NEAR(static_cast<double>(Length(pages::OsVendorText)), 200.0, 30.0);
}

// The sentence must end in "click", exactly eleven spaces and a full stop; the check for twelve
// spaces rules out a longer gap.
TEST(PageTexts, NortonSentenceLeavesElevenBlanksForItsLink) {
  const std::string_view sentence = pages::NortonUpdateSentence;
  EXPECT_TRUE(sentence.ends_with("click" + std::string(11, ' ') + "."));
  EXPECT_FALSE(sentence.ends_with(std::string(12, ' ') + "."));
  EXPECT_EQ(pages::LinkCaption(19), "here");
  EXPECT_EQ(pages::LinkPage(19), 6);
}

TEST(PageTexts, EveryLinkHasItsCaptionAndPage) {
  EXPECT_EQ(pages::LinkCaption(9), "Обновить антивирусные базы (3 МБ)");
  EXPECT_EQ(pages::LinkCaption(6), "Обновить антивирусные базы (5 МБ)");
  EXPECT_EQ(pages::LinkCaption(13), "Обновить антивирусные базы (4 МБ)");
  EXPECT_EQ(pages::LinkCaption(15), "Обновить антивирусные базы (для Windows - 7 МБ)");
  EXPECT_EQ(pages::LinkCaption(18), "Обновить антивирусные базы (для DOS - 2 МБ)");
  EXPECT_EQ(pages::LinkCaption(23), "Заплатите 1500 тугриков, и через месяц Вы получите 2500.");
  EXPECT_EQ(pages::LinkCaption(25), "Заплатите 1500 тугриков, и получите четвертый уровень опыта.");
  EXPECT_EQ(pages::LinkCaption(27), "Заплатите 2000 тугриков, и получите работу с зарплатой 300.");
  // The page of each link, in LinkNumbers order, so LinkNumbers must not hold more entries than
  // this array.
  const int onPage[] = {0, 1, 2, 5, 5, 6, 7, 7, 7};
  for (std::size_t k = 0; k < pages::LinkNumbers.size(); ++k) {
    EXPECT_EQ(pages::LinkPage(pages::LinkNumbers[k]), onPage[k]) << pages::LinkNumbers[k];
  }
  // Number 7 is not a link, so it has an empty caption and page -1.
  EXPECT_TRUE(pages::LinkCaption(7).empty());
  EXPECT_EQ(pages::LinkPage(7), -1);
}

}  // namespace
}  // namespace ormbel
