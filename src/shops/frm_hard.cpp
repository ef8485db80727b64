#include "shops/frm_hard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include "core/command_label.h"
#include "core/ui_style.h"
#include "shops/shop_widgets.h"

namespace ormbel::ui {

frmHard::frmHard(Game& game, QWidget* parent) : QDialog(parent), shop_(game) {
  SetUpWindow(this, QStringLiteral("Железо"), TwipSize(5910, 3930), CloseButton::Shown);
  setModal(true);

  lst_ = ShopListBox(this);
  lstCost_ = new QListWidget(this);
  lstCost_->setObjectName(QStringLiteral("lstCost"));
  lstCost_->setGeometry(TwipRect(1680, 2100, 225, 255));
  lstCost_->hide();

  for (int k = 0; k < HardwareCategoryCount; ++k) {
    const auto caption = HardwareCategoryCaption(static_cast<HardwareCategory>(k));
    lblMenu_[k] = ShopCommandLabel(this, k, QString::fromUtf8(caption.data(), caption.size()),
                                   105 + 315 * k, Green);
  }
  label2_ = ShopFigureLabel(this, "Label2", Text(shop_.Label2Caption()), 2310,
                            QStringLiteral("Цена комплектующего"));
  label1_ = ShopFigureLabel(this, "Label1", Text(shop_.Label1Caption()), 2625,
                            QStringLiteral("Уровень техники"));
  lblMenu_[HardwareShop::BuyLabel] =
      ShopCommandLabel(this, HardwareShop::BuyLabel, QStringLiteral("Купить!"), 2940, ActionFore,
                       QStringLiteral("Купить фичу"));
  lblMenu_[HardwareShop::CloseLabel] =
      ShopCommandLabel(this, HardwareShop::CloseLabel, QStringLiteral("Вернуться"), 3465, Green,
                       QStringLiteral("Закрыть окно"));

  for (int index = 0; index < LabelCount; ++index) {
    connect(lblMenu_[index], &CommandLabel::released, this,
            [this, index] { HardShopCommand(index); });
  }
  connect(lst_, &QListWidget::currentRowChanged, this, &frmHard::ShowSelectedItem);
  shop_.SetCloseHandler([this] { close(); });

  Render();
  CentreOnScreen(this);
}

void frmHard::HardShopCommand(int index) {
  // A purchase shows messages with event loops of their own; the window may be gone when
  // they return.
  QPointer<frmHard> self(this);
  shop_.Command(index);
  if (self) {
    Render();
  }
}

void frmHard::ShowSelectedItem(int row) {
  if (row >= 0) {
    shop_.SelectRow(row);
    Render();
  }
}

void frmHard::Render() {
  if (RenderShopList(lst_, shop_.List(), shownRevision_)) {
    lstCost_->clear();
    for (const std::string& price : shop_.CostList()) {
      lstCost_->addItem(Text(price));
    }
  }
  SetFigureText(label1_, shop_.Label1Caption());
  SetFigureText(label2_, shop_.Label2Caption());
}

void frmHard::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace ormbel::ui
