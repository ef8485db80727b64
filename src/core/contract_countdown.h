#pragma once

#include <functional>
#include <string>

#include "core/game.h"
#include "core/platform.h"

namespace ormbel {

// The easy-money contract's countdown on the main window: the label Label6 and the
// ticks of the contract timer tmr_1, which it does not own.
class ContractCountdown {
 public:
  static constexpr double Payout = 2500;
  static constexpr double PayoutTick = 31;
  static constexpr double LabelStart = 30;

  // changed runs whenever the label's caption or visibility changed, before any message.
  ContractCountdown(Game& game, Timer& tmr_1, std::function<void()> changed)
      : game_(game), timer_(tmr_1), changed_(std::move(changed)) {}

  const std::string& Caption() const { return caption_; }
  bool Visible() const { return visible_; }

  // The contract has been signed: the count starts from nought and the label shows 30.
  void Start();

  // One tick of tmr_1; the 31st pays out, stops the timer and hides the label.
  void Advance();

 private:
  void SetCaption(double daysLeft);
  void Changed();

  Game& game_;
  Timer& timer_;
  std::function<void()> changed_;
  std::string caption_ = "ЛД: ост. 0 дней";
  bool visible_ = false;
};

}  // namespace ormbel
