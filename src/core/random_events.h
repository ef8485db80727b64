#pragma once

#include "core/game.h"

namespace ormbel {

// The draw of every tmrZZZ tick: a breakdown of an installed part or program, or a
// virus, with their messages.
class RandomEvents {
 public:
  static constexpr int EventRange = 500;
  static constexpr int VirusDamageMax = 100;
  static constexpr double FreshBasesLimit = 5;

  explicit RandomEvents(Game& game) : game_(game) {}

  // One tick. A tick that falls due while an earlier one still waits at one of its
  // messages is skipped, so breakdown and virus messages never pile up.
  void RollRandomEvents();

 private:
  enum class VirusOutcome { NoAntivirus, Removed, OldBases, Declined };

  // Returns whether the state changed.
  bool BreakDown(int drawn);
  bool VirusAttack();
  void TakeVirusDamage();

  Game& game_;
  bool rolling_ = false;
};

}  // namespace ormbel
