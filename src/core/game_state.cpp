/*
 * Gives a GameState the values of a new game: the player's name and title, starting money and
 * mood, and every named slot marked empty with NoItem.
 */
#include "core/game_state.h"

namespace ormbel {

void SetStartValues(GameState& state) {
  state.PlayerName = "Бета-тестер";
  state.JobTitle = UnemployedTitle;
  state.Experience = 0;
  state.Money = 400;
  state.Mood = 10;
  for (std::string* name :
       {&state.CdName, &state.CpuName, &state.VideoName, &state.HddName, &state.MonitorName,
        &state.RamName, &state.NetCardName, &state.ModemName, &state.AntivirusName,
        &state.BrowserName, &state.OfficeName, &state.DevToolName, &state.OsName}) {
    *name = NoItem;
  }
  state.AntivirusLevel = 0;
  state.BrowserLevel = 0;
  state.OfficeLevel = 0;
  state.DevToolLevel = 0;
  state.OsLevel = 0;
  // NoTariff is a different text from NoItem, so an empty tariff has to be compared against
  // NoTariff.
  state.TariffName = NoTariff;
}

}  // namespace ormbel
