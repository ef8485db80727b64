/*
 * Drives the software shop through a scripted platform. Each test fills hardware and software
 * slots in the game state and picks a category and row with Command and SelectRow. It then queues
 * the answers, wait outcomes and random draws the install will use, presses the install label, and
 * checks the recorded messages, waits, draw ranges and resulting state. The queues are consumed
 * front first, in the order question, wait, draw, so each script must be queued in that order
 * before Install. Table tests build their own platform and Game per case, so each case starts with
 * empty recordings and its unused script is reported when that local platform is destroyed.
 */
#include "shops/software_installer.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace ormbel {
namespace {

using Strings = std::vector<std::string>;

// The question shown before any system install, even the first one. It is compared byte for byte,
// so the CR LF pairs are part of the expected text.
constexpr const char* Reinstall =
    "Вы действительно хотите переустановить систему?\r\n\r\n"
    "Внимание: при переустановке Вам придется заново устанавливать все программное "
    "обеспечение!";
// The question asked before an application install. Answering 1 stops the install before any wait
// is shown.
constexpr const char* Confirm = "Установить выбранную программу?";
// Shown after the wait when the system cannot take the chosen application: its level is lower, or
// the system slot was emptied during the wait.
constexpr const char* WrongSystem = "На эту систему не встанет данная программа!";

class SoftwareInstallerTest : public testing::GameTest {
 protected:
  // Every hardware slot filled with a part of the given level.
  void BuildComputer(int level) {
    // HardwareCategoryCount bounds the enum cast, so every hardware slot gets a part of the same
    // level.
    for (int k = 0; k < HardwareCategoryCount; ++k) {
      HardwareSlot(state, static_cast<HardwareCategory>(k))
          .Fill("part", static_cast<std::int16_t>(level));
    }
  }
  // Command with a category number fills the list and selects row 0. SelectRow then moves the
  // selection, which updates the requirement label and SelectedLevel.
  void Choose(SoftwareCategory category, int row) {
    installer.Command(static_cast<int>(category));
    installer.SelectRow(row);
  }
  void Install() { installer.Command(SoftwareInstaller::InstallLabel); }
  // A confirmed install whose wait runs full and whose draw does not fail.
  void InstallSmoothly(SoftwareCategory category, int row) {
    Choose(category, row);
    // The script is queued before Install because each dialog pops the front of its queue. Draw 2
    // is not one of the failing draws 1, 5 and 8, so the install goes through.
    platform.Answer(0).WaitRunsFull().Draw(2);
    Install();
  }

  // The same with the installed item chosen again: its notice, then the question.
  void InstallAgain(SoftwareCategory category, int row) {
    // Any queued answer is taken by the next message, notice or not. This extra 0 is consumed by
    // the one-button already-installed notice, which leaves the next 0 for the question. Without
    // it the question would be unscripted.
    platform.Answer(0);
    InstallSmoothly(category, row);
  }

  // Members are built after the GameTest base, so the installer sees a game that StartNewGame has
  // already reset.
  SoftwareInstaller installer{game};
};

TEST_F(SoftwareInstallerTest, OpensEmptyWithItsDesignText) {
  EXPECT_TRUE(installer.List().Rows().empty());
  EXPECT_EQ(installer.List().Tag, "");
  EXPECT_EQ(installer.Label1Caption(), "Требования: 0");
  EXPECT_EQ(installer.SelectedLevel(), 0);
  Install();  // nothing chosen yet: nothing happens
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.waits.empty());
}

TEST_F(SoftwareInstallerTest, CategoryFillsTheListAndShowsTheRequirement) {
  installer.Command(0);
  EXPECT_EQ(installer.List().Tag, "0");
  // Each row carries display text and itemData. Right after a category is chosen, the label shows
  // row 0's level, 1 here.
  ASSERT_EQ(installer.List().Rows().size(), 12u);
  EXPECT_EQ(installer.List().Rows()[9].text, "Windows Vista");
  EXPECT_EQ(installer.List().Rows()[10].itemData, 5);
  EXPECT_EQ(installer.List().ListIndex(), 0);
  EXPECT_EQ(installer.Label1Caption(), "Технологии: 1");
  installer.SelectRow(9);
  EXPECT_EQ(installer.Label1Caption(), "Технологии: 8");
  EXPECT_EQ(installer.SelectedLevel(), 8);
  Choose(SoftwareCategory::Office, 10);
  EXPECT_EQ(installer.Label1Caption(), "Технологии: 10");
}

