/*
 * Builds the widgets both shop windows share, placing them in twips: the left column's label
 * slots, a yellow figure label, and the item list inside its dotted frame.
 */
#include "shops/shop_widgets.h"

#include <QLabel>

#include "core/item_list_box.h"
#include "core/ui_style.h"

namespace ormbel::ui {

QRect ShopLabelPlace(double top) {
  return TwipRect(105, top, 1905, 285);
}

QLabel* ShopFigureLabel(QWidget* parent, const char* name, const QString& text, double top,
                        const QString& toolTip) {
  QLabel* label = YellowLabel(parent, name, text, 11.25, false, toolTip);
  // Only the position is set here; the size stays whatever YellowLabel gave it.
  label->move(Px(105), Px(top));
  return label;
}

ItemListBox* ShopListBox(QWidget* parent) {
  auto* frame = DottedFrame(parent, TwipRect(2100, 105, 3690, 3690));
  frame->setObjectName(QStringLiteral("Shape2"));
  auto* lst = new ItemListBox(parent);
  // The list sits 105 twips inside the frame on the left and top: 2205 against 2100, and 210
  // against 105.
  lst->setGeometry(TwipRect(2205, 210, 3480, 3465));
  return lst;
}

}  // namespace ormbel::ui
