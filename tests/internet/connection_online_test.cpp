/*
 * Tests the connect command of the connection window: its checks, its dial-up wait and its random
 * draw. Each test lets Equip put a tariff, a system and a browser into the shared game state,
 * changes one field and then releases the connect label. The scripted platform records the
 * messages, waits and draw ranges the command asks for, and the fixture's counters show whether
 * the window went online or closed. The scripted draw decides the outcome, so the tests pin down
 * which draws fail, which notice each connection kind gives, and that connecting never takes
 * money.
 */
#include <gtest/gtest.h>

#include "core/timing.h"
#include "internet/connection_fixture.h"

namespace ormbel {
namespace {

using Strings = std::vector<std::string>;

// A player who joined a tariff and installed a system and a browser.
class ConnectionOnlineTest : public testing::ConnectionTest {
 protected:
  // Kind 0 gets the dial-up tariff name and any other kind the leased one. The system and browser
  // are set to real names so that only the field a test changes can cause a refusal.
  void Equip(std::int16_t kind, double price) {
    state.TariffName = kind == 0 ? "Модемное соед. (300 m)" : "Выделенное соед. (1 v)";
    state.ConnectionKind = kind;
    state.TariffPrice = price;
    state.OsName = "Win 95";
    state.BrowserName = "NetSurfer";
  }
  void Connect() { Release(ConnectionSetup::ConnectLabel); }
};

// The checks run in a fixed order (tariff, then software, then money), and only the first failing
// one is shown.
TEST_F(ConnectionOnlineTest, RefusalsComeInTheirOrder) {
  constexpr const char* NoTariff = "Сначала присоединитесь к одному из тарифов!";
  constexpr const char* NoSoftware =
      "Чтобы подключиться к Интернету, нужно установить систему и Web-браузер!";
  constexpr const char* NoMoney = "У Вас слишком мало денег!";
  struct Case {
    const char* name;
    std::function<void(GameState&)> change;
    const char* notice;
  };
  const Case cases[] = {
      // With no tariff, no system and no money only the tariff is named.
      {"nothing",
       [](GameState& s) {
         // "нет (0)" is the tariff name that counts as no tariff, so this case fails first even
         // though the system, browser and money are all missing too.
         s.TariffName = "нет (0)";
         s.OsName = "нет";
         s.BrowserName = "нет";
         s.Money = -5;
       },
       NoTariff},
      {"no browser",
       [](GameState& s) {
         s.BrowserName = "нет";
         // Debt is added here, yet the software notice still wins, so software is checked before
         // money.
         s.Money = -5;
       },
       NoSoftware},
      {"no system", [](GameState& s) { s.OsName = "нет"; }, NoSoftware},
      {"money below the price", [](GameState& s) { s.Money = 6.5; }, NoMoney},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is rebuilt from a fully equipped leased tariff costing 7 with 400 in hand. That
    // way the change made by the previous case does not carry over.
    Equip(1, 7);
    state.Money = 400;
    c.change(state);
    // The shown lists gather across the loop. Clearing them lets the size check see only this
    // case's message.
    platform.ClearShown();
    Connect();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.notice);
    EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
    EXPECT_EQ(platform.messages[0].caption, "Сообщение");
    // A refusal stops before the wait and before the draw.
    EXPECT_TRUE(platform.waits.empty());
    EXPECT_TRUE(platform.drawRanges.empty());
  }
  EXPECT_EQ(wentOnline, 0);
}

TEST_F(ConnectionOnlineTest, DialUpWaitsForTheModemAndMoneyEqualToThePricePasses) {
  Equip(0, 5);
  state.Money = 5;
  // Draw 2 is one of the draws that connect; 1, 5 and 7 fail.
  platform.WaitRunsFull().Draw(2);
  Connect();
  ASSERT_EQ(platform.waits.size(), 1u);
  EXPECT_EQ(platform.waits[0].text, "Подождите, пока модем подключается к провайдеру.");
  EXPECT_EQ(platform.waits[0].durationMs, timing::DialUpConnectWaitMs);
  EXPECT_EQ(timing::DialUpConnectWaitMs, 3000);
  EXPECT_EQ(platform.waits[0].caption, "Идет подключение...");
  // The command asks the platform for one draw with a range of 8.
  EXPECT_EQ(platform.drawRanges, std::vector<int>{8});
  EXPECT_EQ(wentOnline, 1);
  EXPECT_TRUE(platform.messages.empty());
  // Money equal to the price passes the check, and connecting itself takes no money.
  EXPECT_EQ(state.Money, 5);
}

TEST_F(ConnectionOnlineTest, CancelledDialUpWaitEndsSilently) {
  Equip(0, 1);
  // The cancel ends the command before the draw, with no notice and without closing the window.
  platform.WaitCancelled();
  Connect();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.drawRanges.empty());
  EXPECT_EQ(wentOnline, 0);
  EXPECT_EQ(closed, 0);
}

