#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/game_state.h"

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

// The number of a hardware category is also the index of its label in the hardware shop
// and the text the shop keeps in lst.Tag while the category is shown.
enum class HardwareCategory { Cpu = 0, Ram = 1, Hdd = 2, Video = 3, Monitor = 4, Cd = 5 };
inline constexpr int HardwareCategoryCount = 6;

// The same for the software installer. Os is the system; the other four are applications.
enum class SoftwareCategory { Os = 0, Office = 1, DevTool = 2, Antivirus = 3, Browser = 4 };
inline constexpr int SoftwareCategoryCount = 5;

// The items of one category in stored order, which is the order the shops show them in.
std::span<const CatalogueEntry> HardwareItems(HardwareCategory category);
std::span<const CatalogueEntry> SoftwareItems(SoftwareCategory category);

// The captions of the category labels ("Процессор", "Система", ...).
std::string_view HardwareCategoryCaption(HardwareCategory category);
std::string_view SoftwareCategoryCaption(SoftwareCategory category);

// The GameState slot a category fills; the one mapping both shops use.
ItemSlot HardwareSlot(GameState& state, HardwareCategory category);
ItemSlot SoftwareSlot(GameState& state, SoftwareCategory category);

}  // namespace ormbel
