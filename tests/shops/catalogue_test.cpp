/*
 * Checks the fixed shop catalogue. It covers how many entries each hardware and software category
 * holds, and that each entry's stored text carries a two-digit level, a space and the name. Name
 * and Level parse those parts back out, and price sits alongside. The row tests sample fixed
 * positions, so reordering or inserting catalogue entries breaks them. The last test checks that
 * HardwareSlot and SoftwareSlot route each category to its own name and level fields of GameState.
 */
#include "shops/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace ormbel {
namespace {

TEST(Catalogue, CategorySizes) {
  // Counts in enum order. The slot test below shows that k runs Cpu, Ram, Hdd, Video, Monitor, Cd
  // for hardware, and Os, Office, DevTool, Antivirus, Browser for software.
  const int hardware[] = {10, 15, 21, 10, 8, 17};
  for (int k = 0; k < HardwareCategoryCount; ++k) {
    EXPECT_EQ(HardwareItems(static_cast<HardwareCategory>(k)).size(), hardware[k]) << k;
  }
  const int software[] = {12, 11, 11, 12, 13};
  for (int k = 0; k < SoftwareCategoryCount; ++k) {
    EXPECT_EQ(SoftwareItems(static_cast<SoftwareCategory>(k)).size(), software[k]) << k;
  }
}

TEST(Catalogue, EntriesKeepTheStoredFormat) {
  const CatalogueEntry& first = HardwareItems(HardwareCategory::Cpu)[0];
  // The level comes first as two digits, then a space, then the name: "01 3x86" reads back as
  // level 1 and name "3x86".
  EXPECT_EQ(first.text, "01 3x86");
  EXPECT_EQ(first.Name(), "3x86");
  EXPECT_EQ(first.Level(), 1);
  EXPECT_EQ(first.price, 100);
}

// One expected hardware row: its category, its zero-based index within that category, and the
// name, level and price it must have.
struct HardwareRow {
  HardwareCategory category;
  int row;
  const char* name;
  int level;
  int price;
};

TEST(Catalogue, HardwareRows) {
  using enum HardwareCategory;
  // Samples the first, last and some middle rows of each category. Every sampled last row is at
  // level 10.
  for (const HardwareRow& r : {
           HardwareRow{Cpu, 3, "Pentuim MMX", 4, 500},
           HardwareRow{Cpu, 9, "Pentium Core IV", 10, 20000},
           HardwareRow{Ram, 0, "1 МБ", 1, 20},
           HardwareRow{Ram, 12, "1.5 ГБ", 8, 4400},
           HardwareRow{Ram, 14, "4 ГБ", 10, 10000},
           HardwareRow{Hdd, 0, "800 МБ", 1, 60},
           HardwareRow{Hdd, 8, "40 ГБ", 3, 1500},
           HardwareRow{Hdd, 20, "600 ГБ", 10, 8000},
           HardwareRow{Video, 0, "1 МБ", 1, 30},
           HardwareRow{Video, 9, "512 МБ", 10, 10000},
           HardwareRow{Monitor, 1, "640x480", 3, 400},
           HardwareRow{Monitor, 7, "2048x1536", 10, 7500},
           HardwareRow{Cd, 0, "CD 1x", 1, 35},
           HardwareRow{Cd, 11, "DVD 1x", 7, 1100},
           HardwareRow{Cd, 16, "DVD 16x", 10, 1850},
       }) {
    const CatalogueEntry& e = HardwareItems(r.category)[static_cast<std::size_t>(r.row)];
    EXPECT_EQ(e.Name(), r.name) << r.row;
    EXPECT_EQ(e.Level(), r.level) << r.name;
    EXPECT_EQ(e.price, r.price) << r.name;
  }
}

// Software rows carry no expected price, because every sampled software entry must cost 0.
struct SoftwareRow {
  SoftwareCategory category;
  int row;
  const char* name;
  int level;
};

TEST(Catalogue, SoftwareRowsInStoredOrder) {
  using enum SoftwareCategory;
  // Software keeps its stored order, which is not sorted by level. In Os, row 10 has level 5 after
  // row 9's level 8. In Antivirus, row 0 has level 2 before row 2's level 1.
  for (const SoftwareRow& r : {
           SoftwareRow{Os, 0, "DOS 5.0", 1},
           SoftwareRow{Os, 9, "Windows Vista", 8},
           SoftwareRow{Os, 10, "ASP Linux", 5},  // not sorted by level
           SoftwareRow{Office, 6, "OpenOffice .ORG 1.3", 6},
           SoftwareRow{Office, 10, "Office Vista", 10},
           SoftwareRow{DevTool, 3, "C ", 3},
           SoftwareRow{DevTool, 10, "Visual C#", 10},
           SoftwareRow{Antivirus, 0, "MS (DOS)", 2},
           SoftwareRow{Antivirus, 2, "Norton (DOS)", 1},
           SoftwareRow{Antivirus, 11, "Panda 2007", 6},
           SoftwareRow{Browser, 0, "Lynx", 1},
           SoftwareRow{Browser, 8, "Opera 5", 3},
           SoftwareRow{Browser, 12, "Mozilla", 6},
       }) {
    const CatalogueEntry& e = SoftwareItems(r.category)[static_cast<std::size_t>(r.row)];
    EXPECT_EQ(e.Name(), r.name) << r.row;
    EXPECT_EQ(e.Level(), r.level) << r.name;
    EXPECT_EQ(e.price, 0) << r.name;
  }
  // The name "C " keeps its trailing space both in the stored text and through Name.
  EXPECT_EQ(SoftwareItems(DevTool)[3].text, "03 C ");
}

// The highest Os level is 8, so no system reaches 9 or 10, unlike the top hardware rows.
TEST(Catalogue, NoSystemReachesLevelNine) {
  const auto systems = SoftwareItems(SoftwareCategory::Os);
  const auto highest = std::max_element(
      systems.begin(), systems.end(),
      [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.Level() < b.Level(); });
  EXPECT_EQ(highest->Level(), 8);
}

TEST(Catalogue, NamesAreUniqueWithinACategory) {
  // Slots store names, and the installer's notice compares them.
  for (int k = 0; k < SoftwareCategoryCount; ++k) {
    // insert reports false in .second on a repeat, and the failure then names the entry's full
    // stored text.
    std::set<std::string_view> names;
    for (const CatalogueEntry& e : SoftwareItems(static_cast<SoftwareCategory>(k))) {
      EXPECT_TRUE(names.insert(e.Name()).second) << e.text;
    }
  }
  for (int k = 0; k < HardwareCategoryCount; ++k) {
    std::set<std::string_view> names;
    for (const CatalogueEntry& e : HardwareItems(static_cast<HardwareCategory>(k))) {
      EXPECT_TRUE(names.insert(e.Name()).second) << e.text;
    }
  }
}

TEST(Catalogue, CategoryCaptions) {
  // These are the same captions that the shop windows' category labels show.
  EXPECT_EQ(HardwareCategoryCaption(HardwareCategory::Cpu), "Процессор");
  EXPECT_EQ(HardwareCategoryCaption(HardwareCategory::Ram), "ОЗУ");
  EXPECT_EQ(HardwareCategoryCaption(HardwareCategory::Hdd), "Винчестер");
  EXPECT_EQ(HardwareCategoryCaption(HardwareCategory::Video), "Графика");
  EXPECT_EQ(HardwareCategoryCaption(HardwareCategory::Monitor), "Монитор");
  EXPECT_EQ(HardwareCategoryCaption(HardwareCategory::Cd), "CD/DVD");
  EXPECT_EQ(SoftwareCategoryCaption(SoftwareCategory::Os), "Система");
  EXPECT_EQ(SoftwareCategoryCaption(SoftwareCategory::Office), "Офис");
  EXPECT_EQ(SoftwareCategoryCaption(SoftwareCategory::DevTool), "Программир.");
  EXPECT_EQ(SoftwareCategoryCaption(SoftwareCategory::Antivirus), "Антивирус");
  EXPECT_EQ(SoftwareCategoryCaption(SoftwareCategory::Browser), "Web-браузер");
}

TEST(Catalogue, EachCategoryOwnsItsSlot) {
  // Each slot gets a distinct name and level k+1. If two categories shared a field, it would hold
  // the later value and the compared vectors would differ.
  GameState state;
  for (int k = 0; k < HardwareCategoryCount; ++k) {
    HardwareSlot(state, static_cast<HardwareCategory>(k)).Fill("h" + std::to_string(k), k + 1);
  }
  EXPECT_EQ(state.CpuName, "h0");
  EXPECT_EQ(state.RamName, "h1");
  EXPECT_EQ(state.HddName, "h2");
  EXPECT_EQ(state.VideoName, "h3");
  EXPECT_EQ(state.MonitorName, "h4");
  EXPECT_EQ(state.CdName, "h5");
  EXPECT_EQ((std::vector<int>{state.CpuLevel, state.RamLevel, state.HddLevel, state.VideoLevel,
                              state.MonitorLevel, state.CdLevel}),
            (std::vector<int>{1, 2, 3, 4, 5, 6}));
  for (int k = 0; k < SoftwareCategoryCount; ++k) {
    SoftwareSlot(state, static_cast<SoftwareCategory>(k)).Fill("s" + std::to_string(k), k + 1);
  }
  EXPECT_EQ(state.OsName, "s0");
  EXPECT_EQ(state.OfficeName, "s1");
  EXPECT_EQ(state.DevToolName, "s2");
  EXPECT_EQ(state.AntivirusName, "s3");
  EXPECT_EQ(state.BrowserName, "s4");
  EXPECT_EQ((std::vector<int>{state.OsLevel, state.OfficeLevel, state.DevToolLevel,
                              state.AntivirusLevel, state.BrowserLevel}),
            (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace ormbel
