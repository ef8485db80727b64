#pragma once

#include "core/item_list.h"

class QListWidget;

namespace ormbel::ui {

// Redraws the list box's rows when the rules replaced them (shownRevision remembers the
// last drawn revision), then highlights the rules' row without raising the list's click
// event. Returns true when the rows were redrawn.
bool RenderItemList(QListWidget* lst, const ItemList& list, int& shownRevision);

}  // namespace ormbel::ui
