/*
 * Holds the fixed rows of the job, education and leisure windows as constexpr tables, and checks
 * at compile time that every tag and tool tip has the shape the commands parse. A badly formed
 * entry therefore fails the build. The tables are handed out as spans, and TagNumber and TagText
 * cut a tag by 1-based position, the way the windows read it.
 */
#include "activities/activity_tables.h"

#include <array>

#include "core/number_format.h"

namespace ormbel {
namespace {

// Order matters: row k, counted from 0, is label 10 + k and needs Experience of at least k, and
// its caption must start with the digit k + 1.
constexpr std::array<JobOffer, 6> kJobOffers{{
    {"1. Дворник (40)", "0040 Дворник", "Устроиться дворником"},
    {"2. Слесарь (75)", "0075 Слесарь", "Устроиться слесарем"},
    {"3. Учитель (100)", "0100 Учитель", "Устроиться учителем"},
    {"4. Программист (125)", "0125 Программист", "Устроиться программистом"},
    {"5. Сисадмин (150)", "0150 Сисадмин", "Устроиться системным администратором"},
    {"6. Программист в ФБР (200)", "0200 Программист в ФБР", "Устроиться программистом в ФБР"},
}};

// Row k, counted from 0, grants level k + 1, which must be the second digit of its tag; the digits
// after the blank are the price TakeCourse charges.
constexpr std::array<Course, 5> kCourses{{
    {"Средняя школа", "01 300", "300 тугриков"},
    {"Училище", "02 500", "500 тугриков"},
    {"Институт", "03 800", "800 тугриков"},
    {"Спец. курс 1", "04 1600", "1600 тугриков"},
    {"Спец. курс 2", "05 2000", "2000 тугриков"},
}};

// The book's price field is never read: reading is free.
constexpr std::array<LeisureActivity, 6> kLeisureActivities{{
    {"Просто почитать книгу", "0000 Читаю книгу...", "Бесплатно"},
    {"Взять в прокате комедию", "0010 Смотрю фильм...", "10 тугриков"},
    {"Сходить в компьютерный клуб", "0020 Ушел. Скоро приду...", "20 тугриков"},
    {"Пойти в кино", "0040 Ушел в кино...", "40 тугриков"},
    {"Сходить в ресторан", "0080 Ушел в ресторан...", "80 тугриков"},
    {"Идти в казино", "0130 Ушел в казино...", "130 тугриков"},
}};

// The checks below keep the tags in the form the commands read them in.

constexpr bool AllDigits(std::string_view text) {
  // An empty field fails, so a shortened tag cannot pass as a number.
  if (text.empty()) {
    return false;
  }
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

// A number's digits as the captions and tool tips write it: no leading zeros.
constexpr std::string_view WithoutLeadingZeros(std::string_view digits) {
  // At least one digit stays: "0000" becomes "0" and "0040" becomes "40".
  while (digits.size() > 1 && digits.front() == '0') {
    digits.remove_prefix(1);
  }
  return digits;
}

constexpr bool IsPriceTip(std::string_view tip, std::string_view digits) {
  constexpr std::string_view unit = " тугриков";
  const std::string_view price = WithoutLeadingZeros(digits);
  // The tip must be exactly the price without leading zeros followed by the unit: tag digits
  // "0130" match "130 тугриков" and nothing else.
  return tip.size() == price.size() + unit.size() && tip.starts_with(price) && tip.ends_with(unit);
}

// "0040 Дворник" shown as "1. Дворник (40)" in row 1.
constexpr bool WellFormed(const JobOffer& job, char number) {
  const std::string_view tag = job.tag;
  // The tag needs at least six characters: four digits, a blank and at least one character of
  // title.
  if (tag.size() < 6 || !AllDigits(tag.substr(0, 4)) || tag[4] != ' ') {
    return false;
  }
  const std::string_view title = tag.substr(5);
  const std::string_view salary = WithoutLeadingZeros(tag.substr(0, 4));
  std::string_view caption = job.caption;
  // number is the row's digit, '1' to '6', followed by ". ".
  if (caption.size() < 3 || caption[0] != number || caption.substr(1, 2) != ". ") {
    return false;
  }
  caption.remove_prefix(3);
  if (!caption.starts_with(title)) {
    return false;
  }
  caption.remove_prefix(title.size());
  // After the title only " (" + salary + ")" may remain: "1. Дворник (40)" leaves " (40)", which
  // is 2 + 3 characters.
  return caption.size() == salary.size() + 3 && caption.starts_with(" (") &&
         caption.substr(2, salary.size()) == salary && caption.ends_with(")") &&
         !job.toolTip.empty();
}

// "01 300": level 01 in row 1, a price of three or four digits without leading zeros.
constexpr bool WellFormed(const Course& course, char level) {
  const std::string_view tag = course.tag;
  // A length of 6 or 7 allows three or four price digits. tag[3] != '0' forbids a leading zero in
  // the price, which TakeCourse reads from position 4 to the end.
  return tag.size() >= 6 && tag.size() <= 7 && tag[0] == '0' && tag[1] == level && tag[2] == ' ' &&
         AllDigits(tag.substr(3)) && tag[3] != '0' && IsPriceTip(course.toolTip, tag.substr(3)) &&
         !course.caption.empty();
}

constexpr bool WellFormed(const LeisureActivity& activity) {
  const std::string_view tag = activity.tag;
  if (tag.size() < 6 || !AllDigits(tag.substr(0, 4)) || tag[4] != ' ' || activity.caption.empty()) {
    return false;
  }
  // A zero price must read "Бесплатно" rather than a price tip.
  return tag.substr(0, 4) == "0000" ? activity.toolTip == "Бесплатно"
                                    : IsPriceTip(activity.toolTip, tag.substr(0, 4));
}

constexpr bool TablesWellFormed() {
  for (std::size_t k = 0; k < kJobOffers.size(); ++k) {
    // '1' + k gives '1' for the first row and '6' for the sixth.
    if (!WellFormed(kJobOffers[k], static_cast<char>('1' + k))) {
      return false;
    }
  }
  for (std::size_t k = 0; k < kCourses.size(); ++k) {
    if (!WellFormed(kCourses[k], static_cast<char>('1' + k))) {
      return false;
    }
  }
  for (const LeisureActivity& activity : kLeisureActivities) {
    if (!WellFormed(activity)) {
      return false;
    }
  }
  return true;
}

// Evaluated while compiling; a false result stops the build.
static_assert(TablesWellFormed());

}  // namespace

std::span<const JobOffer> JobOffers() {
  return kJobOffers;
}

std::span<const Course> Courses() {
  return kCourses;
}

std::span<const LeisureActivity> LeisureActivities() {
  return kLeisureActivities;
}

double TagNumber(std::string_view tag, std::size_t first, std::size_t count) {
  // first counts from 1, so position 1 is index 0, and a count of npos reads to the end. For
  // example, ("0040 Дворник", 1, 4) parses "0040" as 40. substr throws std::out_of_range when
  // first - 1 is past the end.
  return ParseNumber(std::string(tag.substr(first - 1, count)));
}

std::string TagText(std::string_view tag, std::size_t first) {
  // ("0040 Дворник", 6) gives "Дворник".
  return std::string(tag.substr(first - 1));
}

}  // namespace ormbel
