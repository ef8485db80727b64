#pragma once

#include <QString>
#include <QtGlobal>

#include "shops/shop_list.h"

class QLabel;
class QListWidget;
class QWidget;

namespace ormbel::ui {

class CommandLabel;

// What the hardware shop and the software installer look alike in: a column of command
// labels on the left, two figure labels, and the item list in its dotted frame on the right.

// A command label of the left column, 1905 x 285 twips at (105, top).
CommandLabel* ShopCommandLabel(QWidget* parent, int index, const QString& caption, double top,
                               quint32 fore, const QString& toolTip = {});

// A yellow label on the window's black, sized to its text, at (105, top).
QLabel* ShopFigureLabel(QWidget* parent, const char* name, const QString& text, double top,
                        const QString& toolTip);
void SetFigureText(QLabel* label, const std::string& text);

// The list lst with its frame Shape2.
QListWidget* ShopListBox(QWidget* parent);

// Redraws the list's rows when the rules replaced them (shownRevision remembers the last
// drawn revision), then highlights the rules' row without raising the list's click event.
// Returns true when the rows were redrawn.
bool RenderShopList(QListWidget* lst, const ShopList& list, int& shownRevision);

}  // namespace ormbel::ui
