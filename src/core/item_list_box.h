#pragma once

#include <QListWidget>

class QWidget;

namespace ormbel::ui {

// The game's list box: yellow rows on dark grey. A row counts as chosen only when the player
// selects it: a click, also on the row already highlighted, the arrow keys, a drag. A change
// of the current row alone chooses nothing: the list makes its first row current without
// selecting it whenever it gets the focus back, as when a message over the window closes.
// Rows the window selects from code choose nothing either.
class ItemListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit ItemListBox(QWidget* parent);

 signals:
  void rowChosen(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // The player cannot take the highlight off a row, only move it to another: Ctrl+click and
  // Ctrl+Space select the row again, and nothing the mouse does below the rows changes it.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  // The highlighted row, -1 when none is.
  int SelectedRow() const;
  void SelectionChanged();

  int selectionChanges_ = 0;
};

}  // namespace ormbel::ui
