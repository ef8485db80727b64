/*
 * Tests the three forum offers: signing a contract, buying an experience level and buying a job.
 * Each offer runs its refusal checks in a fixed order, takes its price, charges 2 MB of traffic
 * through the FakeBrowser's callback, and then waits. Only after a full wait does it apply its
 * effect and refresh the status. The fixture works over a TestSession, counts status redraws, and
 * records whether a contract was active at the last redraw. The contract test also fires the main
 * window's scripted contract timer by hand to follow a signed contract to its payout.
 */
#include "internet/forum_offers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_browser.h"
#include "support/session_fixture.h"

namespace ormbel {
namespace {

using testing::FakeBrowser;
using testing::ScriptedTimer;
using Strings = std::vector<std::string>;

enum class Offer { Contract, Experience, Job };

// The refusal that experience and job give while a contract runs.
constexpr const char* TwoContracts = "Невозможно заключить одновременно два контракта!";
constexpr const char* NoMoney = "Не хватает денег!";

class ForumOffersTest : public ::testing::Test {
 protected:
  ForumOffersTest() {
    game.SetStatusListener([this] {
      ++statusDraws;
      // Recording the flag at each draw shows whether the last refresh came after the contract was
      // signed.
      contractAtLastDraw = state.ContractActive;
    });
    FakeBrowser::Open(browser, game, log);
  }

  // A new game; the contract fields are not among the start values, so they go first.
  void NewGame() {
    // The state is cleared first because StartNewGame does not set the contract fields, so a
    // contract left by an earlier case would stay.
    state = GameState{};
    game.StartNewGame();
  }

  void Click(Offer offer) {
    statusDraws = 0;
    switch (offer) {
      case Offer::Contract:
        SignContract(game, mainWindow, Traffic());
        break;
      case Offer::Experience:
        BuyExperience(game, Traffic());
        break;
      case Offer::Job:
        BuyJob(game, Traffic());
        break;
    }
  }
  // An empty callback stands in once the fake has closed and destroyed itself.
  AddTrafficFn Traffic() const { return browser ? browser->AddTrafficCallback() : AddTrafficFn{}; }

  bool ContractRuns() { return mainWindow.ContractTimer().IsRunning(); }
  // Fires tmr_1 while it runs, as the real timer would; returns the ticks it took.
  int RunContractToItsEnd() {
    int ticks = 0;
    // The session's contract timer is a ScriptedTimer, so its ticks are fired by hand.
    auto& timer = static_cast<ScriptedTimer&>(mainWindow.ContractTimer());
    // At most 100 ticks keep a timer that never stops from hanging the test.
    while (timer.IsRunning() && ticks < 100) {
      timer.Fire();
      ++ticks;
    }
    return ticks;
  }

