/*
 * Applies the hardware shop's rules. A category label fills the visible list and, row for row, a
 * hidden price list. Selecting a row copies its level and price into the captions and the selected
 * fields. Buying checks those fields against the game state before charging money and filling the
 * part's slot. Command is the single entry from the window's labels, and a category must be filled
 * first: an empty Tag or a zero price or level makes BuySelected do nothing.
 */
#include "shops/hardware_shop.h"

#include "core/number_format.h"

namespace ormbel {

HardwareShop::HardwareShop(Game& game) : game_(game) {}

void HardwareShop::Command(int labelIndex) {
  // Labels 0..5 map straight to HardwareCategory values, 6 and 7 buy or close, and any other index
  // is ignored.
  if (labelIndex >= 0 && labelIndex < HardwareCategoryCount) {
    FillCategory(static_cast<HardwareCategory>(labelIndex));
  } else if (labelIndex == BuyLabel) {
    BuySelected();
  } else if (labelIndex == CloseLabel && onClose_) {
    onClose_();
  }
}

void HardwareShop::FillCategory(HardwareCategory category) {
  const auto items = HardwareItems(category);
  ormbel::FillCategory(lst_, static_cast<int>(category), items);
  // Rebuilt in step with lst_, so row i of the list has its price at index i; ShowSelectedItem
  // reads it by the list index.
  lstCost_.clear();
  for (const CatalogueEntry& item : items) {
    lstCost_.push_back(FormatNumber(int{item.price}));
  }
  // On an empty category no row gets highlighted, so the captions keep their previous text.
  SelectRow(0);
}

void HardwareShop::SelectRow(int row) {
  lst_.SetListIndex(row);
  if (lst_.Selected() != nullptr) {
    ShowSelectedItem();
  }
}

void HardwareShop::ShowSelectedItem() {
  const ItemRow& row = *lst_.Selected();
  const std::string& priceText = lstCost_.at(static_cast<std::size_t>(lst_.ListIndex()));
  label1_ = "Технологии: " + FormatNumber(row.itemData);
  label2_ = "Цена: " + priceText;
  // The price is read back from its formatted text, not from the catalogue entry, so it relies on
  // ParseNumber undoing FormatNumber.
  selectedPrice_ = static_cast<std::int16_t>(ParseNumber(priceText));
  selectedLevel_ = static_cast<std::int16_t>(row.itemData);
}

void HardwareShop::BuySelected() {
  // Returns silently before any category is chosen (empty Tag), or when the selected item has a
  // zero price or level.
  if (lst_.Tag.empty() || selectedPrice_ == 0 || selectedLevel_ == 0 ||
      lst_.Selected() == nullptr) {
    return;
  }
  GameState& state = game_.state;
  // Money and the slot are read now: the clock and breakdowns change them while the shop
  // is open.
  if (state.Money < selectedPrice_) {
    game_.ShowMessage("У Вас нет столько денег!\r\n\r\nНужно - " +
                          FormatNumber(int{selectedPrice_}) + ", у Вас - " +
                          FormatNumber(state.Money),
                      ButtonsClose, "Обломилась покупочка...");
    return;
  }

  // Tag holds the category number written by FillCategory, so it is parsed back here.
  const auto category = static_cast<HardwareCategory>(static_cast<int>(ParseNumber(lst_.Tag)));
  ItemSlot slot = HardwareSlot(state, category);
  bool downgradeAccepted = false;
  // Parts are compared by level alone: an equal level counts as owned even under another name.
  if (selectedLevel_ == slot.level) {
    game_.ShowMessage("У Вас уже есть эта фича!", ButtonsClose, "Сообщение");
    return;
  }
  if (selectedLevel_ < slot.level) {
    // Any answer other than 0 cancels the downgrade.
    if (game_.ShowMessage("Вы хотите установить фичу, фиговее текущей?\r\n\r\n"
                          "Внимание: в этом случае Ваше настроение уменьшится!",
                          ButtonsYesNo, "Предупреждение") != 0) {
      return;
    }
    downgradeAccepted = true;
  }

  // Only an accepted downgrade costs mood. Example: Money 400, a level-3 part at 150 over an
  // installed level 2 leaves Money 250 and Mood unchanged.
  if (downgradeAccepted) {
    --state.Mood;
  }
  state.Money -= selectedPrice_;
  const std::string name = lst_.Selected()->text;
  slot.Fill(name, selectedLevel_);
  game_.ShowMessage("Спасибо за покупку!", ButtonsClose, name);
  // The status panels are refreshed only after the thank-you notice is closed.
  game_.RefreshStatus();
}

}  // namespace ormbel
