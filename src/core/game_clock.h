#pragma once

#include <string>

#include "core/game.h"

namespace ormbel {

// The game clock: one tick is one game hour, and every midnight settles the day. The hour
// lives only in the caption of lblTime.
class GameClock {
 public:
  static constexpr double UnemploymentCost = 25;

  explicit GameClock(Game& game) : game_(game) {}

  const std::string& Caption() const { return caption_; }

  // One game hour; at midnight the day is settled before the caption shows "00 : 00", so
  // a game lost at midnight still shows 23 o'clock behind its end message.
  void AdvanceClock();

  // What a midnight adds to Money for a salary: the whole quarter of the salary (rounded
  // half to even) times three.
  static double DailyPay(double salary);

 private:
  void SettleDay();

  Game& game_;
  std::string caption_ = "00 : 00";
};

}  // namespace ormbel
