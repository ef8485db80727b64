/*
 * Runs the main window's rules without any widget. It owns the clock, random-event and contract
 * timers, which it creates through the platform. It handles presses and releases of the menu
 * labels, pause, the popup commands and exit, and asks the window to repaint through changed_.
 * Child windows, the popup menu and About are opened through callbacks the app sets, and each is
 * skipped while unset. A browser lends its two timers through RegisterBrowserTimers and gets back
 * a registration whose destruction returns them.
 */
#include "core/main_window.h"

#include <utility>

#include "core/timing.h"

namespace ormbel {

// contract_ takes a reference to tmr_1_, so the contract timer must already exist when contract_
// is built.
MainWindow::MainWindow(Game& game)
    : game_(game),
      tmrTime_(game.platform().CreateTimer(timing::ClockIntervalMs, [this] { AdvanceClock(); })),
      tmrZZZ_(game.platform().CreateTimer(timing::RandomEventsIntervalMs,
                                          [this] { RollRandomEvents(); })),
      tmr_1_(
          game.platform().CreateTimer(timing::ContractIntervalMs, [this] { AdvanceContract(); })),
      clock_(game),
      events_(game),
      contract_(game, *tmr_1_, [this] { Changed(); }) {}

void MainWindow::Start() {
  tmrTime_->Start();
  // The contract timer is not started here; only the clock and the random events run from the
  // start.
  tmrZZZ_->Start();
}

void MainWindow::AdvanceClock() {
  clock_.AdvanceClock();
  Changed();
}

bool MainWindow::MenuLabelPressed(int index) const {
  return index >= 0 && index < MainMenuLabelCount && pressed_[index];
}

void MainWindow::SetPressed(int index, bool pressed) {
  if (index < 0 || index >= MainMenuLabelCount || pressed_[index] == pressed) {
    return;
  }
  pressed_[index] = pressed;
  Changed();
}

void MainWindow::PressMainMenuLabel(int index) {
  SetPressed(index, true);
  unpausePress_ = -1;
  if (!game_.state.IsPaused) {
    return;
  }
  // Remembers the label whose press answered the unpause question. If the answer was yes, the
  // release that follows sees index == unpausePress_ and opens nothing.
  unpausePress_ = index;
  if (game_.ShowMessage("Снять с паузы?", ButtonsYesNo, "Сообщение") == 0) {
    game_.state.IsPaused = false;
    SwitchTimersForPause();
  }
  SetPressed(index, false);
}

void MainWindow::MainMenuCommand(int index) {
  // The label is always drawn unpressed again, even when the command is then ignored.
  SetPressed(index, false);
  if (game_.state.IsPaused) {
    return;
  }
  if (index == unpausePress_) {
    unpausePress_ = -1;
    return;
  }
  switch (index) {
    case MenuHardware:
      OpenAfterWait("Идет загрузка прайс-листа:", ChildWindow::Hardware);
      break;
    case MenuSoftware:
      OpenChild(ChildWindow::Software);
      break;
    case MenuInternet:
      OpenChild(ChildWindow::Connection);
      break;
    case MenuWork:
      OpenAfterWait("Подождите, пока загружается список работ:", ChildWindow::Work);
      break;
    case MenuLeisure:
      OpenChild(ChildWindow::Leisure);
      break;
    case MenuPopup:
      if (openPopupMenu_) {
        openPopupMenu_();
      }
      break;
    case MenuStudy:
      OpenChild(ChildWindow::Study);
      break;
    default:
      break;
  }
}

void MainWindow::OpenAfterWait(const char* text, ChildWindow child) {
  // The child opens only when the wait bar ran full; cancelling the wait opens nothing.
  if (game_.ShowWait(text, timing::ListLoadingMs, "Подождите...")) {
    OpenChild(child);
  }
}

void MainWindow::OpenChild(ChildWindow child) {
  if (openChild_) {
    openChild_(child);
  }
}

void MainWindow::RunPopupCommand(PopupCommand command) {
  switch (command) {
    case PopupCommand::Pause:
      TogglePause();
      break;
    case PopupCommand::About:
      OpenAbout();
      break;
    case PopupCommand::Exit:
      ConfirmExit();
      break;
    case PopupCommand::None:
      break;
  }
}

void MainWindow::TogglePause() {
  game_.state.IsPaused = !game_.state.IsPaused;
  SwitchTimersForPause();
}

// The clock and random-event timers are always toggled, and the contract timer only while
// ContractActive is set.
void MainWindow::SwitchTimersForPause() {
  tmrZZZ_->Toggle();
  tmrTime_->Toggle();
  if (game_.state.ContractActive) {
    tmr_1_->Toggle();
  }
}

void MainWindow::OpenAbout() {
  if (showAbout_) {
    showAbout_();
  }
}

void MainWindow::ConfirmExit() {
  if (game_.ShowMessage("Вы уверены в том, что Вы хотите выйти?", ButtonsYesNo, "Подтверждение") ==
      0) {
    game_.platform().EndGame();
  }
}

void MainWindow::StopBrowserTimers() {
  if (browserModem_ != nullptr) {
    browserModem_->Stop();
  }
  if (browserDisconnect_ != nullptr) {
    browserDisconnect_->Stop();
  }
}

BrowserTimersRegistration MainWindow::RegisterBrowserTimers(Timer& modem, Timer& disconnect) {
  browserModem_ = &modem;
  browserDisconnect_ = &disconnect;
  // Each registration gets a fresh id, so an older registration released later cannot clear a
  // newer browser's timers.
  return BrowserTimersRegistration(this, ++browserId_);
}

void MainWindow::UnregisterBrowserTimers(int id) {
  // A newer browser may have registered meanwhile; only the current one unregisters.
  if (id != browserId_) {
    return;
  }
  browserModem_ = nullptr;
  browserDisconnect_ = nullptr;
}

void MainWindow::Changed() {
  if (changed_) {
    changed_();
  }
}

// The moved-from registration loses its window pointer, so only the new owner unregisters.
BrowserTimersRegistration::BrowserTimersRegistration(BrowserTimersRegistration&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)), id_(other.id_) {}

BrowserTimersRegistration& BrowserTimersRegistration::operator=(
    BrowserTimersRegistration&& other) noexcept {
  if (this != &other) {
    // The registration held before is released first, so its timers are unregistered before this
    // one takes the new id.
    Release();
    window_ = std::exchange(other.window_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

BrowserTimersRegistration::~BrowserTimersRegistration() {
  Release();
}

void BrowserTimersRegistration::Release() {
  if (window_ != nullptr) {
    window_->UnregisterBrowserTimers(id_);
    window_ = nullptr;
  }
}

}  // namespace ormbel
