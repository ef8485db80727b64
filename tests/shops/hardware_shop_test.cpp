/*
 * Tests the hardware shop's rules without a window, on a GameTest fixture. Command with a category
 * number fills the list and the cost list and selects row 0, and SelectRow moves the selection.
 * Command(BuyLabel) checks, in order, that a category is shown, that money covers the price, and
 * that the level differs from the installed one. A weaker part needs a yes and costs a mood point;
 * a passing purchase then fills the slot, takes the money and shows the thanks. The fixture starts
 * at 400 money and mood 10, and its platform records every message and replies with scripted
 * answers.
 */
#include "shops/hardware_shop.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace ormbel {
namespace {

using testing::GameEnded;
using Strings = std::vector<std::string>;

// The yes/no warning shown before a part of lower level than the installed one goes in.
constexpr const char* Downgrade =
    "Вы хотите установить фичу, фиговее текущей?\r\n\r\n"
    "Внимание: в этом случае Ваше настроение уменьшится!";

class HardwareShopTest : public testing::GameTest {
 protected:
  // Shows a category and highlights a row, as the player's releases and clicks do.
  void Choose(HardwareCategory category, int row) {
    // A category's enum value is also its command number, 0 to 5.
    shop.Command(static_cast<int>(category));
    shop.SelectRow(row);
  }
  void Buy() { shop.Command(HardwareShop::BuyLabel); }