TEST_F(SoftwareInstallerTest, TheComputerMustBeCompleteAndStrongEnough) {
  struct Case {
    const char* name;
    std::function<void(GameState&)> setUp;
    const char* message;
  };
  // The second case names every part except the CD drive and still gets the no-computer message,
  // so a missing part is reported before weakness is checked. The third case fills all parts at 6,
  // then drops the monitor to 5, one below the item's level.
  const Case cases[] = {
      {"no computer", [](GameState&) {}, "Сначала соберите компьютер!"},
      {"no CD drive, weak too",
       [](GameState& s) {
         for (std::string* name :
              {&s.CpuName, &s.RamName, &s.HddName, &s.VideoName, &s.MonitorName}) {
           *name = "part";
         }
       },
       "Сначала соберите компьютер!"},
      {"one weak part",
       [](GameState& s) {
         for (int k = 0; k < HardwareCategoryCount; ++k) {
           HardwareSlot(s, static_cast<HardwareCategory>(k)).Fill("part", 6);
         }
         s.MonitorLevel = 5;
       },
       "Слишком древний компьютер!!"},
  };
  // A fresh platform and game per case keep earlier cases' messages out of the single-message
  // assertion.
  for (const Case& c : cases) {
    testing::ScriptedPlatform local;
    Game other(local);
    other.StartNewGame();
    c.setUp(other.state);
    SoftwareInstaller shop(other);
    shop.Command(0);
    shop.SelectRow(7);  // "Windows 2000", level 6
    shop.Command(SoftwareInstaller::InstallLabel);
    ASSERT_EQ(local.messages.size(), 1u) << c.name;
    EXPECT_EQ(local.messages[0].text, c.message) << c.name;
    EXPECT_EQ(local.messages[0].buttons, ButtonsClose);
    EXPECT_EQ(local.messages[0].caption, "Сообщение");
    // No wait was shown, so completeness and strength are checked before the wait, and OsName
    // keeps its start value.
    EXPECT_TRUE(local.waits.empty()) << c.name;
    EXPECT_EQ(other.state.OsName, "нет") << c.name;
  }
}

TEST_F(SoftwareInstallerTest, TheFirstSystemIsAskedAboutAndInstalled) {
  BuildComputer(6);  // a part of the item's own level is enough
  InstallSmoothly(SoftwareCategory::Os, 7);
  ASSERT_EQ(platform.messages.size(), 1u);  // the question, and no success message
  EXPECT_EQ(platform.messages[0].text, Reinstall);
  EXPECT_EQ(platform.messages[0].buttons, ButtonsYesNo);
  EXPECT_EQ(platform.messages[0].caption, "Предупреждение");
  ASSERT_EQ(platform.waits.size(), 1u);
  EXPECT_EQ(platform.waits[0].text, "Подождите, идет установка...");
  EXPECT_EQ(platform.waits[0].durationMs, 3000);
  EXPECT_EQ(platform.waits[0].caption, "Windows 2000");
  // Exactly one draw over 1..10 follows a wait that runs full.
  EXPECT_EQ(platform.drawRanges, std::vector<int>{10});
  EXPECT_EQ(state.OsName, "Windows 2000");
  EXPECT_EQ(state.OsLevel, 6);
  EXPECT_EQ(Lines(game.Status().software)[1], "   ОС: Windows 2000 (6)");
  // The list keeps the chosen category and row after the install.
  EXPECT_EQ(installer.List().Tag, "0");
  EXPECT_EQ(installer.List().ListIndex(), 7);
}

