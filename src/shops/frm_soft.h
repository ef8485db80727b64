#pragma once

#include <array>

#include "core/child_dialog.h"
#include "core/session.h"
#include "shops/software_installer.h"

class QLabel;

namespace ormbel::ui {

class CommandLabel;
class ItemListBox;

// The software installer window: five category labels, the required level of the
// highlighted item, "Установить!" and "Вернуться" on the left, the items of the shown
// category on the right.
class frmSoft : public ChildDialog {
  Q_OBJECT

 public:
  explicit frmSoft(Session& session, QWidget* parent = nullptr);

  // 0..4 the categories, 6 "Установить!", 7 "Вернуться"; there is no label 5.
  static constexpr int LabelCount = 8;
  CommandLabel* lblMenu(int index) const { return lblMenu_.at(static_cast<std::size_t>(index)); }
  QLabel* Label1() const { return label1_; }
  ItemListBox* lst() const { return lst_; }
  const SoftwareInstaller& Rules() const { return installer_; }

 private:
  void Render() override;

  SoftwareInstaller installer_;
  std::array<CommandLabel*, LabelCount> lblMenu_{};
  QLabel* label1_ = nullptr;
  ItemListBox* lst_ = nullptr;
  int shownRevision_ = -1;
};

}  // namespace ormbel::ui
