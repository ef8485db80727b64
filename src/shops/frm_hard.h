#pragma once

#include <array>

#include "core/child_dialog.h"
#include "core/session.h"
#include "shops/hardware_shop.h"

class QLabel;
class QListWidget;

namespace ormbel::ui {

class CommandLabel;
class ItemListBox;

// The hardware shop window: six category labels, the price and level of the highlighted
// part, "Купить!" and "Вернуться" on the left, the parts of the shown category on the right.
class frmHard : public ChildDialog {
  Q_OBJECT

 public:
  explicit frmHard(Session& session, QWidget* parent = nullptr);

  // 0..5 the categories, 6 "Купить!", 7 "Вернуться".
  static constexpr int LabelCount = 8;
  CommandLabel* lblMenu(int index) const { return lblMenu_.at(static_cast<std::size_t>(index)); }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  ItemListBox* lst() const { return lst_; }
  QListWidget* lstCost() const { return lstCost_; }
  const HardwareShop& Rules() const { return shop_; }

 private:
  void Render() override;

  HardwareShop shop_;
  std::array<CommandLabel*, LabelCount> lblMenu_{};
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  ItemListBox* lst_ = nullptr;
  QListWidget* lstCost_ = nullptr;
  int shownRevision_ = -1;
};

}  // namespace ormbel::ui
