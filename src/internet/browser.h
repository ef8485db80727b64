#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/platform.h"
#include "core/session.h"

namespace ormbel {

// On dial-up the hour is what the provider bills; traffic adds only this small fee per
// megabyte, so that a download still costs something without doubling the hourly price.
inline constexpr double DialUpTugriksPerMegabyte = 1;

// What AddTraffic takes from Money for the megabytes passed: the tariff's price per
// megabyte on a leased line, the small dial-up fee per megabyte otherwise.
double TrafficCharge(const GameState& state, std::int16_t megabytes);

// The rules of the browser window (frmBrowser): the site chooser, the page shown, the
// three meters with their labels, the hourly dial-up charge and the random cut.
class Browser {
 public:
  // Label indexes of lblMenu.
  static constexpr int OpenSiteLabel = 0;
  static constexpr int GoOfflineLabel = 7;

  // A browser window is built afresh for every visit; its caption is the installed
  // browser's name at that moment.
  explicit Browser(Session& session);
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  // Every opening: the hourly charge takes the clock's interval and runs on dial-up only;
  // the cut is rolled every second on both kinds.
  void StartBrowserTimers();

  // The release of lblMenu(i), whatever the button: 0 opens the chosen site, 7 goes offline.
  void Command(int labelIndex);
  // The player chose row index of the site list (-1: none).
  void ChooseSite(int index);
  void OpenSite();
  void GoOffline();
  // Counts and charges the traffic of a download or an offer. When the money runs out the
  // browser closes; its callers go on, touching nothing of the window.
  void AddTraffic(std::int16_t megabytes);
  // The ticks of tmrModem and tmrDisconect.
  void ChargeOnlineHour();
  void RollDisconnect();
  // The window is closing, for whatever reason: neither timer fires again.
  void StopDisconnectTimer();

  // The window closes itself through this.
  void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }
  // Called whenever something shown changed, also from a timer or in the middle of a
  // command, so the window can redraw while a dialog is open over it.
  void SetChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }

  const std::string& Caption() const { return caption_; }
  // The site addresses in the order the chooser shows them, sorted.
  const std::vector<std::string>& Sites() const { return sites_; }
  int ChosenSite() const { return chosenSite_; }
  // The page shown, -1 for none.
  int ShownPage() const { return shownPage_; }
  const std::string& Label3Caption() const { return label3_; }
  const std::string& Label8Caption() const { return label8_; }
  const std::string& MoneyCaption() const { return lblMoney_; }
  bool IsClosed() const { return closed_; }

  Timer& tmrModem() { return *tmrModem_; }
  Timer& tmrDisconect() { return *tmrDisconect_; }

 private:
  bool DialUp() const { return game_.state.ConnectionKind == 0; }
  void StopTimers();
  // Ends the visit with a notice: the timers stop before it is shown, so no second cut or
  // charge can come under it, and the window closes once it is answered.
  void Disconnect(const std::string& text, const std::string& caption);
  void ShowMoney(double value);
  void Changed();

  Game& game_;
  MainWindow& mainWindow_;
  OnlineMeters& meters_;
  std::string caption_;
  std::vector<std::string> sites_;
  int chosenSite_ = -1;
  int shownPage_ = -1;
  std::string label3_ = "Потрачено часов: 0";
  std::string label8_ = "Закачано мегобайт: 0";
  std::string lblMoney_ = "0";
  double moneyShown_ = 0;  // the number lblMoney shows
  bool closed_ = false;
  std::function<void()> onClose_;
  std::function<void()> changed_;

  std::unique_ptr<Timer> tmrModem_;
  std::unique_ptr<Timer> tmrDisconect_;
  // Declared after the timers so that it is released before they go.
  BrowserTimersRegistration registration_;
};

}  // namespace ormbel
