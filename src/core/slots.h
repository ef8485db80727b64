#pragma once

#include "core/game_state.h"

namespace ormbel {

// The player holds one part per hardware category. The number of a category is also the
// index of its label in the hardware shop and the text the shop keeps in lst.Tag.
enum class HardwareCategory { Cpu = 0, Ram = 1, Hdd = 2, Video = 3, Monitor = 4, Cd = 5 };
inline constexpr int HardwareCategoryCount = 6;

// The same for software. Os is the system; the other four are applications.
enum class SoftwareCategory { Os = 0, Office = 1, DevTool = 2, Antivirus = 3, Browser = 4 };
inline constexpr int SoftwareCategoryCount = 5;

// The GameState fields a category fills: the one mapping every window uses.
ItemSlot HardwareSlot(GameState& state, HardwareCategory category);
ItemSlot SoftwareSlot(GameState& state, SoftwareCategory category);

// Empties all five software slots, as a fallen or reinstalled system does; the age of the
// antivirus bases stays.
void WipeAllSoftware(GameState& state);

}  // namespace ormbel