TEST_F(SoftwareInstallerTest, DeclinedQuestionsAndACancelledWaitChangeNothing) {
  BuildComputer(10);
  Choose(SoftwareCategory::Os, 0);
  platform.Answer(1);
  Install();
  Choose(SoftwareCategory::Os, 0);
  platform.Answer(0).WaitCancelled();
  Install();
  EXPECT_EQ(state.OsName, "нет");
  // Only the second attempt reached a wait: answering 1 stopped the first attempt at the question.
  EXPECT_EQ(platform.waits.size(), 1u);

  InstallSmoothly(SoftwareCategory::Os, 0);
  platform.ClearShown();
  Choose(SoftwareCategory::Browser, 0);
  platform.Answer(1);
  Install();
  EXPECT_EQ(platform.MessageTexts(), Strings{Confirm});
  EXPECT_EQ(platform.messages[0].caption, "Подтверждение");
  EXPECT_EQ(platform.messages[0].buttons, ButtonsYesNo);
  platform.Answer(0).WaitCancelled();
  Install();
  EXPECT_EQ(state.BrowserName, "нет");
  // Neither browser attempt reached the draw. The first was declined and the second's wait was
  // cancelled, so no range was recorded after ClearShown.
  EXPECT_TRUE(platform.drawRanges.empty());
}

TEST_F(SoftwareInstallerTest, AnApplicationNeedsASystemFirst) {
  BuildComputer(10);
  Choose(SoftwareCategory::Office, 0);
  Install();
  EXPECT_EQ(platform.MessageTexts(),
            Strings{"Сначала установите систему, а потом только инстальте софт!!!"});
  EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
  EXPECT_EQ(platform.messages[0].caption, "Сообщение");
  EXPECT_TRUE(platform.waits.empty());
}

TEST_F(SoftwareInstallerTest, ThreeDrawsInTenFailTheInstall) {
  struct Case {
    int draw;
    const char* failure;  // nullptr: the install goes on
  };
  // Draws 1, 5 and 8 of ten each fail with their own message. Every other value installs Lynx,
  // level 1, on a level 3 computer.
  const Case cases[] = {
      {1, "Во время установки выключили электричество - программа не установилась..."},
      {2, nullptr},
      {3, nullptr},
      {4, nullptr},
      {5, "Диск оказался поротым - во время установки возникла неустранимая ошибка..."},
      {6, nullptr},
      {7, nullptr},
      {8, "Вы случайно пролили че-то на клаву, и комп завис... Блин..."},
      {9, nullptr},
      {10, nullptr},
  };
  for (const Case& c : cases) {
    testing::ScriptedPlatform local;
    Game other(local);
    other.StartNewGame();
    for (int k = 0; k < HardwareCategoryCount; ++k) {
      HardwareSlot(other.state, static_cast<HardwareCategory>(k)).Fill("part", 3);
    }
    // The system is set directly in state, so only the browser's question, wait and draw need
    // scripting.
    other.state.OsName = "DOS 6.22";
    other.state.OsLevel = 3;
    SoftwareInstaller shop(other);
    shop.Command(static_cast<int>(SoftwareCategory::Browser));
    local.Answer(0).WaitRunsFull().Draw(c.draw);
    shop.Command(SoftwareInstaller::InstallLabel);
    if (c.failure != nullptr) {
      EXPECT_EQ(local.MessageTexts(), (Strings{Confirm, c.failure})) << c.draw;
      EXPECT_EQ(local.messages[1].buttons, ButtonsClose);
      EXPECT_EQ(local.messages[1].caption, "Сообщение");
      EXPECT_EQ(other.state.BrowserName, "нет") << c.draw;
    } else {
      EXPECT_EQ(local.MessageTexts(), Strings{Confirm}) << c.draw;
      EXPECT_EQ(other.state.BrowserName, "Lynx") << c.draw;
      EXPECT_EQ(other.state.BrowserLevel, 1) << c.draw;
    }
  }
}