  // Built on the fixture's game, so purchases land in the fixture's state and platform.
  HardwareShop shop{game};
};

TEST_F(HardwareShopTest, OpensEmptyWithItsDesignTexts) {
  EXPECT_TRUE(shop.List().Rows().empty());
  // Before any command there are no rows, the Tag is empty, the index is -1 and all figures are 0.
  EXPECT_EQ(shop.List().Tag, "");
  EXPECT_EQ(shop.List().ListIndex(), -1);
  EXPECT_EQ(shop.Label1Caption(), "Технологии: 0");
  EXPECT_EQ(shop.Label2Caption(), "Цена: 0");
  EXPECT_EQ(shop.SelectedPrice(), 0);
  EXPECT_EQ(shop.SelectedLevel(), 0);
}

TEST_F(HardwareShopTest, CategoryFillsTheListsAndShowsRowZero) {
  shop.Command(1);  // "ОЗУ"
  // Tag holds the shown category's number as text. Row 13 carries its level 9 as item data, and
  // its price 6900 sits at the same index in the cost list.
  EXPECT_EQ(shop.List().Tag, "1");
  ASSERT_EQ(shop.List().Rows().size(), 15u);
  EXPECT_EQ(shop.List().Rows()[13].text, "2 ГБ");
  EXPECT_EQ(shop.List().Rows()[13].itemData, 9);
  ASSERT_EQ(shop.CostList().size(), 15u);
  EXPECT_EQ(shop.CostList()[13], "6900");
  EXPECT_EQ(shop.List().ListIndex(), 0);
  EXPECT_EQ(shop.Label1Caption(), "Технологии: 1");
  EXPECT_EQ(shop.Label2Caption(), "Цена: 20");
  EXPECT_EQ(shop.SelectedPrice(), 20);
  EXPECT_EQ(shop.SelectedLevel(), 1);
}

TEST_F(HardwareShopTest, RowDisplayAndRefillOfTheShownCategory) {
  Choose(HardwareCategory::Cpu, 9);
  EXPECT_EQ(shop.Label1Caption(), "Технологии: 10");
  EXPECT_EQ(shop.Label2Caption(), "Цена: 20000");
  EXPECT_EQ(shop.SelectedPrice(), 20000);
  EXPECT_EQ(shop.SelectedLevel(), 10);

  // Commanding the shown category again refills it and returns to row 0 instead of keeping row 9.
  shop.Command(0);  // the same category again: row 0 and its figures come back
  EXPECT_EQ(shop.List().ListIndex(), 0);
  EXPECT_EQ(shop.Label1Caption(), "Технологии: 1");
  EXPECT_EQ(shop.Label2Caption(), "Цена: 100");
  EXPECT_EQ(shop.SelectedPrice(), 100);
}

TEST_F(HardwareShopTest, BuyingBeforeAnyCategoryDoesNothing) {
  // With an empty Tag, Buy returns before any check.
  Buy();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(state.Money, 400);
}

TEST_F(HardwareShopTest, BuysTheFirstRowRightAfterAFill) {
  shop.Command(0);
  // Command alone selects row 0, so this buys the 100-priced first processor: 400 - 100 = 300.
  Buy();
  EXPECT_EQ(state.Money, 300);
  EXPECT_EQ(state.CpuName, "3x86");
  EXPECT_EQ(state.CpuLevel, 1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Спасибо за покупку!");
  EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
  EXPECT_EQ(platform.messages[0].caption, "3x86");
  EXPECT_EQ(Lines(game.Status().hardware)[1], "   Процессор: 3x86 (1)");
  EXPECT_EQ(Lines(game.Status().person)[2], "Денег: 300");
  // The window stays as it was.
  EXPECT_EQ(shop.List().Tag, "0");
  EXPECT_EQ(shop.List().ListIndex(), 0);
}

TEST_F(HardwareShopTest, TheStatusIsRedrawnOnlyAfterTheThanks) {
  shop.Command(0);
  // The answer callback runs while the thanks is shown and still sees 400, so the status is
  // redrawn after the message.
  platform.Answer(0, [&] { EXPECT_EQ(Lines(game.Status().person)[2], "Денег: 400"); });
  Buy();
  EXPECT_EQ(Lines(game.Status().person)[2], "Денег: 300");
}

TEST_F(HardwareShopTest, EveryCategoryBuysIntoItsOwnSlot) {
  state.Money = 100000;
  for (int k = 0; k < HardwareCategoryCount; ++k) {
    // Row 1 of each category is bought, for a total of 200 + 50 + 100 + 70 + 400 + 80 = 900.
    Choose(static_cast<HardwareCategory>(k), 1);
    Buy();
  }
  EXPECT_EQ(state.CpuName, "4x86");
  EXPECT_EQ(state.RamName, "2 МБ");
  EXPECT_EQ(state.HddName, "1 ГБ");
  EXPECT_EQ(state.VideoName, "2 МБ");
  EXPECT_EQ(state.MonitorName, "640x480");
  EXPECT_EQ(state.MonitorLevel, 3);
  EXPECT_EQ(state.CdName, "CD 2x");
  EXPECT_EQ(state.Money, 100000 - 200 - 50 - 100 - 70 - 400 - 80);
}

TEST_F(HardwareShopTest, ExactMoneyIsEnough) {
  // Money equal to the price is enough and leaves 0.
  state.Money = 500;
  Choose(HardwareCategory::Cpu, 3);
  Buy();
  EXPECT_EQ(state.Money, 0);
  EXPECT_EQ(state.CpuName, "Pentuim MMX");
  EXPECT_EQ(state.CpuLevel, 4);
}

TEST_F(HardwareShopTest, TooLittleMoneyNamesThePriceAndTheMoney) {
  struct Case {
    double money;
    const char* text;
  };
  // Money is printed as a plain number with its fraction and sign kept. A refusal leaves both the
  // money and the slot's starting name unchanged.
  for (const Case& c : {Case{499, "У Вас нет столько денег!\r\n\r\nНужно - 500, у Вас - 499"},
                        Case{99.5, "У Вас нет столько денег!\r\n\r\nНужно - 500, у Вас - 99.5"},
                        Case{-40, "У Вас нет столько денег!\r\n\r\nНужно - 500, у Вас - -40"}}) {
    // Clears the recorded messages so that index 0 is this case's message.
    platform.ClearShown();
    state.Money = c.money;
    Choose(HardwareCategory::Cpu, 3);
    Buy();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.text);
    EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
    EXPECT_EQ(platform.messages[0].caption, "Обломилась покупочка...");
    EXPECT_EQ(state.Money, c.money);
    EXPECT_EQ(state.CpuName, "нет");
  }
}

TEST_F(HardwareShopTest, MoneyIsCheckedBeforeTheLevel) {
  // A part at the same level with too little money is refused for the money first, not as already
  // installed.
  HardwareSlot(state, HardwareCategory::Cpu).Fill("3x86", 1);
  state.Money = 50;
  shop.Command(0);
  Buy();
  EXPECT_EQ(platform.MessageTexts(),
            Strings{"У Вас нет столько денег!\r\n\r\nНужно - 100, у Вас - 50"});
}

TEST_F(HardwareShopTest, APartOfTheInstalledLevelIsRefused) {
  Choose(HardwareCategory::Ram, 0);  // "1 МБ", level 1
  Buy();
  Choose(HardwareCategory::Ram, 1);  // "2 МБ", level 1 too
  Buy();
  Choose(HardwareCategory::Ram, 0);  // the same row again
  Buy();
  // An equal level is refused whatever the name. Only the first buy takes its 20, which leaves
  // 380.
  EXPECT_EQ(platform.MessageTexts(), (Strings{"Спасибо за покупку!", "У Вас уже есть эта фича!",
                                              "У Вас уже есть эта фича!"}));
  EXPECT_EQ(platform.messages[1].buttons, ButtonsClose);
  EXPECT_EQ(platform.messages[1].caption, "Сообщение");
  EXPECT_EQ(state.RamName, "1 МБ");
  EXPECT_EQ(state.Money, 380);
}

TEST_F(HardwareShopTest, AWeakerPartDeclinedChangesNothing) {
  HardwareSlot(state, HardwareCategory::Cpu).Fill("Pentium", 3);
  shop.Command(0);
  // Answer 1 declines the warning, so the money, mood and slot stay as they were.
  platform.Answer(1);
  Buy();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, Downgrade);
  EXPECT_EQ(platform.messages[0].buttons, ButtonsYesNo);
  EXPECT_EQ(platform.messages[0].caption, "Предупреждение");
  EXPECT_EQ(state.Money, 400);
  EXPECT_EQ(state.Mood, 10);
  EXPECT_EQ(state.CpuName, "Pentium");
}

