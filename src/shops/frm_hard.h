#pragma once

#include <QDialog>
#include <array>

#include "core/game.h"
#include "shops/hardware_shop.h"

class QLabel;
class QListWidget;

namespace ormbel::ui {

class CommandLabel;

// The hardware shop window: six category labels, the price and level of the highlighted
// part, "Купить!" and "Вернуться" on the left, the parts of the shown category on the right.
// The main window opens it modally with exec(); each opening starts afresh.
class frmHard : public QDialog {
  Q_OBJECT

 public:
  explicit frmHard(Game& game, QWidget* parent = nullptr);

  // 0..5 the categories, 6 "Купить!", 7 "Вернуться".
  static constexpr int LabelCount = 8;
  CommandLabel* lblMenu(int index) const { return lblMenu_.at(static_cast<std::size_t>(index)); }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QListWidget* lst() const { return lst_; }
  QListWidget* lstCost() const { return lstCost_; }
  const HardwareShop& Rules() const { return shop_; }

 protected:
  // Only "Вернуться" and the title bar's close button close the shop.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void HardShopCommand(int index);
  void ShowSelectedItem(int row);
  void Render();

  HardwareShop shop_;
  std::array<CommandLabel*, LabelCount> lblMenu_{};
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QListWidget* lst_ = nullptr;
  QListWidget* lstCost_ = nullptr;
  int shownRevision_ = -1;
};

}  // namespace ormbel::ui