TEST_F(SoftwareInstallerTest, TheSystemLevelIsTestedAfterTheWait) {
  BuildComputer(10);
  InstallSmoothly(SoftwareCategory::Os, 6);  // "Windows Me", level 5
  platform.ClearShown();

  InstallSmoothly(SoftwareCategory::Office, 6);  // "OpenOffice .ORG 1.3", level 6
  EXPECT_EQ(platform.MessageTexts(), (Strings{Confirm, WrongSystem}));
  EXPECT_EQ(platform.messages[1].caption, "Сообщение");
  // One wait was still shown: the level comparison happens after the wait, not before it.
  EXPECT_EQ(platform.waits.size(), 1u);
  EXPECT_EQ(state.OfficeName, "нет");

  // Equal levels pass, so level 5 Office 2000 installs on level 5 Windows Me.
  InstallSmoothly(SoftwareCategory::Office, 5);  // "Office 2000", level 5 = the system's
  EXPECT_EQ(state.OfficeName, "Office 2000");
  EXPECT_EQ(state.OfficeLevel, 5);
}

TEST_F(SoftwareInstallerTest, ASystemBrokenDuringTheWaitStopsAnApplication) {
  BuildComputer(10);
  InstallSmoothly(SoftwareCategory::Os, 4);  // "Windows 95", level 3
  platform.ClearShown();
  Choose(SoftwareCategory::Browser, 0);
  // The during callback runs inside ShowWait, so the system is emptied between the checks made
  // before the wait and the level test made after it.
  platform.Answer(0).WaitRunsFull([&] { SoftwareSlot(state, SoftwareCategory::Os).Empty(); });
  platform.Draw(2);
  Install();
  EXPECT_EQ(platform.MessageTexts(), (Strings{Confirm, WrongSystem}));
  EXPECT_EQ(state.BrowserName, "нет");
}

TEST_F(SoftwareInstallerTest, APartBrokenDuringTheWaitDoesNotStopTheInstall) {
  BuildComputer(10);
  InstallSmoothly(SoftwareCategory::Os, 4);
  platform.ClearShown();
  Choose(SoftwareCategory::DevTool, 3);
  // Hardware is not checked again after the wait: with the CPU slot emptied here, the install
  // still goes through.
  platform.Answer(0).WaitRunsFull([&] { HardwareSlot(state, HardwareCategory::Cpu).Empty(); });
  platform.Draw(2);
  Install();
  EXPECT_EQ(platform.MessageTexts(), Strings{Confirm});
  EXPECT_EQ(state.DevToolName, "C ");
  EXPECT_EQ(state.DevToolLevel, 3);
  EXPECT_EQ(state.CpuName, "нет");
}

TEST_F(SoftwareInstallerTest, ASystemReinstallWipesAllSoftwareButTheBasesAge) {
  BuildComputer(10);
  InstallSmoothly(SoftwareCategory::Os, 9);         // "Windows Vista"
  InstallSmoothly(SoftwareCategory::Office, 3);     // "Office 95"
  InstallSmoothly(SoftwareCategory::DevTool, 1);    // "BASIC"
  InstallSmoothly(SoftwareCategory::Antivirus, 8);  // "KAV 5.0"
  InstallSmoothly(SoftwareCategory::Browser, 10);   // "Opera 9"
  state.AntivirusDays = 3;

  Choose(SoftwareCategory::Os, 0);  // a weaker system may replace a stronger one
  platform.Answer(0).WaitRunsFull([&] {
    EXPECT_EQ(state.OfficeName, "Office 95");  // nothing is wiped before the wait
  });
  // Draw 4 does not fail, so the reinstall completes and the wipe happens after the wait.
  platform.Draw(4);
  Install();
  EXPECT_EQ(state.OsName, "DOS 5.0");
  EXPECT_EQ(state.OsLevel, 1);
  for (SoftwareCategory app : {SoftwareCategory::Office, SoftwareCategory::DevTool,
                               SoftwareCategory::Antivirus, SoftwareCategory::Browser}) {
    ItemSlot slot = SoftwareSlot(state, app);
    EXPECT_EQ(slot.name, "нет");
    EXPECT_EQ(slot.level, 0);
  }
  // The antivirus days survive the wipe and still show in the status panel's line for the
  // antivirus.
  EXPECT_EQ(state.AntivirusDays, 3);
  EXPECT_EQ(Lines(game.Status().software)[4], "   Антивирус: нет (0) - 3 дней");
}

