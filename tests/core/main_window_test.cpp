/*
 * Tests MainWindow directly, without widgets, using the fixture that loads a new game, counts
 * status redraws and records child windows opened through the SetOpenChild hook. The cases cover
 * the timers' intervals and running state, what each menu label opens on release, and the waits
 * before the shop and job lists. They also cover the pressed look, the popup menu, pause and
 * resume by question, exit confirmation, and the about hook. Further cases check browser timer
 * registration and game ends that interrupt a command midway. The scripted platform answers
 * questions and waits from answers queued before each call.
 */
#include "core/main_window.h"

#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace ormbel {
namespace {

using testing::GameEnded;
using testing::ScriptedTimer;
using Strings = std::vector<std::string>;

class MainWindowCommandsTest : public testing::MainWindowTest {
 protected:
  // Shorthands for whether each of the three timers is running.
  bool ClockRuns() { return window.ClockTimer().IsRunning(); }
  bool EventsRun() { return window.RandomEventsTimer().IsRunning(); }
  bool ContractRuns() { return window.ContractTimer().IsRunning(); }
};

TEST_F(MainWindowCommandsTest, LoadingStartsClockAndEventsButNoContract) {
  // Intervals are in milliseconds: clock 1000, events 3000, contract 30000. Loading starts only
  // the first two.
  EXPECT_EQ(window.ClockTimer().Interval(), 1000);
  EXPECT_EQ(window.RandomEventsTimer().Interval(), 3000);
  EXPECT_EQ(window.ContractTimer().Interval(), 30000);
  EXPECT_TRUE(ClockRuns());
  EXPECT_TRUE(EventsRun());
  EXPECT_FALSE(ContractRuns());
  EXPECT_FALSE(window.ContractLabelVisible());
  // With no contract, the hidden caption still reads 0 days.
  EXPECT_EQ(window.ContractCaption(), "ЛД: ост. 0 дней");
}

TEST_F(MainWindowCommandsTest, LabelsOpenTheirWindowsAtOnce) {
  struct Case {
    int index;
    ChildWindow child;
  };
  // These four labels open their child window on release, with no wait or message.
  for (const Case& c :
       {Case{MenuSoftware, ChildWindow::Software}, Case{MenuInternet, ChildWindow::Connection},
        Case{MenuLeisure, ChildWindow::Leisure}, Case{MenuStudy, ChildWindow::Study}}) {
    opened.clear();
    Click(c.index);
    EXPECT_EQ(opened, std::vector<ChildWindow>{c.child}) << c.index;
  }
  EXPECT_TRUE(platform.waits.empty());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindowCommandsTest, ShopAndJobsOpenOnlyAfterAFullWait) {
  struct Case {
    int index;
    const char* text;
    ChildWindow child;
  };
  for (const Case& c :
       {Case{MenuHardware, "Идет загрузка прайс-листа:", ChildWindow::Hardware},
        Case{MenuWork, "Подождите, пока загружается список работ:", ChildWindow::Work}}) {
    SCOPED_TRACE(c.text);
    opened.clear();
    platform.ClearShown();
    // WaitCancelled queues a cancelled wait, so the first click shows the wait but opens nothing
    // and leaves the label unpressed.
    platform.WaitCancelled();
    Click(c.index);
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(platform.waits.size(), 1u);
    EXPECT_EQ(platform.waits[0].text, c.text);
    EXPECT_EQ(platform.waits[0].durationMs, 5000);
    EXPECT_EQ(platform.waits[0].caption, "Подождите...");
    EXPECT_FALSE(window.MenuLabelPressed(c.index));

    // The clock runs on during the wait: five game hours.
    platform.WaitRunsFull([&] { ClockTicks(5); });
    Click(c.index);
    EXPECT_EQ(opened, std::vector<ChildWindow>{c.child});
  }
  EXPECT_EQ(window.ClockCaption(), "10 : 00");
}

TEST_F(MainWindowCommandsTest, MenuLabelOpensThePopupMenu) {
  int popups = 0;
  window.SetOpenPopupMenu([&] { ++popups; });
  Click(MenuPopup);
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(opened.empty());
}

TEST_F(MainWindowCommandsTest, LabelsWithoutAWindowOpenNothing) {
  // This window has no OpenChild hook, so releases that would open a window do nothing and show no
  // message. Hardware and work each get a full wait queued so their clicks pass the wait.
  MainWindow bare(game);
  for (int index = 0; index < MainMenuLabelCount; ++index) {
    if (index == MenuHardware || index == MenuWork) {
      platform.WaitRunsFull();
    }
    bare.PressMainMenuLabel(index);
    bare.MainMenuCommand(index);
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindowCommandsTest, PressedLookLastsFromPressToRelease) {
  int changes = 0;
  // Changed fires on the press and again on the release, hence two changes.
  window.SetChangedListener([&] { ++changes; });
  window.PressMainMenuLabel(MenuStudy);
  EXPECT_TRUE(window.MenuLabelPressed(MenuStudy));
  EXPECT_FALSE(window.MenuLabelPressed(MenuLeisure));
  EXPECT_TRUE(opened.empty());
  window.MainMenuCommand(MenuStudy);
  EXPECT_FALSE(window.MenuLabelPressed(MenuStudy));
  EXPECT_EQ(changes, 2);
}

TEST_F(MainWindowCommandsTest, PopupMenuEntries) {
  Strings captions;
  std::vector<bool> enabled;
  // MainPopupMenu is a static table; separators are entries whose IsSeparator is true, and they
  // are listed as disabled.
  for (const PopupMenuEntry& e : MainPopupMenu) {
    captions.push_back(e.IsSeparator() ? "-" : e.caption);
    enabled.push_back(e.enabled);
  }
  EXPECT_EQ(captions, (Strings{"•   Загрузить...", "•   Сохранить...", "-", "•   Пауза", "-",
                               "•   Краткая справка...", "•   О программе...", "-", "•   Выход"}));
  EXPECT_EQ(enabled,
            (std::vector<bool>{false, false, false, true, false, false, true, false, true}));
}

TEST_F(MainWindowCommandsTest, PauseWithoutAContractLeavesTheCountdownOff) {
  // Pausing stops clock and events, and with no contract running the contract timer stays off.
  window.RunPopupCommand(PopupCommand::Pause);
  EXPECT_TRUE(state.IsPaused);
  EXPECT_FALSE(ClockRuns());
  EXPECT_FALSE(EventsRun());
  EXPECT_FALSE(ContractRuns());
  EXPECT_FALSE(window.ContractLabelVisible());

  // Answer 0 ("Да") goes to the question that the next press asks. It resumes clock and events,
  // and the contract timer stays off because none was started.
  platform.Answer(0);
  window.PressMainMenuLabel(MenuPopup);
  EXPECT_FALSE(state.IsPaused);
  EXPECT_TRUE(ClockRuns());
  EXPECT_TRUE(EventsRun());
  EXPECT_FALSE(ContractRuns());
  // No time passed while paused, so the money is untouched.
  EXPECT_EQ(state.Money, 400);
}

TEST_F(MainWindowCommandsTest, PauseStopsAndResumesARunningContract) {
  window.StartContract();
  // Two ticks put ContractDays at 2 and pause stops all three timers. Resuming restarts the
  // contract timer without changing the count, so the next tick shows 28 days left.
  ContractTick();
  ContractTick();
  window.TogglePause();
  EXPECT_FALSE(ContractRuns());
  EXPECT_FALSE(ClockRuns());
  EXPECT_FALSE(EventsRun());

  platform.Answer(0);
  Click(MenuStudy);
  EXPECT_FALSE(state.IsPaused);
  EXPECT_TRUE(ContractRuns());
  EXPECT_TRUE(ClockRuns());
  EXPECT_TRUE(EventsRun());
  EXPECT_EQ(state.ContractDays, 2);
  ContractTick();
  EXPECT_EQ(window.ContractCaption(), "ЛД: ост. 28 дней");
}

TEST_F(MainWindowCommandsTest, WhilePausedEveryPressAsksAndNoReleaseRunsAnything) {
  int popups = 0;
  window.SetOpenPopupMenu([&] { ++popups; });
  window.TogglePause();

  for (int index = 0; index < MainMenuLabelCount; ++index) {
    // While paused, every press asks. Answering 1 ("Нет") keeps the pause, and the label shows as
    // pressed while the question is open.
    platform.Answer(1, [&] { EXPECT_TRUE(window.MenuLabelPressed(index)); });
    Click(index);
    EXPECT_TRUE(state.IsPaused) << index;
    EXPECT_FALSE(window.MenuLabelPressed(index)) << index;
  }
  ASSERT_EQ(platform.messages.size(), 7u);
  EXPECT_EQ(platform.messages[0].text, "Снять с паузы?");
  EXPECT_EQ(platform.messages[0].buttons, ButtonsYesNo);
  EXPECT_EQ(platform.messages[0].caption, "Сообщение");

  // A release alone while paused does nothing, not even ask.
  window.MainMenuCommand(MenuStudy);
  EXPECT_EQ(platform.messages.size(), 7u);

  // "Да" resumes, yet the press that asked opens nothing, even if its release comes.
  platform.Answer(0);
  Click(MenuHardware);
  EXPECT_FALSE(state.IsPaused);
  EXPECT_FALSE(window.MenuLabelPressed(MenuHardware));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(popups, 0);
  EXPECT_TRUE(platform.waits.empty());

  // The next press works again.
  Click(MenuStudy);
  // After resuming, Study opens at once and its press asks nothing, which leaves eight messages.
  EXPECT_EQ(opened, std::vector<ChildWindow>{ChildWindow::Study});
  EXPECT_EQ(platform.messages.size(), 8u);
}

TEST_F(MainWindowCommandsTest, PausedTimeStandsStill) {
  window.TogglePause();
  EXPECT_FALSE(ClockRuns());
  // Answering "Нет" keeps the clock stopped and the caption at "00 : 00".
  platform.Answer(1);
  window.PressMainMenuLabel(MenuPopup);
  EXPECT_FALSE(ClockRuns());
  EXPECT_FALSE(EventsRun());
  EXPECT_EQ(window.ClockCaption(), "00 : 00");
}

TEST_F(MainWindowCommandsTest, ExitAnsweredNoChangesNothing) {
  window.StartContract();
  // Both exit routes are answered 1 ("Нет"): two questions, no ending, all three timers still
  // running and no pause.
  platform.Answer(1);
  window.ConfirmExit();
  platform.Answer(1);
  window.RunPopupCommand(PopupCommand::Exit);
  EXPECT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.endings, 0);
  EXPECT_TRUE(ClockRuns() && EventsRun() && ContractRuns());
  EXPECT_FALSE(state.IsPaused);
}

TEST_F(MainWindowCommandsTest, ExitAnsweredYesEndsAtOnce) {
  for (bool fromMenu : {true, false}) {
    // Each pass builds its own platform and game, so an ended game does not carry into the
    // fixture's game or into the next pass.
    testing::ScriptedPlatform local;
    Game ended(local);
    ended.StartNewGame();
    MainWindow main(ended);
    // Answer 0 ("Да") ends the game from either route: one question captioned "Подтверждение",
    // then GameEnded.
    local.Answer(0);
    if (fromMenu) {
      EXPECT_THROW(main.RunPopupCommand(PopupCommand::Exit), GameEnded);
    } else {
      EXPECT_THROW(main.ConfirmExit(), GameEnded);
    }
    ASSERT_EQ(local.messages.size(), 1u);
    EXPECT_EQ(local.messages[0].text, "Вы уверены в том, что Вы хотите выйти?");
    EXPECT_EQ(local.messages[0].buttons, ButtonsYesNo);
    EXPECT_EQ(local.messages[0].caption, "Подтверждение");
    EXPECT_EQ(local.endings, 1);
  }
}

TEST_F(MainWindowCommandsTest, AboutGoesThroughItsHook) {
  int shown = 0;
  // The popup command and OpenAbout each call the hook once, and PopupCommand::None calls nothing.
  window.SetShowAbout([&] { ++shown; });
  window.RunPopupCommand(PopupCommand::About);
  window.OpenAbout();
  EXPECT_EQ(shown, 2);
  window.RunPopupCommand(PopupCommand::None);
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindowCommandsTest, FocusStopsTheTimersOfALiveBrowserOnly) {
  window.StopBrowserTimers();  // no browser: nothing to do and nothing made

  ScriptedTimer modem(1000, [] {});
  ScriptedTimer disconnect(1000, [] {});
  {
    // StopBrowserTimers stops both registered timers only while the registration object lives.
    BrowserTimersRegistration browser = window.RegisterBrowserTimers(modem, disconnect);
    modem.Start();
    disconnect.Start();
    window.StopBrowserTimers();
    EXPECT_FALSE(modem.IsRunning());
    EXPECT_FALSE(disconnect.IsRunning());

    // Moving the registration keeps it alive.
    BrowserTimersRegistration moved = std::move(browser);
    disconnect.Start();
    window.StopBrowserTimers();
    EXPECT_FALSE(disconnect.IsRunning());
  }
  // After the registration is destroyed, StopBrowserTimers leaves these timers running and does
  // not touch the game timers either.
  modem.Start();
  disconnect.Start();
  window.StopBrowserTimers();
  EXPECT_TRUE(modem.IsRunning());
  EXPECT_TRUE(disconnect.IsRunning());
  EXPECT_TRUE(ClockRuns() && EventsRun());
}

TEST_F(MainWindowCommandsTest, AnOlderBrowsersLateUnregisteringKeepsTheNewerOne) {
  ScriptedTimer oldModem(1000, [] {}), oldDisconnect(1000, [] {});
  ScriptedTimer newModem(1000, [] {}), newDisconnect(1000, [] {});
  // A second registration replaces the first. Destroying the older one afterwards must not
  // unregister the newer one, whose modem timer still gets stopped.
  auto older = std::make_unique<BrowserTimersRegistration>(
      window.RegisterBrowserTimers(oldModem, oldDisconnect));
  BrowserTimersRegistration newer = window.RegisterBrowserTimers(newModem, newDisconnect);
  older.reset();
  newModem.Start();
  window.StopBrowserTimers();
  EXPECT_FALSE(newModem.IsRunning());
}

// Ending the game ends it at once: whatever command a timer interrupts, none of its
// remaining steps runs and nothing more is asked.
TEST_F(MainWindowCommandsTest, RuinDuringTheShopWaitOpensNothing) {
  // At −90 with 23 hours gone, the clock tick fired inside the shop wait reaches midnight and
  // ruins the game. GameEnded leaves the click before the shop opens.
  state.Money = -90;
  ClockTicks(23);
  platform.WaitRunsFull([&] { ClockTicks(1); });
  EXPECT_THROW(Click(MenuHardware), GameEnded);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(platform.MessageTexts(),
            Strings{"Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать."});
  EXPECT_EQ(platform.endings, 1);
}

TEST_F(MainWindowCommandsTest, DespairUnderTheExitQuestionAsksNothingMore) {
  // A filled disk slot gives the events tick something to break, and with mood at 0 the third
  // message is the despair end.
  ItemSlot{state.HddName, state.HddLevel}.Fill("04 Disk", 4);
  state.Mood = 0;
  // The breakdown comes while the exit question is open, and its own message nests
  // above it; the end follows and the exit question's answer is never read.
  platform.Answer(1, [&] {
    platform.Draw(436);
    EventsTick();
  });
  EXPECT_THROW(window.ConfirmExit(), GameEnded);
  EXPECT_EQ(platform.MessageTexts(), (Strings{"Вы уверены в том, что Вы хотите выйти?",
                                              "У Вас посыпался винт. Пришлось выбросить. :(",
                                              "Ужасно разозлившись, Вы повесились..."}));
  EXPECT_EQ(platform.endings, 1);
}

}  // namespace
}  // namespace ormbel
