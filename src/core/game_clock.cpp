#include "core/game_clock.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/number_format.h"

namespace ormbel {

double GameClock::DailyPay(double salary) {
  // nearbyint rounds in the default mode, to nearest with halves to even (2.5 -> 2).
  const double whole = std::nearbyint(salary);
  if (!(std::fabs(whole) <= std::numeric_limits<std::int32_t>::max())) {
    return 0;  // a salary beyond a 32-bit whole number pays nothing rather than garbage
  }
  const auto quarter = static_cast<std::int32_t>(whole) / 4;  // cuts towards zero
  return static_cast<double>(quarter) * 3;
}

void GameClock::AdvanceClock() {
  int hour = static_cast<int>(ParseNumber(caption_.substr(0, 2))) + 1;
  if (hour == 24) {
    hour = 0;
    SettleDay();
  }
  caption_ = (hour < 10 ? "0" : "") + FormatNumber(hour) + " : 00";
}

void GameClock::SettleDay() {
  GameState& s = game_.state;
  s.Money += DailyPay(s.Salary);
  if (s.Salary == 0) {
    s.Money -= UnemploymentCost;
  }
  if (s.AntivirusName != NoItem) {
    s.AntivirusDays += 1;
  }
  game_.RefreshStatus();
}

}  // namespace ormbel