TEST_F(SoftwareInstallerTest, AFailedReinstallWipesNothing) {
  BuildComputer(10);
  InstallSmoothly(SoftwareCategory::Os, 4);
  InstallSmoothly(SoftwareCategory::Browser, 0);
  Choose(SoftwareCategory::Os, 5);
  // Draw 5 fails the reinstall, so neither the system nor the browser changes.
  platform.Answer(0).WaitRunsFull().Draw(5);
  Install();
  EXPECT_EQ(state.OsName, "Windows 95");
  EXPECT_EQ(state.BrowserName, "Lynx");
}

TEST_F(SoftwareInstallerTest, TheInstalledItemIsToldAboutAndInstalledAgain) {
  BuildComputer(10);
  InstallSmoothly(SoftwareCategory::Os, 8);  // "Windows XP"
  InstallSmoothly(SoftwareCategory::Antivirus, 9);
  EXPECT_EQ(state.AntivirusName, "KAV 2006");
  EXPECT_EQ(state.AntivirusLevel, 6);
  // A fresh antivirus install sets AntivirusDays to 999.
  EXPECT_EQ(state.AntivirusDays, 999);

  state.AntivirusDays = 0;  // fresh bases downloaded
  platform.ClearShown();
  InstallAgain(SoftwareCategory::Antivirus, 9);
  EXPECT_EQ(platform.MessageTexts(), (Strings{"У Вас уже установлена этот антивирус!", Confirm}));
  EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
  EXPECT_EQ(platform.messages[0].caption, "Не жирно будет?");
  // Installing the same antivirus again, after its notice and question, sets the days back to 999.
  EXPECT_EQ(state.AntivirusDays, 999);
}

TEST_F(SoftwareInstallerTest, EachCategoryHasItsOwnNotice) {
  BuildComputer(10);
  // Row 3 of the system list, installed first so that its level covers row 0 of every application.
  constexpr int WindowsThreeOne = 3;  // level 2, enough for every first row
  InstallSmoothly(SoftwareCategory::Os, WindowsThreeOne);
  const char* notices[] = {
      "У Вас уже установлена эта система!",
      "У Вас уже установлена эта офисная программа!",
      "У Вас уже установлена эта система программирования!",
      "У Вас уже установлена этот антивирус!",
      "У Вас уже установлена этот браузер!",
  };
  // Applications first, so the system's reinstall does not wipe them before their turn.
  for (int k : {1, 2, 3, 4, 0}) {
    const auto category = static_cast<SoftwareCategory>(k);
    // Only the system row is 3; application rows are 0. Choosing the installed system's row again
    // brings up the system's own notice.
    const int row = k == 0 ? WindowsThreeOne : 0;
    if (k != 0) {
      InstallSmoothly(category, row);
    }
    platform.ClearShown();
    InstallAgain(category, row);
    // The category's notice comes first, then the confirmation. notices is indexed by the category
    // number k.
    ASSERT_EQ(platform.messages.size(), 2u) << k;
    EXPECT_EQ(platform.messages[0].text, notices[k]);
  }
}

TEST_F(SoftwareInstallerTest, ADifferentItemReplacesTheInstalledOneWithoutANotice) {
  BuildComputer(10);
  InstallSmoothly(SoftwareCategory::Os, 9);
  InstallSmoothly(SoftwareCategory::Browser, 10);  // "Opera 9"
  platform.ClearShown();
  // A weaker item replaces a stronger one in the same category without the already-installed
  // notice.
  InstallSmoothly(SoftwareCategory::Browser, 0);  // "Lynx", weaker
  EXPECT_EQ(platform.MessageTexts(), Strings{Confirm});
  EXPECT_EQ(state.BrowserName, "Lynx");
  EXPECT_EQ(state.BrowserLevel, 1);
  EXPECT_EQ(state.Money, 400);
  EXPECT_EQ(state.Mood, 10);
}

TEST_F(SoftwareInstallerTest, ReturnAsksTheWindowToClose) {
  int closes = 0;
  installer.SetCloseHandler([&] { ++closes; });
  installer.Command(SoftwareInstaller::CloseLabel);
  installer.Command(5);  // no such label
  EXPECT_EQ(closes, 1);
  // Closing leaves the list untouched: it stays empty, since no category was chosen.
  EXPECT_TRUE(installer.List().Rows().empty());
}

}  // namespace
}  // namespace ormbel
