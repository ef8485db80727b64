/*
 * Tests how the connection window fills its tariff and modem lists, shows the figures of the
 * highlighted row, and joins tariffs or buys equipment. Releasing a list label fills the list and
 * the cost list together and resets the three figure labels, and selecting a row writes that row's
 * figures and stores its speed, price and fee. BuyOrJoin then acts on the stored row of the list
 * last filled. The network card command and the close command are also tested here. The refusals,
 * the exact-money boundaries and repeated purchases are checked against the money and equipment
 * fields of the shared game state.
 */
#include <gtest/gtest.h>

#include "internet/connection_fixture.h"

namespace ormbel {
namespace {

using testing::GameEnded;
using Strings = std::vector<std::string>;

// The zero captions that every command resetting the figures leaves, with the price label read as
// a tariff's.
const Strings ZeroTariffFigures = {"Скорость: 0", "Тариф: 0", "Подключ.: 0"};
// The zero captions a filled modem list leaves, where the price label reads "Цена" instead of
// "Тариф".
const Strings ZeroModemFigures = {"Скорость: 0", "Цена: 0", "Подключ.: 0"};

class ConnectionSetupTest : public testing::ConnectionTest {};

TEST_F(ConnectionSetupTest, OpensInItsDesignState) {
  EXPECT_TRUE(setup.List().Rows().empty());
  EXPECT_TRUE(setup.CostList().Rows().empty());
  EXPECT_EQ(setup.ConnectionListMode(), "");
  EXPECT_EQ(setup.List().ListIndex(), -1);
  EXPECT_EQ(Figures(), ZeroTariffFigures);
  EXPECT_TRUE(setup.Label1Visible());
  EXPECT_EQ(setup.SelectedSpeed(), 0);
  EXPECT_EQ(setup.SelectedPrice(), 0);
  EXPECT_EQ(setup.SelectedFee(), 0);
}

// One list as the fill should leave it: its names with their speeds as item data in the main list,
// and its prices as text with the connection fees as item data in the cost list.
struct ExpectedList {
  int label;
  const char* mode;
  Strings names;
  std::vector<int> speeds;
  Strings prices;
  std::vector<int> fees;
};

TEST_F(ConnectionSetupTest, FillsEachListWithItsOffersAndNoRowHighlighted) {
  // Both are owned so that no fill is refused: the dial-up list needs a modem and the leased list
  // needs a network card.
  OwnModem();
  OwnNetworkCard();
  const ExpectedList lists[] = {
      {DialUp,
       "0",
       {"Модемное соед. (300 m)", "Модемное соед. (600 m)", "Модемное соед. (1200 m)",
        "Модемное соед. (2400 m)", "Модемное соед. (9600 m)", "Модемное соед. (16000 m)",
        "Модемное соед. (24000 m)"},
       {300, 600, 1200, 2400, 9600, 16000, 24000},
       {"1", "2", "3", "5", "7", "9", "10"},
       {0, 0, 0, 0, 0, 0, 0}},
      {Leased,
       "1",
       {"Выделенное соед. (1 v)", "Выделенное соед. (3 v)", "Выделенное соед. (4 v)",
        "Выделенное соед. (8 v)", "Выделенное соед. (20 v)", "Выделенное соед. (35 v)",
        "Выделенное соед. (50 v)"},
       {1, 3, 4, 8, 20, 35, 50},
       {"3", "3", "3", "5", "5", "6", "9"},
       {50, 70, 100, 150, 300, 380, 450}},
      {Modem,
       "2",
       {"Модем (300 m)", "Модем (600 m)", "Модем (1200 m)", "Модем (2400 m)", "Модем (9600 m)",
        "Модем (16000 m)", "Модем (24000 m)"},
       {300, 600, 1200, 2400, 9600, 16000, 24000},
       {"30", "40", "50", "70", "90", "120", "150"},
       {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const ExpectedList& expected : lists) {
    SCOPED_TRACE(expected.mode);
    Choose(expected.label, 3);  // a highlighted row from before is lost by the fill
    // Releasing the label again refills the list that is already shown. The row highlighted by
    // Choose is dropped and the index reads -1.
    Release(expected.label);
    EXPECT_EQ(setup.ConnectionListMode(), expected.mode);
    EXPECT_EQ(setup.List().ListIndex(), -1);
    ASSERT_EQ(setup.List().Rows().size(), 7u);
    ASSERT_EQ(setup.CostList().Rows().size(), 7u);
    for (std::size_t row = 0; row < 7; ++row) {
      EXPECT_EQ(setup.List().Rows()[row].text, expected.names[row]);
      EXPECT_EQ(setup.List().Rows()[row].itemData, expected.speeds[row]);
      EXPECT_EQ(setup.CostList().Rows()[row].text, expected.prices[row]);
      EXPECT_EQ(setup.CostList().Rows()[row].itemData, expected.fees[row]);
    }
    EXPECT_EQ(Figures(), expected.label == Modem ? ZeroModemFigures : ZeroTariffFigures);
    // Label1 holds the fee, and it is hidden only while the modem list is shown.
    EXPECT_EQ(setup.Label1Visible(), expected.label != Modem);
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ConnectionSetupTest, ShowsTheFiguresOfTheHighlightedRowByList) {
  OwnModem();
  OwnNetworkCard();
  struct Case {
    int label;
    int row;
    Strings figures;
    double speed;
    double price;
    int fee;
  };
  // Dial-up shows its price per hour, while the leased line shows it per megabyte along with a
  // fee.
  const Case cases[] = {
      {DialUp, 3, {"Скорость: 2400", "Тариф: 5 т./час", "Подключ. 0 т."}, 2400, 5, 0},
      {Leased, 6, {"Скорость: 50", "Тариф: 9 т./МБ", "Подключ. 450 т."}, 50, 9, 450},
      // A modem row leaves the fee label and the fee selected before alone.
      {Modem, 0, {"Скорость: 300", "Цена: 30 т.", "Подключ.: 0"}, 300, 30, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Choose(c.label, c.row);
    EXPECT_EQ(Figures(), c.figures);
    EXPECT_EQ(setup.SelectedSpeed(), c.speed);
    EXPECT_EQ(setup.SelectedPrice(), c.price);
    EXPECT_EQ(setup.SelectedFee(), c.fee);
  }
  // The loop ended on the modem list, which hides label1.
  EXPECT_FALSE(setup.Label1Visible());

  // A negative row writes no figures and stores no price, so the modem row's 30 stays.
  setup.SelectRow(-1);  // no row: nothing changes
  EXPECT_EQ(Figures(), cases[2].figures);
  EXPECT_EQ(setup.SelectedPrice(), 30);
}

TEST_F(ConnectionSetupTest, RefusedFillShowsItsNoticeAndKeepsListAndSelection) {
  struct Case {
    int label;
    const char* notice;
  };
  const Case cases[] = {{DialUp, "Купите сначала модем!!"},
                        {Leased, "Купите сначала сетевую карту!!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    // The modem list needs no equipment, so it always fills and leaves row 2 (price 50)
    // highlighted before the refused fill.
    Choose(Modem, 2);
    platform.ClearShown();
    Release(c.label);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.notice);
    EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
    EXPECT_EQ(platform.messages[0].caption, "Сообщение");
    // The figures were reset before the test; the list stays as it was.
    EXPECT_EQ(Figures(), ZeroTariffFigures);
    // The reset also shows label1 again. It is done before the equipment check, so the refusal
    // keeps it.
    EXPECT_TRUE(setup.Label1Visible());
    EXPECT_EQ(setup.ConnectionListMode(), "2");
    EXPECT_EQ(setup.List().Rows()[0].text, "Модем (300 m)");
    EXPECT_EQ(setup.List().ListIndex(), 2);
    EXPECT_EQ(setup.SelectedPrice(), 50);
  }
}

TEST_F(ConnectionSetupTest, FigureLabelsResetOnlyForListsAndConnecting) {
  struct Case {
    int label;
    bool reset;
  };
  const Case cases[] = {
      {ConnectionSetup::ConnectLabel, true},
      {ConnectionSetup::NetworkCardLabel, false},
      {ConnectionSetup::BuyOrJoinLabel, false},
      {ConnectionSetup::CloseLabel, false},
  };
  // Each label is released after a modem row is highlighted. Only the connect command resets the
  // figures, and none of the four changes the highlighted row or its price.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // With no money the purchase is refused, so the stored row and the modem ownership stay the
    // same for the next case.
    state.Money = 0;  // so that buying the modem is refused
    Choose(Modem, 1);
    if (c.label == ConnectionSetup::NetworkCardLabel) {
      // Answer 1 declines the network card question, so no card is bought.
      platform.Answer(1);
    }
    Release(c.label);
    if (c.reset) {
      // Connecting keeps the fee label hidden, and the price reads as a tariff's.
      EXPECT_EQ(Figures(), ZeroTariffFigures);
    } else {
      EXPECT_EQ(Figures(), (Strings{"Скорость: 600", "Цена: 40 т.", "Подключ.: 0"}));
    }
    EXPECT_FALSE(setup.Label1Visible());
    EXPECT_EQ(setup.List().ListIndex(), 1);
    EXPECT_EQ(setup.SelectedPrice(), 40);
  }
  EXPECT_EQ(platform.MessageTexts(), (Strings{"Сначала присоединитесь к одному из тарифов!",
                                              "Вы хотите приобрести сетевую карту за 80 тугриков?",
                                              "Не хватает денег для того, чтобы купить модем!"}));
  // Only the close label closed the window.
  EXPECT_EQ(closed, 1);
}

TEST_F(ConnectionSetupTest, BuyOrJoinWithoutAListOrARowDoesNothing) {
  // Before any list is filled, and again with the modem list shown but no row picked, BuyOrJoin
  // shows nothing and takes nothing.
  BuyOrJoin();
  Release(Modem);
  BuyOrJoin();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(state.Money, 400);
  EXPECT_EQ(state.ModemName, "нет");
}

TEST_F(ConnectionSetupTest, RefusedCommandsLeaveTheStoredRowToBuy) {
  // After a refused fill and a refused connection the highlighted modem is still bought.
  Choose(Modem, 4);
  // The dial-up fill is refused for want of a modem and the connect is refused for want of a
  // tariff. Neither replaces the list or the row stored from the modem list.
  Release(DialUp);
  Release(ConnectionSetup::ConnectLabel);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{"Купите сначала модем!!", "Сначала присоединитесь к одному из тарифов!"}));
  BuyOrJoin();
  EXPECT_EQ(state.ModemName, "Модем (9600 m)");
  EXPECT_EQ(state.ModemSpeed, 9600);
  // Modem row 4 costs 90: 400 - 90 = 310.
  EXPECT_EQ(state.Money, 310);
  EXPECT_EQ(platform.messages.size(), 2u);  // no confirmation
}

TEST_F(ConnectionSetupTest, DialUpTariffHasNoFeeAndIsJoinedEvenInDebt) {
  OwnModem();
  // A dial-up tariff has no fee, so it is joined even while the money is negative.
  state.Money = -50;
  Choose(DialUp, 3);
  BuyOrJoin();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(state.Money, -50);
  EXPECT_EQ(state.TariffName, "Модемное соед. (2400 m)");
  EXPECT_EQ(state.ConnectionKind, 0);
  EXPECT_EQ(state.ConnectFee, 0);
  EXPECT_EQ(state.TariffPrice, 5);
  EXPECT_EQ(state.TariffSpeed, 2400);
  // The status was redrawn.
  EXPECT_EQ(Lines(game.Status().internet)[0], "Интернет: Модемное соед. (2400 m)");
  EXPECT_EQ(Lines(game.Status().person)[2], "Денег: -50");
}

TEST_F(ConnectionSetupTest, LeasedLineFeeNeedsTheMoneyAndEqualPasses) {
  OwnNetworkCard();
  // The leased row 6 fee is 450, one more than the money, so joining is refused and nothing
  // changes.
  state.Money = 449;
  Choose(Leased, 6);
  BuyOrJoin();
  EXPECT_EQ(platform.MessageTexts(), Strings{"Вы не можете подключиться - не хватает денег!"});
  EXPECT_EQ(platform.messages[0].caption, "Сообщение");
  EXPECT_EQ(state.Money, 449);
  EXPECT_EQ(state.TariffName, "нет (0)");

  // Equal money passes and the whole fee is taken: 450 - 450 = 0.
  state.Money = 450;
  BuyOrJoin();
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(state.Money, 0);
  EXPECT_EQ(state.TariffName, "Выделенное соед. (50 v)");
  EXPECT_EQ(state.ConnectionKind, 1);
  EXPECT_EQ(state.TariffPrice, 9);
  EXPECT_EQ(state.TariffSpeed, 50);
  EXPECT_EQ(state.ConnectFee, 450);
  EXPECT_EQ(Lines(game.Status().internet)[1], "   Тариф: 9т./МБ, подкл. 450 т.");
}

TEST_F(ConnectionSetupTest, JoiningAgainPaysAgainAndReplacesTheTariff) {
  OwnModem();
  OwnNetworkCard();
  Choose(Leased, 0);
  BuyOrJoin();
  // The same leased row is joined twice and its fee of 50 is paid each time: 400 - 50 - 50 = 300.
  BuyOrJoin();
  EXPECT_EQ(state.Money, 300);
  Choose(DialUp, 6);
  BuyOrJoin();
  // Switching to a dial-up tariff pays nothing and gives nothing of the leased fee back.
  EXPECT_EQ(state.Money, 300);  // no refund
  EXPECT_EQ(state.TariffName, "Модемное соед. (24000 m)");
  EXPECT_EQ(state.ConnectionKind, 0);
  EXPECT_EQ(state.ConnectFee, 0);
  EXPECT_EQ(state.TariffPrice, 10);
}

TEST_F(ConnectionSetupTest, ModemNeedsItsPriceAndEqualPasses) {
  // Modem row 6 costs 150, so 149 is refused and 150 buys it with nothing left.
  state.Money = 149;
  Choose(Modem, 6);
  BuyOrJoin();
  EXPECT_EQ(platform.MessageTexts(), Strings{"Не хватает денег для того, чтобы купить модем!"});
  EXPECT_EQ(state.ModemName, "нет");
  EXPECT_EQ(state.Money, 149);

  state.Money = 150;
  BuyOrJoin();
  EXPECT_EQ(state.Money, 0);
  EXPECT_EQ(state.ModemName, "Модем (24000 m)");
  EXPECT_EQ(state.ModemSpeed, 24000);
  EXPECT_EQ(Lines(game.Status().internet)[3], "Модем: Модем (24000 m) (24000)");
}

TEST_F(ConnectionSetupTest, BuyingAModemAgainPaysAgain) {
  Choose(Modem, 0);
  BuyOrJoin();
  BuyOrJoin();
  setup.SelectRow(1);
  BuyOrJoin();
  // Buying the modem a second time pays again, and SelectRow(1) then buys row 1, which replaces
  // the modem.
  EXPECT_EQ(state.Money, 400 - 30 - 30 - 40);
  EXPECT_EQ(state.ModemName, "Модем (600 m)");
  EXPECT_EQ(state.ModemSpeed, 600);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ConnectionSetupTest, NetworkCardIsAskedForAndTakesNoMoneyTest) {
  Choose(Modem, 0);
  // 30 is less than the card's 80, yet the question is asked anyway.
  state.Money = 30;
  platform.Answer(1);
  Release(ConnectionSetup::NetworkCardLabel);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Вы хотите приобрести сетевую карту за 80 тугриков?");
  EXPECT_EQ(platform.messages[0].buttons, ButtonsYesNo);
  EXPECT_EQ(platform.messages[0].caption, "Подтверждение");
  EXPECT_EQ(state.NetCardName, "нет");
  EXPECT_EQ(state.Money, 30);

  // Answer 0 accepts the question. The card is bought without testing the money, which leaves 30 -
  // 80 = -50.
  platform.Answer(0);
  Release(ConnectionSetup::NetworkCardLabel);
  EXPECT_EQ(state.NetCardName, "есть");
  EXPECT_EQ(state.Money, -50);
  EXPECT_EQ(platform.messages.size(), 2u);  // no confirmation
  EXPECT_EQ(Lines(game.Status().internet)[4], "Сетевая карта: есть");
  // Buying the card leaves the modem row's figures in place.
  EXPECT_EQ(Figures(), (Strings{"Скорость: 300", "Цена: 30 т.", "Подключ.: 0"}));

  platform.ClearShown();
  // Once the card is owned, the question is replaced by a refusal and no money is taken.
  Release(ConnectionSetup::NetworkCardLabel);
  EXPECT_EQ(platform.MessageTexts(), Strings{"У Вас уже есть сетевая карта!"});
  EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
  EXPECT_EQ(state.Money, -50);
}

TEST_F(ConnectionSetupTest, NetworkCardBelowTheRuinLimitEndsTheGame) {
  // With the 80 taken unasked, -30 becomes -110, which passes the ruin limit. The game ends with
  // its notice and a GameEnded throw.
  state.Money = -30;
  platform.Answer(0);
  EXPECT_THROW(Release(ConnectionSetup::NetworkCardLabel), GameEnded);
  EXPECT_EQ(state.Money, -110);
  EXPECT_EQ(platform.messages.back().text,
            "Да, с деньгами Вы не в дружбе... Короче, комп пришлось продать.");
}

TEST_F(ConnectionSetupTest, ReturnClosesTheWindowAndChangesNothing) {
  Choose(Modem, 0);
  Release(ConnectionSetup::CloseLabel);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(state.Money, 400);
  EXPECT_EQ(wentOnline, 0);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace ormbel
