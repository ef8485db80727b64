/*
 * Builds the hardware shop window around a HardwareShop that holds the rules and the shop's state.
 * Labels and list rows forward their index to the shop. Render copies the shop's list, prices and
 * two figures back into the widgets.
 */
#include "shops/frm_hard.h"

#include <QLabel>
#include <QListWidget>

#include "core/command_label.h"
#include "core/item_list_box.h"
#include "core/list_widgets.h"
#include "shops/shop_widgets.h"

namespace ormbel::ui {

frmHard::frmHard(Session& session, QWidget* parent)
    : ChildDialog(QStringLiteral("Железо"), 5910, 3930, parent), shop_(session.game) {
  lst_ = ShopListBox(this);
  lstCost_ = new QListWidget(this);
  lstCost_->setObjectName(QStringLiteral("lstCost"));
  lstCost_->setGeometry(TwipRect(1680, 2100, 225, 255));
  lstCost_->hide();

  // Makes one closure per label that captures its own index, so label k calls shop_.Command(k).
  // The category labels start at 105 and stand 315 apart, which puts the sixth at 1680.
  const auto command = [this](int index) { return [this, index] { shop_.Command(index); }; };
  for (int k = 0; k < HardwareCategoryCount; ++k) {
    const auto caption = HardwareCategoryCaption(static_cast<HardwareCategory>(k));
    lblMenu_[k] = AddCommandLabel(k, QString::fromUtf8(caption.data(), caption.size()),
                                  ShopLabelPlace(105 + 315 * k), command(k));
  }
  label2_ = ShopFigureLabel(this, "Label2", Text(shop_.Label2Caption()), 2310,
                            QStringLiteral("Цена комплектующего"));
  label1_ = ShopFigureLabel(this, "Label1", Text(shop_.Label1Caption()), 2625,
                            QStringLiteral("Уровень техники"));
  lblMenu_[HardwareShop::BuyLabel] =
      AddCommandLabel(HardwareShop::BuyLabel, QStringLiteral("Купить!"), ShopLabelPlace(2940),
                      command(HardwareShop::BuyLabel), ActionFore, QStringLiteral("Купить фичу"));
  lblMenu_[HardwareShop::CloseLabel] =
      AddCommandLabel(HardwareShop::CloseLabel, QStringLiteral("Вернуться"), ShopLabelPlace(3465),
                      command(HardwareShop::CloseLabel), Green, QStringLiteral("Закрыть окно"));

  OnRowChosen(lst_, [this](int row) { shop_.SelectRow(row); });
  shop_.SetCloseHandler([this] { close(); });
  // Runs after every widget exists, because Render writes to lst_, lstCost_, label1_ and label2_.
  Render();
}

void frmHard::Render() {
  // The hidden price list is refilled only when RenderItemList returns true for shop_.List() and
  // shownRevision_, in the same pass as the item list.
  if (RenderItemList(lst_, shop_.List(), shownRevision_)) {
    lstCost_->clear();
    for (const std::string& price : shop_.CostList()) {
      lstCost_->addItem(Text(price));
    }
  }
  SetFigureText(label1_, shop_.Label1Caption());
  SetFigureText(label2_, shop_.Label2Caption());
}

}  // namespace ormbel::ui
