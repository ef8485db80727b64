#pragma once

#include <cstdint>
#include <string>

namespace ormbel {

inline constexpr const char* NoItem = "нет";
inline constexpr const char* NoTariff = "нет (0)";
inline constexpr const char* UnemployedTitle = "Безработный";

// The player's whole situation. Created with every field zero or empty; the start values
// come from StartNewGame. Windows read and change the fields directly.
struct GameState {
  std::string PlayerName;
  std::string JobTitle;
  double Salary = 0;
  double Money = 0;
  std::uint8_t Experience = 0;
  std::int16_t Mood = 0;

  std::string CpuName;
  std::int16_t CpuLevel = 0;
  std::string RamName;
  std::int16_t RamLevel = 0;
  std::string HddName;
  std::int16_t HddLevel = 0;
  std::string VideoName;
  std::int16_t VideoLevel = 0;
  std::string MonitorName;
  std::int16_t MonitorLevel = 0;
  std::string CdName;
  std::int16_t CdLevel = 0;

  std::string ModemName;
  double ModemSpeed = 0;
  std::string NetCardName;

  std::string OsName;
  std::int16_t OsLevel = 0;
  std::string OfficeName;
  std::int16_t OfficeLevel = 0;
  std::string DevToolName;
  std::int16_t DevToolLevel = 0;
  std::string AntivirusName;
  double AntivirusDays = 0;
  std::int16_t AntivirusLevel = 0;
  std::string BrowserName;
  std::int16_t BrowserLevel = 0;

  std::string TariffName;
  std::int16_t ConnectionKind = 0;  // 0 dial-up, anything else a leased line
  double TariffPrice = 0;
  double TariffSpeed = 0;
  std::int16_t ConnectFee = 0;

  double ContractDays = 0;
  bool ContractActive = false;
  bool IsPaused = false;
};

// A name and level pair of GameState, as the shops and the random events see a slot.
struct ItemSlot {
  std::string& name;
  std::int16_t& level;

  void Fill(const std::string& newName, std::int16_t newLevel) {
    name = newName;
    level = newLevel;
  }
  void Empty() { Fill(NoItem, 0); }
  bool IsEmpty() const { return name == NoItem; }
};

// The start values of a new game; fields not named here keep their zero values.
void SetStartValues(GameState& state);

}  // namespace ormbel
