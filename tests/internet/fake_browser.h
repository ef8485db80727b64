#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/game.h"
#include "internet/downloads.h"

namespace ormbel::testing {

// Stands in for the open browser of the downloads and offers: it records every AddTraffic
// and may charge for it. When the money runs out it shows its notice and closes, and
// closing destroys it, so a caller that touched it afterwards would be caught by the
// sanitizer build. What it recorded lives with the test, not with it.
class FakeBrowser {
 public:
  struct Log {
    std::vector<int> traffic;         // the megabytes of each call
    std::vector<double> moneyBefore;  // Money as each call found it
    bool closed = false;
  };

  // Opens a browser owned by owner; chargePerMegabyte 0 takes no money.
  static void Open(std::unique_ptr<FakeBrowser>& owner, Game& game, Log& log,
                   double chargePerMegabyte = 0) {
    owner.reset(new FakeBrowser(owner, game, log, chargePerMegabyte));
  }

  // What the browser hands to a link's handler. It is a member, so it dies with the window.
  const AddTrafficFn& AddTrafficCallback() const { return addTraffic_; }

  // A random cut: its notice, then the window closes.
  void Disconnect() {
    game_.ShowMessage("Дисконект!", ButtonsClose, "Ошибка связи");
    Close();
  }

 private:
  FakeBrowser(std::unique_ptr<FakeBrowser>& owner, Game& game, Log& log, double charge)
      : owner_(owner), game_(game), log_(log), charge_(charge) {}

  void AddTraffic(std::int16_t megabytes) {
    log_.traffic.push_back(megabytes);
    log_.moneyBefore.push_back(game_.state.Money);
    game_.state.Money -= charge_ * megabytes;
    if (game_.state.Money <= 0) {
      game_.ShowMessage("У Вас закончились деньги!", ButtonsClose, "Дисконект");
      Close();
    }
  }

  // Destroys this object: nothing of it may be touched afterwards.
  void Close() {
    log_.closed = true;
    owner_.reset();
  }

  std::unique_ptr<FakeBrowser>& owner_;
  Game& game_;
  Log& log_;
  double charge_;
  AddTrafficFn addTraffic_ = [this](std::int16_t megabytes) { AddTraffic(megabytes); };
};

}  // namespace ormbel::testing
