#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace ormbel::ui {

class ItemListBox;

// What the hardware shop and the software installer look alike in: a column of command
// labels on the left, two figure labels, and the item list in its dotted frame on the right.

// The place of a command label of the left column, 1905 x 285 twips at (105, top).
QRect ShopLabelPlace(double top);

// A figure label (YellowLabel) at (105, top).
QLabel* ShopFigureLabel(QWidget* parent, const char* name, const QString& text, double top,
                        const QString& toolTip);

// The list lst with its frame Shape2.
ItemListBox* ShopListBox(QWidget* parent);

}  // namespace ormbel::ui
