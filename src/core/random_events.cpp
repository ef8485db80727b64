/*
 * Rolls one random event per tick. A number from 1 to EventRange is drawn. A breakdown whose
 * number matches and whose slot is filled shows its message, empties that slot (or all software
 * when the system falls) and lowers the mood by one. A drawn virus number asks whether to fight
 * the virus, and only an installed antivirus with fresh bases spares the player a random loss of
 * money. The status is refreshed only when some state changed, and a flag held for the whole tick
 * makes a tick arriving during one of these modal messages return at once.
 */
#include "core/random_events.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "core/number_format.h"
#include "core/slots.h"

namespace ormbel {

namespace {

struct Breakdown {
  int drawn;
  // The slot that breaks; it must be filled for the breakdown to happen.
  std::variant<HardwareCategory, SoftwareCategory> slot;
  const char* message;
  bool wholeSystem;
};

constexpr std::array<Breakdown, 6> Breakdowns = {{
    {19, HardwareCategory::Cpu, "У Вас проц накрылся :(", false},
    {436, HardwareCategory::Hdd, "У Вас посыпался винт. Пришлось выбросить. :(", false},
    {143, SoftwareCategory::Office, "Че-то офис не запускается. Ошибки опять...", false},
    {11, HardwareCategory::Cd,
     "У Вас диск в сидюке взорвался. После раскупоривания последнего выяснилось, что сидюк "
     "окончательно накрылся. :(",
     false},
    {5, SoftwareCategory::Antivirus,
     "После длительной работы Ваш антивирус окончательно накрылся. Придется "
     "переустанавливать...",
     false},
    {99, SoftwareCategory::Os,
     "Система окончательно упала. Не надо было всякую муру устанавливать.", true},
}};

constexpr int VirusDraws[] = {51, 333};

// Each breakdown names either a hardware or a software category; the visit calls the slot accessor
// that matches the variant's alternative.
ItemSlot SlotOf(GameState& state, const Breakdown& breakdown) {
  return std::visit(
      [&state](auto category) {
        if constexpr (std::is_same_v<decltype(category), HardwareCategory>) {
          return HardwareSlot(state, category);
        } else {
          return SoftwareSlot(state, category);
        }
      },
      breakdown.slot);
}

// Marks a tick as running for as long as it lives, also when the game ends under it.
class RollingMark {
 public:
  // The flag is set on construction and cleared when the tick's scope is left, by return or by
  // exception.
  explicit RollingMark(bool& mark) : mark_(mark) { mark_ = true; }
  ~RollingMark() { mark_ = false; }
  RollingMark(const RollingMark&) = delete;
  RollingMark& operator=(const RollingMark&) = delete;

 private:
  bool& mark_;
};

}  // namespace

void RandomEvents::RollRandomEvents() {
  if (rolling_) {
    return;
  }
  RollingMark mark(rolling_);

  const int drawn = game_.RandomInt(EventRange);
  bool changed = BreakDown(drawn);
  for (int virus : VirusDraws) {
    if (drawn == virus) {
      // VirusAttack is called before the OR, so a change already recorded by a breakdown cannot
      // short-circuit the attack away.
      changed = VirusAttack() || changed;
    }
  }
  if (changed) {
    game_.RefreshStatus();
  }
}

bool RandomEvents::BreakDown(int drawn) {
  GameState& s = game_.state;
  for (const Breakdown& b : Breakdowns) {
    if (b.drawn != drawn || SlotOf(s, b).IsEmpty()) {
      continue;
    }
    game_.ShowMessage(b.message, ButtonsClose, "Вот блин...");
    if (b.wholeSystem) {
      WipeAllSoftware(s);
    } else {
      SlotOf(s, b).Empty();
    }
    // Mood is a 16-bit field: the subtraction is done in int and narrowed back.
    s.Mood = static_cast<std::int16_t>(s.Mood - 1);
    return true;
  }
  return false;
}

bool RandomEvents::VirusAttack() {
  const GameState& s = game_.state;
  const int answer =
      game_.ShowMessage("Онаружен вирус! Попытаться обезвредить?", ButtonsYesNo, "Вот блин...");
  VirusOutcome outcome = VirusOutcome::Declined;
  // Answer 0 is the first label, the yes of ButtonsYesNo; any other answer leaves the outcome
  // Declined.
  if (answer == 0) {
    if (s.AntivirusName == NoItem) {
      outcome = VirusOutcome::NoAntivirus;
    } else if (s.AntivirusDays < FreshBasesLimit) {
      outcome = VirusOutcome::Removed;
    } else {
      outcome = VirusOutcome::OldBases;
    }
  }

  switch (outcome) {
    case VirusOutcome::NoAntivirus:
      game_.ShowMessage("Дык не у Вас антивируса!", ButtonsClose, "Пальцами обезвреживать будем?");
      break;
    case VirusOutcome::Removed:
      game_.ShowMessage("Вирус успешно обезврежен!", ButtonsClose, "Сообщение");
      // A removed virus costs nothing and changes no state, so no refresh is asked for.
      return false;
    case VirusOutcome::OldBases:
      game_.ShowMessage("Слишком старые базы! Не работает!", ButtonsClose, "Обновите базы!");
      break;
    case VirusOutcome::Declined:
      break;
  }
  // Every outcome but Removed, declining included, ends here with the loss of money.
  TakeVirusDamage();
  return true;
}

void RandomEvents::TakeVirusDamage() {
  // A draw of 37 takes 37 from Money, which may go below zero, and reports the sum.
  const int damage = game_.RandomInt(VirusDamageMax);
  game_.state.Money -= damage;
  game_.ShowMessage("Вирус снял себе со счета " + FormatNumber(damage) + " тугров!", ButtonsClose,
                    "Сообщение");
}

}  // namespace ormbel
