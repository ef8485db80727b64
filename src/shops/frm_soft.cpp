#include "shops/frm_soft.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include "core/command_label.h"
#include "core/ui_style.h"
#include "shops/shop_widgets.h"

namespace ormbel::ui {

frmSoft::frmSoft(Game& game, QWidget* parent) : QDialog(parent), installer_(game) {
  SetUpWindow(this, QStringLiteral("Программы"), TwipSize(5910, 3930), CloseButton::Shown);
  setModal(true);

  lst_ = ShopListBox(this);
  for (int k = 0; k < SoftwareCategoryCount; ++k) {
    const auto caption = SoftwareCategoryCaption(static_cast<SoftwareCategory>(k));
    lblMenu_[k] = ShopCommandLabel(this, k, QString::fromUtf8(caption.data(), caption.size()),
                                   105 + 315 * k, Green);
  }
  label1_ = ShopFigureLabel(this, "Label1", Text(installer_.Label1Caption()), 2310,
                            QStringLiteral("Требования к технике"));
  lblMenu_[SoftwareInstaller::InstallLabel] =
      ShopCommandLabel(this, SoftwareInstaller::InstallLabel, QStringLiteral("Установить!"), 2940,
                       ActionFore, QStringLiteral("Установить систему/программу"));
  lblMenu_[SoftwareInstaller::CloseLabel] =
      ShopCommandLabel(this, SoftwareInstaller::CloseLabel, QStringLiteral("Вернуться"), 3465,
                       Green, QStringLiteral("Закрыть окно"));

  for (int index = 0; index < LabelCount; ++index) {
    if (lblMenu_[index] != nullptr) {
      connect(lblMenu_[index], &CommandLabel::released, this,
              [this, index] { SoftShopCommand(index); });
    }
  }
  connect(lst_, &QListWidget::currentRowChanged, this, &frmSoft::ShowRequirement);
  installer_.SetCloseHandler([this] { close(); });

  Render();
  CentreOnScreen(this);
}

void frmSoft::SoftShopCommand(int index) {
  // An install shows messages and a wait with event loops of their own; the window may be
  // gone when they return.
  QPointer<frmSoft> self(this);
  installer_.Command(index);
  if (self) {
    Render();
  }
}

void frmSoft::ShowRequirement(int row) {
  if (row >= 0) {
    installer_.SelectRow(row);
    Render();
  }
}

void frmSoft::Render() {
  RenderShopList(lst_, installer_.List(), shownRevision_);
  SetFigureText(label1_, installer_.Label1Caption());
}

void frmSoft::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace ormbel::ui
