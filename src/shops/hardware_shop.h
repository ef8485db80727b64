#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/item_list.h"
#include "shops/catalogue.h"

namespace ormbel {

// The rules of the hardware shop (frmHard): one part per category, bought for money and
// compared with the installed part by level alone.
class HardwareShop {
 public:
  // Label indexes beside the six category labels 0..5.
  static constexpr int BuyLabel = 6;
  static constexpr int CloseLabel = 7;

  explicit HardwareShop(Game& game);
  HardwareShop(const HardwareShop&) = delete;
  HardwareShop& operator=(const HardwareShop&) = delete;

  // The release of lblMenu(i), whatever the button: 0..5 show that category, 6 buys the
  // highlighted part, 7 closes the window.
  void Command(int labelIndex);

  // Fills the list with a category and highlights its first row.
  void FillCategory(HardwareCategory category);
  // A click on a row of lst; selecting a row from code runs it too.
  void SelectRow(int row);
  void BuySelected();

  // Called by "Вернуться"; the window closes itself.
  void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }

  const ItemList& List() const { return lst_; }
  // The hidden price list (lstCost), row for row beside lst.
  const std::vector<std::string>& CostList() const { return lstCost_; }
  const std::string& Label1Caption() const { return label1_; }  // the level
  const std::string& Label2Caption() const { return label2_; }  // the price
  std::int16_t SelectedPrice() const { return selectedPrice_; }
  std::int16_t SelectedLevel() const { return selectedLevel_; }

 private:
  void ShowSelectedItem();

  Game& game_;
  ItemList lst_;
  std::vector<std::string> lstCost_;
  std::string label1_ = "Технологии: 0";
  std::string label2_ = "Цена: 0";
  std::int16_t selectedPrice_ = 0;
  std::int16_t selectedLevel_ = 0;
  std::function<void()> onClose_;
};

}  // namespace ormbel
