#pragma once

#include <array>

#include "core/child_dialog.h"
#include "core/session.h"
#include "internet/connection_setup.h"

class QLabel;
class QListWidget;

namespace ormbel::ui {

class CommandLabel;
class ItemListBox;

// The connection window: list choices, purchases, "Подключиться!" and "Вернуться" in a column
// on the left; on the right the offers of the chosen list in a dotted frame, the figures of
// the highlighted row, and "Купить / Подключить" beside them.
class frmConnection : public ChildDialog {
  Q_OBJECT

 public:
  explicit frmConnection(Session& session, QWidget* parent = nullptr);

  // Indexes 0..7; there is no label 4, for which this returns null.
  static constexpr int LabelCount = 8;
  CommandLabel* lblMenu(int index) const { return lblMenu_.at(static_cast<std::size_t>(index)); }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Label3() const { return label3_; }
  ItemListBox* lst() const { return lst_; }
  QListWidget* lstCost() const { return lstCost_; }
  const ConnectionSetup& Rules() const { return setup_; }

 private:
  void Render() override;

  ConnectionSetup setup_;
  std::array<CommandLabel*, LabelCount> lblMenu_{};
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  ItemListBox* lst_ = nullptr;
  QListWidget* lstCost_ = nullptr;
  int shownRevision_ = -1;
};

}  // namespace ormbel::ui