TEST_F(HardwareShopTest, AWeakerPartAcceptedCostsAMoodPoint) {
  HardwareSlot(state, HardwareCategory::Cpu).Fill("Pentium", 3);
  shop.Command(0);
  // Answer 0 accepts: the part goes in at full price and mood drops from 10 to 9.
  platform.Answer(0);
  Buy();
  EXPECT_EQ(platform.MessageTexts(), (Strings{Downgrade, "Спасибо за покупку!"}));
  EXPECT_EQ(state.Mood, 9);
  EXPECT_EQ(state.Money, 300);
  EXPECT_EQ(state.CpuName, "3x86");
  EXPECT_EQ(state.CpuLevel, 1);
}

TEST_F(HardwareShopTest, AWeakerPartAtMoodZeroEndsTheGameAfterTheThanks) {
  state.Mood = 0;
  HardwareSlot(state, HardwareCategory::Cpu).Fill("Pentium", 3);
  shop.Command(0);
  platform.Answer(0);
  // At mood 0 the accepted part leaves mood at -1. The purchase and its thanks still happen, then
  // the death message is shown and GameEnded leaves Buy.
  EXPECT_THROW(Buy(), GameEnded);
  EXPECT_EQ(platform.MessageTexts(),
            (Strings{Downgrade, "Спасибо за покупку!", "Ужасно разозлившись, Вы повесились..."}));
  EXPECT_EQ(state.Mood, -1);
  EXPECT_EQ(state.CpuName, "3x86");
}

TEST_F(HardwareShopTest, ABrokenSlotTakesAnyPartWithoutAQuestion) {
  state.Money = 1000;
  Choose(HardwareCategory::Hdd, 5);  // "15 ГБ", level 3
  Buy();
  // A breakdown while the shop is open empties the slot; the next purchase sees it.
  HardwareSlot(state, HardwareCategory::Hdd).Empty();
  Choose(HardwareCategory::Hdd, 0);
  Buy();
  EXPECT_EQ(platform.MessageTexts(), (Strings{"Спасибо за покупку!", "Спасибо за покупку!"}));
  EXPECT_EQ(state.HddName, "800 МБ");
  EXPECT_EQ(state.Mood, 10);
  EXPECT_EQ(state.Money, 1000 - 500 - 60);
}

TEST_F(HardwareShopTest, MoneyIsReadWhenBuying) {
  shop.Command(0);
  // Money is read at Buy, not when the category was filled.
  state.Money = 99;  // the midnight took its share while the shop was open
  Buy();
  EXPECT_EQ(platform.MessageTexts(),
            Strings{"У Вас нет столько денег!\r\n\r\nНужно - 100, у Вас - 99"});
}

TEST_F(HardwareShopTest, ReturnAsksTheWindowToClose) {
  int closes = 0;
  shop.SetCloseHandler([&] { ++closes; });
  // Return only calls the close handler, once, and shows nothing.
  shop.Command(HardwareShop::CloseLabel);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace ormbel
