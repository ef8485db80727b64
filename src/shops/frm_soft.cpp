/*
 * Builds the software installer window as a thin view over a SoftwareInstaller, which holds the
 * list, the selection and the requirement caption. The constructor creates the list, the category
 * labels, the requirement label and the two action labels, and routes every label release and row
 * choice to the installer. Render then copies the installer's list and caption onto the widgets.
 */
#include "shops/frm_soft.h"

#include <QLabel>

#include "core/command_label.h"
#include "core/item_list_box.h"
#include "core/list_widgets.h"
#include "shops/shop_widgets.h"

namespace ormbel::ui {

frmSoft::frmSoft(Session& session, QWidget* parent)
    : ChildDialog(QStringLiteral("Программы"), 5910, 3930, parent), installer_(session.game) {
  lst_ = ShopListBox(this);

  // Makes one callback per label that forwards its index to installer_.Command; the inner lambda
  // captures index by value, so each label keeps its own number.
  const auto command = [this](int index) { return [this, index] { installer_.Command(index); }; };
  // Category labels stack 315 twips apart from top 105, so label 2 lands at 735 and label 4 at
  // 1365.
  for (int k = 0; k < SoftwareCategoryCount; ++k) {
    const auto caption = SoftwareCategoryCaption(static_cast<SoftwareCategory>(k));
    lblMenu_[k] = AddCommandLabel(k, QString::fromUtf8(caption.data(), caption.size()),
                                  ShopLabelPlace(105 + 315 * k), command(k));
  }
  label1_ = ShopFigureLabel(this, "Label1", Text(installer_.Label1Caption()), 2310,
                            QStringLiteral("Требования к технике"));
  lblMenu_[SoftwareInstaller::InstallLabel] =
      AddCommandLabel(SoftwareInstaller::InstallLabel, QStringLiteral("Установить!"),
                      ShopLabelPlace(2940), command(SoftwareInstaller::InstallLabel), ActionFore,
                      QStringLiteral("Установить систему/программу"));
  lblMenu_[SoftwareInstaller::CloseLabel] = AddCommandLabel(
      SoftwareInstaller::CloseLabel, QStringLiteral("Вернуться"), ShopLabelPlace(3465),
      command(SoftwareInstaller::CloseLabel), Green, QStringLiteral("Закрыть окно"));

  // A row choice only updates the installer's selection; the widgets follow through Render.
  OnRowChosen(lst_, [this](int row) { installer_.SelectRow(row); });
  installer_.SetCloseHandler([this] { close(); });
  // Runs once here so the list and the caption show the installer's starting state.
  Render();
}

void frmSoft::Render() {
  // shownRevision_ starts at -1 and is handed over with the list on each redraw.
  RenderItemList(lst_, installer_.List(), shownRevision_);
  SetFigureText(label1_, installer_.Label1Caption());
}

}  // namespace ormbel::ui
