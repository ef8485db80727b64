/*
 * Checks the fixed tables of jobs, courses and pastimes. Each row's tag carries a number, and for
 * jobs and pastimes also a text, both read back with TagNumber and TagText at fixed positions.
 * Separate checks cover the caption and tooltip fields.
 */
#include "activities/activity_tables.h"

#include <gtest/gtest.h>

namespace ormbel {
namespace {

TEST(ActivityTablesTest, JobRowsCarrySalaryAndTitle) {
  const auto jobs = JobOffers();
  ASSERT_EQ(jobs.size(), 6u);
  const double salaries[] = {40, 75, 100, 125, 150, 200};
  const char* titles[] = {"Дворник",     "Слесарь",  "Учитель",
                          "Программист", "Сисадмин", "Программист в ФБР"};
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    // The salary is read from the tag with positions 1 and 4, and the title from position 6
    // onward.
    EXPECT_EQ(TagNumber(jobs[k].tag, 1, 4), salaries[k]) << k;
    EXPECT_EQ(TagText(jobs[k].tag, 6), titles[k]) << k;
  }
  EXPECT_EQ(jobs[5].caption, "6. Программист в ФБР (200)");
  EXPECT_EQ(jobs[4].toolTip, "Устроиться системным администратором");
}

TEST(ActivityTablesTest, CourseRowsCarryLevelAndPrice) {
  const auto courses = Courses();
  ASSERT_EQ(courses.size(), 5u);
  const double prices[] = {300, 500, 800, 1600, 2000};
  for (std::size_t k = 0; k < courses.size(); ++k) {
    // Course k carries level k + 1, so the fourth course is level 4 at a price of 1600.
    EXPECT_EQ(TagNumber(courses[k].tag, 1, 2), static_cast<double>(k + 1)) << k;
    // The price runs to the end of the tag, so it may have any number of digits, such as 2000.
    EXPECT_EQ(TagNumber(courses[k].tag, 4, std::string_view::npos), prices[k]) << k;
  }
  EXPECT_EQ(courses[3].caption, "Спец. курс 1");
  EXPECT_EQ(courses[3].toolTip, "1600 тугриков");
}

TEST(ActivityTablesTest, PastimesCarryPriceAndWaitingText) {
  const auto pastimes = LeisureActivities();
  ASSERT_EQ(pastimes.size(), 6u);
  const double prices[] = {0, 10, 20, 40, 80, 130};
  const char* waits[] = {"Читаю книгу...", "Смотрю фильм...",    "Ушел. Скоро приду...",
                         "Ушел в кино...", "Ушел в ресторан...", "Ушел в казино..."};
  for (std::size_t k = 0; k < pastimes.size(); ++k) {
    // A price of 0 is free, and the first row's tooltip reads "Бесплатно" rather than a sum.
    EXPECT_EQ(TagNumber(pastimes[k].tag, 1, 4), prices[k]) << k;
    EXPECT_EQ(TagText(pastimes[k].tag, 6), waits[k]) << k;
  }
  EXPECT_EQ(pastimes[1].caption, "Взять в прокате комедию");
  EXPECT_EQ(pastimes[0].toolTip, "Бесплатно");
}

}  // namespace
}  // namespace ormbel
