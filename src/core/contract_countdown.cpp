#include "core/contract_countdown.h"

#include "core/number_format.h"

namespace ormbel {

void ContractCountdown::SetCaption(double daysLeft) {
  caption_ = "ЛД: ост. " + FormatNumber(daysLeft) + " дней";
}

void ContractCountdown::Changed() {
  if (changed_) {
    changed_();
  }
}

void ContractCountdown::Start() {
  timer_.Start();
  visible_ = true;
  SetCaption(LabelStart);
  game_.state.ContractActive = true;
  game_.state.ContractDays = 0;
  Changed();
}

void ContractCountdown::Advance() {
  GameState& s = game_.state;
  // The timer keeps running while the payout message is open; a tick that falls due
  // then belongs to no contract and must not start counting again.
  if (!s.ContractActive) {
    return;
  }
  SetCaption(LabelStart - s.ContractDays);
  s.ContractDays += 1;
  Changed();
  if (s.ContractDays != PayoutTick) {
    return;
  }
  s.ContractActive = false;
  s.Money += Payout;
  s.ContractDays = 0;
  game_.ShowMessage("Вы получили по контракту 2500 тугриков.", ButtonsClose, "Сообщение");
  timer_.Stop();
  visible_ = false;
  Changed();
  game_.RefreshStatus();
}

}  // namespace ormbel
