#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/item_list.h"
#include "core/slots.h"

namespace ormbel {

// One item of the price list as it is stored: the level as two digits, a blank, then the
// display name character for character ("01 3x86", "03 C " with its trailing blank).
// Hardware carries its price in tugriks beside it; software costs nothing.
struct CatalogueEntry {
  std::string_view text;
  std::int16_t price = 0;

  // Characters 1-2: the technology level of a part, the required level of a program.
  constexpr std::int16_t Level() const {
    return static_cast<std::int16_t>((text[0] - '0') * 10 + (text[1] - '0'));
  }
  // Characters 4 to the end: what the list shows and what a slot stores.
  constexpr std::string_view Name() const { return text.substr(3); }
};

// The items of one category in stored order, which is the order the shops show them in.
std::span<const CatalogueEntry> HardwareItems(HardwareCategory category);
std::span<const CatalogueEntry> SoftwareItems(SoftwareCategory category);

// The captions of the category labels ("Процессор", "Система", ...).
std::string_view HardwareCategoryCaption(HardwareCategory category);
std::string_view SoftwareCategoryCaption(SoftwareCategory category);

// Replaces the list's rows with one category's items in stored order (the display name as
// text, the level as item data) and keeps the category number in Tag. Selecting row 0
// afterwards, with its row display, is the shop's own step.
void FillCategory(ItemList& lst, int category, std::span<const CatalogueEntry> items);

}  // namespace ormbel
