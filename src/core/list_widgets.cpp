/*
 * Copies an ItemList into a QListWidget. The rows are rebuilt only when the revision has changed;
 * otherwise only the highlight is moved.
 */
#include "core/list_widgets.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "core/ui_style.h"

namespace ormbel::ui {

bool RenderItemList(QListWidget* lst, const ItemList& list, int& shownRevision) {
  // Signals stay blocked for the whole function, so neither the rebuild nor setCurrentRow reaches
  // a rowChosen handler.
  const QSignalBlocker quiet(lst);
  const bool redraw = shownRevision != list.Revision();
  if (redraw) {
    lst->clear();
    for (const ItemRow& row : list.Rows()) {
      auto* item = new QListWidgetItem(Text(row.text), lst);
      item->setData(Qt::UserRole, row.itemData);
    }
    shownRevision = list.Revision();
  }
  if (lst->currentRow() != list.ListIndex() || redraw) {
    lst->setCurrentRow(list.ListIndex());
  }
  return redraw;
}

}  // namespace ormbel::ui
