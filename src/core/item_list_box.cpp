#include "core/item_list_box.h"

#include <QMouseEvent>

#include "core/ui_style.h"

namespace ormbel::ui {

ItemListBox::ItemListBox(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("lst"));
  setFont(Arial(12));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setStyleSheet(QStringLiteral("QListWidget { color: %1; background-color: %2; }")
                    .arg(ColourName(Yellow), ColourName(DarkGrey)));
  // The window redraws the rows and its highlight with this list's signals blocked, so
  // whatever reaches here was the player's doing.
  connect(this, &QListWidget::itemSelectionChanged, this, &ItemListBox::SelectionChanged);
}

int ItemListBox::SelectedRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.constFirst());
}

void ItemListBox::SelectionChanged() {
  ++selectionChanges_;
  const int selected = SelectedRow();
  if (selected >= 0) {
    emit rowChosen(selected);
  }
}

void ItemListBox::mousePressEvent(QMouseEvent* event) {
  const int changesBefore = selectionChanges_;
  const QModelIndex pressed = indexAt(event->position().toPoint());
  QListWidget::mousePressEvent(event);
  // A click on the row already highlighted changes no selection, yet chooses that row again.
  const int selected = SelectedRow();
  if (selectionChanges_ == changesBefore && pressed.isValid() && pressed.row() == selected) {
    emit rowChosen(selected);
  }
}

QItemSelectionModel::SelectionFlags ItemListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
  // Where there is no row (the empty space below the rows), a press, a release or the end
  // of a drag leaves the highlight where it is; Qt's view would clear it.
  if (!index.isValid()) {
    return QItemSelectionModel::NoUpdate;
  }
  QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  if (command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
    command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  }
  return command;
}

}  // namespace ormbel::ui
