/*
 * Builds the texts of the main window's status panels from GameState: each panel is a list of
 * lines joined with CR LF, slot lines show a name with its level in brackets, and every number
 * goes through FormatNumber. Mood gets a word from a fixed table and a colour by threshold.
 */
#include "core/status.h"

#include <array>
#include <initializer_list>

#include "core/number_format.h"

namespace ormbel {

namespace {

constexpr const char* LineBreak = "\r\n";

std::string JoinLines(std::initializer_list<std::string> lines) {
  std::string text;
  bool first = true;
  for (const std::string& line : lines) {
    // The separator goes only between lines, so an empty string in the list makes a blank line and
    // no break trails the text.
    if (!first) {
      text += LineBreak;
    }
    first = false;
    text += line;
  }
  return text;
}

std::string SlotLine(const std::string& label, const std::string& name, int level) {
  // Label "ОЗУ", name "X" and level 512 give three blanks, then "ОЗУ: X (512)".
  return "   " + label + ": " + name + " (" + FormatNumber(level) + ")";
}

// Indexed by mood from 0 to MoodCap, so the table holds MoodCap + 1 = 14 words.
constexpr std::array<const char*, MoodCap + 1> MoodNames = {
    "Готов повеситься", "Ужжжжасное", "Ужасное",           "Очень плохое",     "Плохое",
    "Так себе",         "Нормальное", "Очень даже ничего", "Довольно хорошее", "Хорошее",
    "Классное",         "Отличное",   "Превосходное",      "Ваще круто"};

}  // namespace

std::string PersonPanelText(const GameState& s) {
  return JoinLines({"Имя: " + s.PlayerName, "", "Денег: " + FormatNumber(s.Money),
                    "Работа:", "   " + s.JobTitle, "   Зарплата: " + FormatNumber(s.Salary),
                    "   Статус: " + FormatNumber(int{s.Experience})});
}

std::string HardwarePanelText(const GameState& s) {
  return JoinLines({"Железо:", SlotLine("Процессор", s.CpuName, s.CpuLevel),
                    SlotLine("ОЗУ", s.RamName, s.RamLevel),
                    SlotLine("Винчестер", s.HddName, s.HddLevel),
                    SlotLine("Графика", s.VideoName, s.VideoLevel),
                    SlotLine("Монитор", s.MonitorName, s.MonitorLevel),
                    SlotLine("CD/DVD", s.CdName, s.CdLevel)});
}

std::string SoftwarePanelText(const GameState& s) {
  return JoinLines({"Программы:", SlotLine("ОС", s.OsName, s.OsLevel),
                    SlotLine("Офис", s.OfficeName, s.OfficeLevel),
                    SlotLine("Программир.", s.DevToolName, s.DevToolLevel),
                    SlotLine("Антивирус", s.AntivirusName, s.AntivirusLevel) + " - " +
                        FormatNumber(s.AntivirusDays) + " дней",
                    SlotLine("Web-браузер", s.BrowserName, s.BrowserLevel)});
}

std::string InternetPanelText(const GameState& s) {
  // A dial-up price is per hour with a blank before the unit; a leased line's price
  // touches its unit.
  const char* unit = s.ConnectionKind == 0 ? " т./час, " : "т./МБ, ";
  return JoinLines({"Интернет: " + s.TariffName,
                    "   Тариф: " + FormatNumber(s.TariffPrice) + unit + "подкл. " +
                        FormatNumber(int{s.ConnectFee}) + " т.",
                    "", "Модем: " + s.ModemName + " (" + FormatNumber(s.ModemSpeed) + ")",
                    "Сетевая карта: " + s.NetCardName});
}

std::string MoodName(int mood) {
  if (mood < 0) {
    return "";
  }
  // Moods above the cap clamp to the last word, so 20 reads the same as 13.
  return MoodNames[mood > MoodCap ? MoodCap : mood];
}

MoodColour MoodColourOf(int mood) {
  // Mood 4 is red, 5 to 7 yellow, and 8 or more green.
  if (mood < 5) {
    return MoodColour::Red;
  }
  return mood <= 7 ? MoodColour::Yellow : MoodColour::Green;
}

}  // namespace ormbel