TEST_F(ConnectionOnlineTest, MoneyIsNotTestedAgainAfterTheWait) {
  Equip(0, 10);
  // The debt set during the wait does not stop the connection, so money is checked only before the
  // wait.
  platform.WaitRunsFull([&] { state.Money = -20; }).Draw(4);
  Connect();
  EXPECT_EQ(wentOnline, 1);
  EXPECT_EQ(state.Money, -20);
}

TEST_F(ConnectionOnlineTest, FailedDrawsShowTheirNoticeByConnectionKind) {
  struct Case {
    std::int16_t kind;
    int draw;
    const char* notice;
  };
  const Case cases[] = {
      {0, 1, "Не удалось дозвониться: телефон занят."},
      {0, 5, "Произошла ошибка связи."},
      {0, 7, "Идут профилактические работы, перезвоните позже..."},
      {1, 1, "Ошибка при отсылке запроса."},
      {1, 5, "Провайдер не отвечает. Возможно, ошибка связи."},
      {1, 7, "Неопознанная ошибка."},
      {2, 1, "Ошибка при отсылке запроса."},  // any kind but 0 is a leased line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    Equip(c.kind, 3);
    platform.ClearShown();
    // Only dial-up opens a wait before the draw, so the wait is scripted only for kind 0.
    if (c.kind == 0) {
      platform.WaitRunsFull();
    }
    platform.Draw(c.draw);
    Connect();
    EXPECT_EQ(platform.waits.size(), c.kind == 0 ? 1u : 0u);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.notice);
    EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
    EXPECT_EQ(platform.messages[0].caption, "Сообщение");
  }
  EXPECT_EQ(wentOnline, 0);
  // 400 is the fixture's starting money: a failed connection takes nothing.
  EXPECT_EQ(state.Money, 400);
}

TEST_F(ConnectionOnlineTest, EveryOtherDrawConnectsWithoutChargeOrStatus) {
  int statusRedraws = 0;
  game.SetStatusListener([&] { ++statusRedraws; });
  // Both kinds are tried with every draw that connects, 5 draws each, so 10 connections in all.
  for (std::int16_t kind : {0, 1}) {
    for (int draw : {2, 3, 4, 6, 8}) {
      SCOPED_TRACE(draw);
      Equip(kind, 3);
      wentOnline = 0;
      if (kind == 0) {
        platform.WaitRunsFull();
      }
      platform.Draw(draw);
      Connect();
      EXPECT_EQ(wentOnline, 1);
    }
  }
  EXPECT_TRUE(platform.messages.empty());
  // The five dial-up runs each opened one wait; the leased runs opened none.
  EXPECT_EQ(platform.waits.size(), 5u);  // dial-up only
  EXPECT_EQ(state.Money, 400);
  EXPECT_EQ(statusRedraws, 0);
  EXPECT_EQ(closed, 0);
}

TEST_F(ConnectionOnlineTest, FailedConnectionKeepsTheHighlightedRow) {
  Equip(1, 3);
  Choose(Modem, 5);
  platform.Draw(7);
  Connect();
  // The failed connect reset the figure labels to the tariff's zero captions.
  EXPECT_EQ(Figures(), (Strings{"Скорость: 0", "Тариф: 0", "Подключ.: 0"}));
  EXPECT_EQ(setup.List().ListIndex(), 5);
  BuyOrJoin();
  // The highlighted row still names modem row 5, so the purchase goes through: 400 - 120 = 280.
  EXPECT_EQ(state.ModemName, "Модем (16000 m)");
  EXPECT_EQ(state.Money, 280);
}

}  // namespace
}  // namespace ormbel
