#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/contract_countdown.h"
#include "core/game.h"
#include "core/game_clock.h"
#include "core/platform.h"
#include "core/random_events.h"

namespace ormbel {

// The child windows the app opens: those of the main window's labels, and the browser,
// which a successful connection leads on to.
enum class ChildWindow { Hardware, Software, Connection, Work, Study, Leisure, Browser };

// The indices of the main window's command labels lblMenu, as the window numbers them.
enum MainMenuLabel : int {
  MenuHardware = 0,
  MenuSoftware = 1,
  MenuInternet = 2,
  MenuWork = 3,
  MenuLeisure = 4,
  MenuPopup = 5,
  MenuStudy = 6,
};
inline constexpr int MainMenuLabelCount = 7;

// The entries of the popup menu mnuMain, top to bottom.
enum class PopupCommand { None, Pause, About, Exit };
struct PopupMenuEntry {
  const char* name;  // empty for a separator
  const char* caption;
  bool enabled;
  PopupCommand command;

  constexpr bool IsSeparator() const { return name[0] == '\0'; }
};
inline constexpr std::array<PopupMenuEntry, 9> MainPopupMenu = {{
    {"mnuMainLoad", "•   Загрузить...", false, PopupCommand::None},
    {"mnuMainSave", "•   Сохранить...", false, PopupCommand::None},
    {"", "", false, PopupCommand::None},
    {"mnuMainPause", "•   Пауза", true, PopupCommand::Pause},
    {"", "", false, PopupCommand::None},
    {"mnuMainHelp", "•   Краткая справка...", false, PopupCommand::None},
    {"mnuMainAbout", "•   О программе...", true, PopupCommand::About},
    {"", "", false, PopupCommand::None},
    {"mnuMainExit", "•   Выход", true, PopupCommand::Exit},
}};

class MainWindow;

// A live browser's two timers, registered with the main window for as long as this
// object lives. The browser keeps it beside its timers (declared after them, so it goes
// first) and the main window stops those timers whenever it gets the focus back.
class BrowserTimersRegistration {
 public:
  BrowserTimersRegistration() = default;
  BrowserTimersRegistration(BrowserTimersRegistration&& other) noexcept;
  BrowserTimersRegistration& operator=(BrowserTimersRegistration&& other) noexcept;
  ~BrowserTimersRegistration();

 private:
  friend class MainWindow;
  BrowserTimersRegistration(MainWindow* window, int id) : window_(window), id_(id) {}
  void Release();

  MainWindow* window_ = nullptr;
  int id_ = 0;
};

// The rules of the main window: its clock and contract labels, its three timers, the
// command labels with pause and exit, and the hooks through which the window opens the
// child windows, the popup menu and the About window.
class MainWindow {
 public:
  explicit MainWindow(Game& game);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Starts the clock and the random events, as loading the window does.
  void Start();

  const std::string& ClockCaption() const { return clock_.Caption(); }
  const std::string& ContractCaption() const { return contract_.Caption(); }
  bool ContractLabelVisible() const { return contract_.Visible(); }
  bool MenuLabelPressed(int index) const;

  Timer& ClockTimer() { return *tmrTime_; }
  Timer& RandomEventsTimer() { return *tmrZZZ_; }
  Timer& ContractTimer() { return *tmr_1_; }

  // The tick handlers of tmrTime, tmrZZZ and tmr_1.
  void AdvanceClock();
  void RollRandomEvents() { events_.RollRandomEvents(); }
  void AdvanceContract() { contract_.Advance(); }

  // The contract is signed: the countdown starts at 30 days with tmr_1 running.
  void StartContract() { contract_.Start(); }

  // Mouse button pressed on lblMenu(index): the pressed look, and while paused the
  // question that ends the pause. Such a press runs no command, whatever the answer.
  void PressMainMenuLabel(int index);
  // Mouse button released on lblMenu(index): the released look and, unless paused, the
  // label's command.
  void MainMenuCommand(int index);

  // The popup menu's entries.
  void RunPopupCommand(PopupCommand command);
  void TogglePause();
  void OpenAbout();
  // Asks before the game ends. "Да" ends the application and never comes back; coming
  // back means "Нет", and everything goes on (a window close is cancelled).
  void ConfirmExit();

  // The main window got the focus back: a live browser's timers stop.
  void StopBrowserTimers();
  [[nodiscard]] BrowserTimersRegistration RegisterBrowserTimers(Timer& modem, Timer& disconnect);

  // Called after the clock or contract label or a label's look changed.
  void SetChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }
  // What the window opens; a hook not set opens nothing.
  void SetOpenChild(std::function<void(ChildWindow)> open) { openChild_ = std::move(open); }
  void SetOpenPopupMenu(std::function<void()> open) { openPopupMenu_ = std::move(open); }
  void SetShowAbout(std::function<void()> show) { showAbout_ = std::move(show); }

 private:
  friend class BrowserTimersRegistration;

  void Changed();
  void SwitchTimersForPause();
  void OpenChild(ChildWindow child);
  void OpenAfterWait(const char* text, ChildWindow child);
  void SetPressed(int index, bool pressed);
  void UnregisterBrowserTimers(int id);

  Game& game_;
  std::unique_ptr<Timer> tmrTime_;
  std::unique_ptr<Timer> tmrZZZ_;
  std::unique_ptr<Timer> tmr_1_;
  GameClock clock_;
  RandomEvents events_;
  ContractCountdown contract_;

  std::array<bool, MainMenuLabelCount> pressed_{};
  // The press that asked the unpause question; its release, should one come, runs nothing.
  int unpausePress_ = -1;

  Timer* browserModem_ = nullptr;
  Timer* browserDisconnect_ = nullptr;
  int browserId_ = 0;

  std::function<void()> changed_;
  std::function<void(ChildWindow)> openChild_;
  std::function<void()> openPopupMenu_;
  std::function<void()> showAbout_;
};

}  // namespace ormbel
