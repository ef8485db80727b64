/*
 * Maps each hardware and software category to the pair of GameState name and level fields it
 * fills, so that every caller shares one mapping; WipeAllSoftware walks every software category
 * through that same mapping.
 */
#include "core/slots.h"

namespace ormbel {

ItemSlot HardwareSlot(GameState& state, HardwareCategory category) {
  switch (category) {
    case HardwareCategory::Cpu:
      return {state.CpuName, state.CpuLevel};
    case HardwareCategory::Ram:
      return {state.RamName, state.RamLevel};
    case HardwareCategory::Hdd:
      return {state.HddName, state.HddLevel};
    case HardwareCategory::Video:
      return {state.VideoName, state.VideoLevel};
    case HardwareCategory::Monitor:
      return {state.MonitorName, state.MonitorLevel};
    case HardwareCategory::Cd:
      // The last category leaves the switch and is returned after it, so a value outside the enum
      // also gets the Cd fields.
      break;
  }
  return {state.CdName, state.CdLevel};
}

ItemSlot SoftwareSlot(GameState& state, SoftwareCategory category) {
  switch (category) {
    case SoftwareCategory::Os:
      return {state.OsName, state.OsLevel};
    case SoftwareCategory::Office:
      return {state.OfficeName, state.OfficeLevel};
    case SoftwareCategory::DevTool:
      return {state.DevToolName, state.DevToolLevel};
    case SoftwareCategory::Antivirus:
      return {state.AntivirusName, state.AntivirusLevel};
    case SoftwareCategory::Browser:
      break;
  }
  return {state.BrowserName, state.BrowserLevel};
}

void WipeAllSoftware(GameState& state) {
  // The loop relies on the software enum's values running from 0 to SoftwareCategoryCount - 1.
  for (int k = 0; k < SoftwareCategoryCount; ++k) {
    SoftwareSlot(state, static_cast<SoftwareCategory>(k)).Empty();
  }
}

}  // namespace ormbel
