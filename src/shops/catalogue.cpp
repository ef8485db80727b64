/*
 * Keeps the shops' price lists as compile-time tables of "LL Name" strings, checks every table's
 * format at compile time, and hands them out per category as spans over static storage. The
 * category enum's value selects both the table and its caption. Indexing uses at(), so an
 * out-of-range category throws std::out_of_range rather than reading past the array. FillCategory
 * turns one table into a list's rows by splitting each entry into its name and its level.
 */
#include "shops/catalogue.h"

#include <array>

#include "core/number_format.h"

namespace ormbel {
namespace {

// Prices are int16_t, so none may exceed 32767; 20000 here is the largest in any table.
constexpr std::array<CatalogueEntry, 10> kCpus{{
    {"01 3x86", 100},
    {"02 4x86", 200},
    {"03 Pentium", 300},
    {"04 Pentuim MMX", 500},
    {"05 Pentium Pro", 1000},
    {"06 Pentium II", 1500},
    {"07 Pentium III", 3000},
    {"08 Pentium IV", 4500},
    {"09 Pentium Core II", 10000},
    {"10 Pentium Core IV", 20000},
}};

constexpr std::array<CatalogueEntry, 15> kRam{{
    {"01 1 МБ", 20},
    {"01 2 МБ", 50},
    {"02 4 МБ", 80},
    {"02 8 МБ", 120},
    {"03 16 МБ", 180},
    {"03 32 МБ", 250},
    {"04 48 МБ", 300},
    {"04 64 МБ", 450},
    {"05 128 МБ", 580},
    {"05 256 МБ", 860},
    {"06 512 МБ", 1400},
    {"07 1 ГБ", 2800},
    {"08 1.5 ГБ", 4400},
    {"09 2 ГБ", 6900},
    {"10 4 ГБ", 10000},
}};

constexpr std::array<CatalogueEntry, 21> kHdds{{
    {"01 800 МБ", 60},   {"01 1 ГБ", 100},    {"01 2 ГБ", 150},    {"02 4 ГБ", 300},
    {"02 8 ГБ", 400},    {"03 15 ГБ", 500},   {"03 20 ГБ", 700},   {"03 30 ГБ", 900},
    {"03 40 ГБ", 1500},  {"04 80 ГБ", 2000},  {"05 120 ГБ", 2500}, {"05 180 ГБ", 3000},
    {"06 200 ГБ", 3500}, {"06 250 ГБ", 3700}, {"07 300 ГБ", 4000}, {"07 350 ГБ", 4500},
    {"08 400 ГБ", 5000}, {"08 450 ГБ", 5400}, {"09 500 ГБ", 6000}, {"09 550 ГБ", 7000},
    {"10 600 ГБ", 8000},
}};

constexpr std::array<CatalogueEntry, 10> kVideo{{
    {"01 1 МБ", 30},
    {"02 2 МБ", 70},
    {"03 4 МБ", 130},
    {"04 8 МБ", 250},
    {"05 16 МБ", 400},
    {"06 32 МБ", 600},
    {"07 64 МБ", 1000},
    {"08 128 МБ", 2000},
    {"09 256 МБ", 5000},
    {"10 512 МБ", 10000},
}};

// Levels 02 and 09 are skipped. The check below only requires each level to lie within 01..10, not
// that every level appears.
constexpr std::array<CatalogueEntry, 8> kMonitors{{
    {"01 320x240", 200},
    {"03 640x480", 400},
    {"04 800x600", 800},
    {"05 1024x768", 2000},
    {"06 1280x1024", 3500},
    {"07 1600x1200", 5000},
    {"08 1920x1080", 6500},
    {"10 2048x1536", 7500},
}};

constexpr std::array<CatalogueEntry, 17> kCds{{
    {"01 CD 1x", 35},
    {"01 CD 2x", 80},
    {"02 CD 4x", 140},
    {"02 CD 8x", 190},
    {"03 CD 16x", 240},
    {"03 CD 24x", 270},
    {"04 CD 32x", 350},
    {"04 CD 36x", 500},
    {"05 CD 48x", 750},
    {"05 CD 52x", 850},
    {"06 CD 64x", 950},
    {"07 DVD 1x", 1100},
    {"07 DVD 2x", 1250},
    {"08 DVD 4x", 1350},
    {"09 DVD 8x", 1500},
    {"09 DVD 12x", 1650},
    {"10 DVD 16x", 1850},
}};

// Stored order is shown order, so the two Linux entries come after Vista although their levels are
// 05 and 06. Every entry keeps the default price 0, which the unpriced check requires.
constexpr std::array<CatalogueEntry, 12> kSystems{{
    {"01 DOS 5.0"},
    {"01 DOS 6.22"},
    {"02 Windows 2.10"},
    {"02 Windows 3.1"},
    {"03 Windows 95"},
    {"04 Windows 98"},
    {"05 Windows Me"},
    {"06 Windows 2000"},
    {"06 Windows XP"},
    {"08 Windows Vista"},
    {"05 ASP Linux"},
    {"06 Mandrake Linux"},
}};

constexpr std::array<CatalogueEntry, 11> kOffice{{
    {"01 DOS Editor"},
    {"01 Lexicon"},
    {"02 Word 93"},
    {"03 Office 95"},
    {"04 Office 97"},
    {"05 Office 2000"},
    {"06 OpenOffice .ORG 1.3"},
    {"07 OpenOffice .ORG 2.0"},
    {"08 Office XP (2002)"},
    {"09 Office 2003"},
    {"10 Office Vista"},
}};

constexpr std::array<CatalogueEntry, 11> kDevTools{{
    {"01 Assembler"},
    {"02 BASIC"},
    {"02 Pascal"},
    {"03 C "},  // the blank after the C is part of the name
    {"04 Visual Basic 6.0"},
    {"05 Delphi 7.0"},
    {"06 Visual Basic .NET"},
    {"07 Visual Basic 2005"},
    {"08 Borland C++"},
    {"09 Visual C++"},
    {"10 Visual C#"},
}};

// The base downloads match these names character for character.
constexpr std::array<CatalogueEntry, 12> kAntiviruses{{
    {"02 MS (DOS)"},
    {"04 MS (Win)"},
    {"01 Norton (DOS)"},
    {"03 Norton (Win32)"},
    {"01 DrVeb (DOS)"},
    {"02 DrVeb (Win16)"},
    {"04 DrVeb (Win32)"},
    {"04 KAV 4.0"},
    {"05 KAV 5.0"},
    {"06 KAV 2006"},
    {"04 Panda 5.0"},
    {"06 Panda 2007"},
}};

constexpr std::array<CatalogueEntry, 13> kBrowsers{{
    {"01 Lynx"},
    {"02 DOS Browser"},
    {"03 Internet Explorer"},
    {"03 Internet Explorer 2"},
    {"04 Internet Explorer 3"},
    {"04 Internet Explorer 5"},
    {"05 Internet Explorer 6"},
    {"06 Internet Explorer 7"},
    {"03 Opera 5"},
    {"04 Opera 7"},
    {"06 Opera 9"},
    {"04 FireFox"},
    {"06 Mozilla"},
}};

// Every entry is "LL Name" with a level of 01..10 and a name; parts have a price.
template <std::size_t N>
constexpr bool WellFormed(const std::array<CatalogueEntry, N>& entries, bool priced) {
  for (const CatalogueEntry& e : entries) {
    // The size test runs before any index, and the digit tests run before Level(), so
    // short-circuiting keeps Level() from reading a short or non-digit string. A size of at least
    // 4 guarantees a non-empty name. For example, "1 DOS" fails because text[1] is a blank, "00 X"
    // fails because Level() is 0, and a priced entry with price 0 fails the last test.
    if (e.text.size() < 4 || e.text[0] < '0' || e.text[0] > '9' || e.text[1] < '0' ||
        e.text[1] > '9' || e.text[2] != ' ' || e.Level() < 1 || e.Level() > 10 ||
        (e.price > 0) != priced) {
      return false;
    }
  }
  return true;
}

// A malformed entry therefore stops the build, instead of showing a wrong level or an empty name
// at run time.
static_assert(WellFormed(kCpus, true) && WellFormed(kRam, true) && WellFormed(kHdds, true) &&
              WellFormed(kVideo, true) && WellFormed(kMonitors, true) && WellFormed(kCds, true));
static_assert(WellFormed(kSystems, false) && WellFormed(kOffice, false) &&
              WellFormed(kDevTools, false) && WellFormed(kAntiviruses, false) &&
              WellFormed(kBrowsers, false));

// Position in these arrays is the category's enum value, so their order, and the captions' order
// below, must follow HardwareCategory and SoftwareCategory. The spans view the static arrays
// without copying them.
constexpr std::array<std::span<const CatalogueEntry>, HardwareCategoryCount> kHardware{
    kCpus, kRam, kHdds, kVideo, kMonitors, kCds};
constexpr std::array<std::span<const CatalogueEntry>, SoftwareCategoryCount> kSoftware{
    kSystems, kOffice, kDevTools, kAntiviruses, kBrowsers};

constexpr std::array<std::string_view, HardwareCategoryCount> kHardwareCaptions{
    "Процессор", "ОЗУ", "Винчестер", "Графика", "Монитор", "CD/DVD"};
constexpr std::array<std::string_view, SoftwareCategoryCount> kSoftwareCaptions{
    "Система", "Офис", "Программир.", "Антивирус", "Web-браузер"};

}  // namespace

std::span<const CatalogueEntry> HardwareItems(HardwareCategory category) {
  return kHardware.at(static_cast<std::size_t>(category));
}

std::span<const CatalogueEntry> SoftwareItems(SoftwareCategory category) {
  return kSoftware.at(static_cast<std::size_t>(category));
}

std::string_view HardwareCategoryCaption(HardwareCategory category) {
  return kHardwareCaptions.at(static_cast<std::size_t>(category));
}

std::string_view SoftwareCategoryCaption(SoftwareCategory category) {
  return kSoftwareCaptions.at(static_cast<std::size_t>(category));
}

// For example, "03 Pentium" becomes row text "Pentium" with item data 3. Clear runs first, so rows
// from the previous category never remain, and Tag records which category filled the list.
void FillCategory(ItemList& lst, int category, std::span<const CatalogueEntry> items) {
  lst.Clear();
  lst.Tag = FormatNumber(category);
  for (const CatalogueEntry& item : items) {
    lst.AddItem(std::string(item.Name()), item.Level());
  }
}

}  // namespace ormbel