  testing::TestSession session;
  testing::ScriptedPlatform& platform = session.platform;
  Game& game = session.game;
  GameState& state = session.state;
  MainWindow& mainWindow = session.mainWindow;
  std::unique_ptr<FakeBrowser> browser;
  FakeBrowser::Log log;
  int statusDraws = 0;
  bool contractAtLastDraw = false;
};

TEST_F(ForumOffersTest, RefusalsComeInTheirOrderAndTakeNothing) {
  struct Case {
    const char* name;
    Offer offer;
    std::function<void(GameState&)> setUp;
    std::string notice;
  };
  const std::string noNeed = "У Вас нет необходимости заключать этот контракт: ";
  // The order of the checks is fixed: a running contract, then the money against the price, and
  // then, for experience and the job, the level or salary already held. The price is 1500 for the
  // contract and experience and 2000 for the job.
  const Case cases[] = {
      {"contract while one runs, even without money", Offer::Contract,
       [](GameState& s) {
         s.ContractActive = true;
         // The running-contract check comes first, so having no money does not change the notice.
         s.Money = 0;
       },
       "Контракт уже заключен!"},
      {"contract short of money", Offer::Contract, [](GameState& s) { s.Money = 1499.5; }, NoMoney},
      {"experience while a contract runs", Offer::Experience,
       [](GameState& s) {
         s.ContractActive = true;
         s.Money = 9000;
       },
       TwoContracts},
      {"experience short of money before its level", Offer::Experience,
       [](GameState& s) {
         s.Money = 1000;
         // At 1000, which is below the 1500 price, the money check fires before the level check
         // would.
         s.Experience = 4;
       },
       NoMoney},
      {"experience 4", Offer::Experience,
       [](GameState& s) {
         s.Money = 1500;
         s.Experience = 4;
       },
       noNeed + "ваш опыт - 4!"},
      {"experience 5", Offer::Experience,
       [](GameState& s) {
         s.Money = 5000;
         s.Experience = 5;
       },
       noNeed + "ваш опыт - 5!"},
      {"job while a contract runs", Offer::Job,
       [](GameState& s) {
         s.ContractActive = true;
         s.Money = 9000;
       },
       TwoContracts},
      {"job short of money before its salary", Offer::Job,
       [](GameState& s) {
         s.Money = 1999;
         s.Salary = 300;
       },
       NoMoney},
      {"job salary 300", Offer::Job,
       [](GameState& s) {
         s.Money = 2000;
         s.Salary = 300;
         s.JobTitle = "Киллер";
       },
       noNeed + "Ваша зарплата - 300!"},
      {"job salary above", Offer::Job,
       [](GameState& s) {
         s.Money = 2500;
         s.Salary = 450;
       },
       noNeed + "Ваша зарплата - 450!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewGame();
    c.setUp(state);
    // The whole state is copied so that the checks below can show that a refusal changed nothing.
    const GameState before = state;
    platform.ClearShown();
    Click(c.offer);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.notice);
    EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
    EXPECT_EQ(platform.messages[0].caption, "Сообщение");
    EXPECT_TRUE(platform.waits.empty());
    EXPECT_TRUE(log.traffic.empty());
    EXPECT_EQ(statusDraws, 0);
    EXPECT_EQ(state.Money, before.Money);
    EXPECT_EQ(state.Experience, before.Experience);
    EXPECT_EQ(state.Salary, before.Salary);
    EXPECT_EQ(state.JobTitle, before.JobTitle);
    EXPECT_FALSE(ContractRuns());
  }
}

TEST_F(ForumOffersTest, ThePriceGoesBeforeTheTrafficAndBothBeforeTheWait) {
  struct Case {
    Offer offer;
    double price;
  };
  // Kind 3 joins 1 as a kind that is not dial-up and gets the short wait.
  for (const std::int16_t kind : {0, 1, 3}) {
    for (const Case& c :
         {Case{Offer::Contract, 1500}, Case{Offer::Experience, 1500}, Case{Offer::Job, 2000}}) {
      SCOPED_TRACE(::testing::Message()
                   << "offer " << static_cast<int>(c.offer) << ", kind " << kind);
      NewGame();
      state.ConnectionKind = kind;
      state.Money = 5000;
      log = {};
      platform.ClearShown();
      platform.WaitCancelled([&] {
        EXPECT_EQ(log.traffic, std::vector<int>{2});
        // The price has already left the money when AddTraffic is called, and both happen before
        // the wait, which is where this check runs.
        EXPECT_EQ(log.moneyBefore, std::vector<double>{5000 - c.price});
      });
      Click(c.offer);
      ASSERT_EQ(platform.waits.size(), 1u);
      EXPECT_EQ(platform.waits[0].text, "Подождите, пожалуйста...");
      EXPECT_EQ(platform.waits[0].caption, "Подождите...");
      // Dial-up waits 2000 ms, any other kind 100 ms.
      EXPECT_EQ(platform.waits[0].durationMs, kind == 0 ? 2000 : 100);
    }
  }
}

TEST_F(ForumOffersTest, ACancelLosesThePriceAndTheTrafficSilently) {
  state.Money = 6000;
  state.Experience = 1;
  state.Salary = 75;
  state.JobTitle = "Программист";
  platform.WaitCancelled().WaitCancelled().WaitCancelled();
  Click(Offer::Contract);
  Click(Offer::Experience);
  Click(Offer::Job);
  // Each cancel keeps its price and its traffic: 6000 - 1500 - 1500 - 2000 = 1000.
  EXPECT_EQ(state.Money, 1000);
  EXPECT_EQ(log.traffic, (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(statusDraws, 0);
  EXPECT_FALSE(state.ContractActive);
  EXPECT_FALSE(ContractRuns());
  EXPECT_FALSE(mainWindow.ContractLabelVisible());
  EXPECT_EQ(state.Experience, 1);
  EXPECT_EQ(state.Salary, 75);
  EXPECT_EQ(state.JobTitle, "Программист");

  // Nothing was signed, so the contract can be bought again.
  state.Money = 2000;
  platform.WaitRunsFull();
  Click(Offer::Contract);
  EXPECT_TRUE(state.ContractActive);
}

TEST_F(ForumOffersTest, ExactMoneyBuysTheLevel) {
  state.Money = 1500;
  state.Experience = 2;
  state.Mood = 7;
  platform.WaitRunsFull();
  Click(Offer::Experience);
  // Buying experience sets the level to 4 from 2, without raising it one step at a time. The mood
  // is left alone.
  EXPECT_EQ(state.Experience, 4);
  EXPECT_EQ(state.Money, 0);
  EXPECT_EQ(state.Mood, 7);
  EXPECT_GT(statusDraws, 0);
  EXPECT_NE(game.Status().person.find("Статус: 4"), std::string::npos);
}

TEST_F(ForumOffersTest, ExactMoneyBuysTheJobOverALowerSalary) {
  state.Money = 2000;
  state.Salary = 299;
  state.JobTitle = "Программист";
  state.Experience = 3;
  platform.WaitRunsFull();
  Click(Offer::Job);
  // The job sets the salary to 300 and the title to "Киллер", and leaves experience alone.
  EXPECT_EQ(state.Salary, 300);
  EXPECT_EQ(state.JobTitle, "Киллер");
  EXPECT_EQ(state.Experience, 3);
  EXPECT_EQ(state.Money, 0);
  EXPECT_NE(game.Status().person.find("   Киллер"), std::string::npos);

  // Holding it, the offer is refused with no money taken.
  state.Money = 2500;
  Click(Offer::Job);
  EXPECT_EQ(platform.MessageTexts().back(),
            "У Вас нет необходимости заключать этот контракт: Ваша зарплата - 300!");
  EXPECT_EQ(state.Money, 2500);
}

TEST_F(ForumOffersTest, TheContractWithExactMoneyRunsToItsPayout) {
  // The fake charges a tugrik a megabyte: the price leaves nothing, so AddTraffic finds the
  // money at 0, takes it below and closes the browser before the wait.
  browser.reset();
  // The fake charges 1 a megabyte. The price leaves 0, so the 2 MB take the money to -2 and the
  // browser closes before the wait.
  FakeBrowser::Open(browser, game, log, 1);
  state.Money = 1500;
  platform.WaitRunsFull();
  Click(Offer::Contract);
  EXPECT_EQ(log.moneyBefore, std::vector<double>{0});
  EXPECT_TRUE(log.closed);
  EXPECT_EQ(browser, nullptr);
  EXPECT_EQ(platform.MessageTexts(), Strings{"У Вас закончились деньги!"});
  EXPECT_EQ(platform.waits.size(), 1u);

  EXPECT_TRUE(state.ContractActive);
  // The contract is signed with ContractDays at 0. The caption shows 30 days before the timer
  // first ticks, at an interval of 30000 ms.
  EXPECT_EQ(state.ContractDays, 0);
  EXPECT_TRUE(ContractRuns());
  EXPECT_EQ(mainWindow.ContractTimer().Interval(), 30000);
  EXPECT_TRUE(mainWindow.ContractLabelVisible());
  EXPECT_EQ(mainWindow.ContractCaption(), "ЛД: ост. 30 дней");  // before the first tick
  EXPECT_GT(statusDraws, 0);
  EXPECT_TRUE(contractAtLastDraw);  // the refresh came last
  EXPECT_EQ(state.Money, -2);

  // While it runs, every offer refuses at once.
  FakeBrowser::Open(browser, game, log);
  // The money is raised so that only the running contract can cause the refusals, and it is set
  // back to -2 afterwards.
  state.Money = 9000;
  platform.ClearShown();
  Click(Offer::Contract);
  Click(Offer::Experience);
  Click(Offer::Job);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{"Контракт уже заключен!", TwoContracts, TwoContracts}));
  state.Money = -2;

  platform.ClearShown();
  auto& timer = static_cast<ScriptedTimer&>(mainWindow.ContractTimer());
  // The first tick leaves the caption at 30 days and the second shows 29. The remaining 29 ticks
  // bring it to 0, so the contract ends after 31 ticks in all.
  timer.Fire();
  EXPECT_EQ(mainWindow.ContractCaption(), "ЛД: ост. 30 дней");
  timer.Fire();
  EXPECT_EQ(mainWindow.ContractCaption(), "ЛД: ост. 29 дней");
  EXPECT_EQ(RunContractToItsEnd(), 29);
  EXPECT_EQ(mainWindow.ContractCaption(), "ЛД: ост. 0 дней");
  // The payout of 2500 is added to the -2 left from signing: 2498.
  EXPECT_EQ(state.Money, 2498);
  EXPECT_EQ(platform.MessageTexts(), Strings{"Вы получили по контракту 2500 тугриков."});
  EXPECT_FALSE(state.ContractActive);
  EXPECT_EQ(state.ContractDays, 0);
  EXPECT_FALSE(ContractRuns());
  EXPECT_FALSE(mainWindow.ContractLabelVisible());

  // After the payout the offers are open again, the contract too.
  state.Money = 1600;
  platform.WaitRunsFull();
  // Once paid out, the contract can be signed again: 1600 - 1500 = 100.
  Click(Offer::Contract);
  EXPECT_TRUE(state.ContractActive);
  EXPECT_EQ(state.Money, 100);
}

TEST_F(ForumOffersTest, ACutDuringTheWaitDoesNotStopTheOffer) {
  state.Money = 3000;
  // The browser is cut during the wait, after the price and traffic have been taken. The level is
  // still bought: 3000 - 1500 = 1500.
  platform.WaitRunsFull([&] { browser->Disconnect(); });
  Click(Offer::Experience);
  EXPECT_TRUE(log.closed);
  EXPECT_EQ(platform.MessageTexts(), Strings{"Дисконект!"});
  EXPECT_EQ(state.Experience, 4);
  EXPECT_EQ(state.Money, 1500);
  EXPECT_GT(statusDraws, 0);
}

}  // namespace
}  // namespace ormbel
