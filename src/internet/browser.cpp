/*
 * Keeps the state behind one browser visit: two platform timers charge each online hour on dial-up
 * and roll random cuts, while commands from the window open sites, go offline or add traffic.
 * Every entry point returns at once when closed_ is set, and each way of closing stops both timers
 * first, so no tick acts on a finished visit. The window reads the shown text from the string
 * fields after each Changed() call. Money leaves GameState either by the hour or per megabyte
 * through TrafficCharge.
 */
#include "internet/browser.h"

#include <algorithm>
#include <array>

#include "core/number_format.h"
#include "core/timing.h"
#include "internet/sites.h"

namespace ormbel {

namespace {

// A cut happens only when the draw from RandomInt(100) equals one of these four values.
constexpr std::array<int, 4> CutDraws = {49, 23, 97, 64};
// Each page opened adds this many megabytes to the meter; OpenSite counts them but charges nothing
// for them.
constexpr std::int16_t PageMegabytes = 2;

}  // namespace

// Example: a leased line at TariffPrice 5 and 3 megabytes gives 15; the same 3 megabytes on
// dial-up give 3.
double TrafficCharge(const GameState& state, std::int16_t megabytes) {
  const double pricePerMegabyte =
      state.ConnectionKind == 0 ? DialUpTugriksPerMegabyte : state.TariffPrice;
  return pricePerMegabyte * megabytes;
}

Browser::Browser(Session& session)
    : game_(session.game),
      mainWindow_(session.mainWindow),
      meters_(session.meters),
      caption_(session.game.state.BrowserName),
      tmrModem_(game_.platform().CreateTimer(timing::BrowserHourIntervalMs,
                                             [this] { ChargeOnlineHour(); })),
      tmrDisconect_(game_.platform().CreateTimer(timing::BrowserDisconnectIntervalMs,
                                                 [this] { RollDisconnect(); })),
      registration_(mainWindow_.RegisterBrowserTimers(*tmrModem_, *tmrDisconect_)) {
  // The addresses are sorted for the chooser, so a row index is not a page number; OpenSite maps
  // back through PageOfSite.
  for (int page = 0; page < PageCount; ++page) {
    sites_.emplace_back(SiteAddress(page));
  }
  std::sort(sites_.begin(), sites_.end());
}

void Browser::StartBrowserTimers() {
  if (closed_) {
    return;
  }
  tmrModem_->SetInterval(mainWindow_.ClockTimer().Interval());
  if (DialUp()) {
    tmrModem_->Start();
  }
  tmrDisconect_->Start();
}

void Browser::Command(int labelIndex) {
  if (labelIndex == OpenSiteLabel) {
    OpenSite();
  } else if (labelIndex == GoOfflineLabel) {
    GoOffline();
  }
}

void Browser::ChooseSite(int index) {
  // Any index outside the list, such as 8 with eight sites, becomes -1, and OpenSite then does
  // nothing.
  chosenSite_ = index >= 0 && index < static_cast<int>(sites_.size()) ? index : -1;
  Changed();
}

void Browser::OpenSite() {
  if (closed_ || chosenSite_ < 0) {
    return;
  }
  const int page = PageOfSite(sites_[static_cast<std::size_t>(chosenSite_)]);
  // The old page is cleared before the wait, so the window shows no page while the new one loads.
  shownPage_ = -1;
  Changed();
  const bool loaded =
      game_.ShowWait("Идет загрузка страницы...",
                     DialUp() ? timing::PageLoadDialUpMs : timing::PageLoadLeasedMs, caption_);
  // A cut or the money running out may have closed the window during the wait.
  if (!loaded || closed_) {
    return;
  }
  shownPage_ = page;
  meters_.OnlineMegabytes += PageMegabytes;
  label8_ = "Закачано мегобайт: " + FormatNumber(meters_.OnlineMegabytes);
  Changed();
}

void Browser::GoOffline() {
  if (closed_) {
    return;
  }
  StopTimers();
  // closed_ is set before onClose_ runs, so Changed() stays silent from here on.
  closed_ = true;
  if (onClose_) {
    onClose_();
  }
}

void Browser::AddTraffic(std::int16_t megabytes) {
  if (closed_) {
    return;
  }
  meters_.OnlineMegabytes += megabytes;
  const double charge = TrafficCharge(game_.state, megabytes);
  game_.state.Money -= charge;
  // Money of exactly zero also ends the visit.
  if (game_.state.Money <= 0) {
    Disconnect("У Вас закончились деньги!", "Дисконект");
    return;
  }
  ShowMoney(moneyShown_ + charge);
  label8_ = "Закачано мегобайт: " + FormatNumber(meters_.OnlineMegabytes);
  Changed();
}

void Browser::ChargeOnlineHour() {
  if (closed_) {
    return;
  }
  GameState& state = game_.state;
  meters_.OnlineHours += 1;
  label3_ = "Потрачено часов: " + FormatNumber(meters_.OnlineHours);
  meters_.OnlineMoneySpent += state.TariffPrice;
  state.Money -= state.TariffPrice;
  // The new hour count is announced before the money test, while closed_ is still false, so it is
  // shown even when the notice follows.
  Changed();
  if (state.Money <= 0) {
    Disconnect("У Вас закончились деньги!", "Дисконект");
    return;
  }
  ShowMoney(meters_.OnlineMoneySpent);
  Changed();
  game_.RefreshStatus();
}

void Browser::RollDisconnect() {
  if (closed_) {
    return;
  }
  const int r = game_.RandomInt(100);
  if (std::find(CutDraws.begin(), CutDraws.end(), r) != CutDraws.end()) {
    Disconnect("Дисконект!", "Ошибка связи");
  }
}

void Browser::StopDisconnectTimer() {
  StopTimers();
  closed_ = true;
}

void Browser::StopTimers() {
  tmrDisconect_->Stop();
  tmrModem_->Stop();
}

void Browser::Disconnect(const std::string& text, const std::string& caption) {
  StopTimers();
  closed_ = true;
  game_.ShowMessage(text, ButtonsClose, caption);
  if (onClose_) {
    onClose_();
  }
}

void Browser::ShowMoney(double value) {
  moneyShown_ = value;
  lblMoney_ = FormatNumber(value);
}

void Browser::Changed() {
  if (changed_ && !closed_) {
    changed_();
  }
}

}  // namespace ormbel
