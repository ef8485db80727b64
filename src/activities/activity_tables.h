#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ormbel {

// A row of the job window, lblMenu(10) to lblMenu(15). Its tag carries the daily salary as
// four digits, a blank, then the title ("0040 Дворник"); the caption only shows the row.
struct JobOffer {
  std::string_view caption;
  std::string_view tag;
  std::string_view toolTip;
};

// A row of the education window, lblMenu(2) to lblMenu(6). Its tag carries the level the
// course grants as two digits, a blank, then the price ("01 300").
struct Course {
  std::string_view caption;
  std::string_view tag;
  std::string_view toolTip;
};

// A row of the leisure window, lblMenu(1) to lblMenu(6). Its tag carries the price as four
// digits, a blank, then the text of its wait ("0010 Смотрю фильм...").
struct LeisureActivity {
  std::string_view caption;
  std::string_view tag;
  std::string_view toolTip;
};

// The rows in label order.
std::span<const JobOffer> JobOffers();
std::span<const Course> Courses();
std::span<const LeisureActivity> LeisureActivities();

// The figures of a tag, read the way the windows read them: characters first..first+count-1
// (counted from 1) as a decimal number, or from first to the end as text.
double TagNumber(std::string_view tag, std::size_t first, std::size_t count);
std::string TagText(std::string_view tag, std::size_t first);

}  // namespace ormbel
