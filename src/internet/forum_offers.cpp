/*
 * Carries out the forum's three paid offers. Each public function runs its refusal checks in a
 * fixed order: a running contract, then money, then need. It then hands its price to PayAndWait,
 * and applies its effect only if PayAndWait reports a full wait. All three charge the money, add
 * the traffic once and wait in the same order.
 */
#include "internet/forum_offers.h"

#include <string>
#include <utility>

#include "core/number_format.h"
#include "core/timing.h"

namespace ormbel {
namespace {

// The start of every no-need refusal; the offer appends the figure that makes buying pointless.
constexpr const char* NoNeed = "У Вас нет необходимости заключать этот контракт: ";

void Refuse(Game& game, const std::string& text) {
  game.ShowMessage(text, ButtonsClose, "Сообщение");
}

// The shape the three offers share after their checks: the price and the page's traffic
// are gone before the wait, whatever it brings. True when the wait ran full.
bool PayAndWait(Game& game, double price, AddTrafficFn addTraffic) {
  // The money is taken before the wait, so a cancelled wait leaves it spent. The checks before
  // each call keep Money at or above the price.
  game.state.Money -= price;
  if (addTraffic) {
    addTraffic(OfferMegabytes);
  }
  // Kind 0 is dial-up, as in BaseDownloadLink::WaitMs; any other kind gets the leased-line wait.
  const int waitMs = game.state.ConnectionKind == 0 ? timing::OfferDialUpMs : timing::OfferLeasedMs;
  return game.ShowWait("Подождите, пожалуйста...", waitMs, "Подождите...");
}

}  // namespace

void SignContract(Game& game, MainWindow& mainWindow, AddTrafficFn addTraffic) {
  if (game.state.ContractActive) {
    Refuse(game, "Контракт уже заключен!");
    return;
  }
  if (game.state.Money < ContractPrice) {
    Refuse(game, "Не хватает денег!");
    return;
  }
  if (!PayAndWait(game, ContractPrice, std::move(addTraffic))) {
    return;
  }
  mainWindow.StartContract();
  game.RefreshStatus();
}

void BuyExperience(Game& game, AddTrafficFn addTraffic) {
  GameState& state = game.state;
  // While any contract runs, the experience and job offers refuse with this text, not
  // SignContract's.
  if (state.ContractActive) {
    Refuse(game, "Невозможно заключить одновременно два контракта!");
    return;
  }
  if (state.Money < ExperiencePrice) {
    Refuse(game, "Не хватает денег!");
    return;
  }
  if (state.Experience >= BoughtExperience) {
    // int{} hands the uint8_t level to FormatNumber as an int.
    Refuse(game, std::string(NoNeed) + "ваш опыт - " + FormatNumber(int{state.Experience}) + "!");
    return;
  }
  if (!PayAndWait(game, ExperiencePrice, std::move(addTraffic))) {
    return;
  }
  state.Experience = BoughtExperience;
  game.RefreshStatus();
}

void BuyJob(Game& game, AddTrafficFn addTraffic) {
  GameState& state = game.state;
  if (state.ContractActive) {
    Refuse(game, "Невозможно заключить одновременно два контракта!");
    return;
  }
  if (state.Money < JobPrice) {
    Refuse(game, "Не хватает денег!");
    return;
  }
  if (state.Salary >= BoughtSalary) {
    Refuse(game, std::string(NoNeed) + "Ваша зарплата - " + FormatNumber(state.Salary) + "!");
    return;
  }
  if (!PayAndWait(game, JobPrice, std::move(addTraffic))) {
    return;
  }
  // The title and the salary change together, as every writer of them does.
  state.Salary = BoughtSalary;
  state.JobTitle = BoughtJobTitle;
  game.RefreshStatus();
}

}  // namespace ormbel
