#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/game.h"
#include "core/item_list.h"
#include "shops/catalogue.h"

namespace ormbel {

// The rules of the software installer (frmSoft): a system and four kinds of applications,
// installed for free under the level rules, after a confirmation and a timed wait that may
// fail.
class SoftwareInstaller {
 public:
  // Label indexes beside the five category labels 0..4; there is no label 5.
  static constexpr int InstallLabel = 6;
  static constexpr int CloseLabel = 7;

  explicit SoftwareInstaller(Game& game);
  SoftwareInstaller(const SoftwareInstaller&) = delete;
  SoftwareInstaller& operator=(const SoftwareInstaller&) = delete;

  // The release of lblMenu(i), whatever the button: 0..4 show that category, 6 installs
  // the highlighted item, 7 closes the window.
  void Command(int labelIndex);

  // Fills the list with a category and highlights its first row.
  void FillCategory(SoftwareCategory category);
  // A click on a row of lst; selecting a row from code runs it too.
  void SelectRow(int row);
  void InstallSelected();

  // Called by "Вернуться"; the window closes itself.
  void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }

  const ItemList& List() const { return lst_; }
  const std::string& Label1Caption() const { return label1_; }  // the required level
  std::int16_t SelectedLevel() const { return selectedLevel_; }

 private:
  void ShowRequirement();

  Game& game_;
  ItemList lst_;
  // Before the first row display the label reads "Требования"; afterwards it uses the
  // hardware shop's "Технологии" prefix.
  std::string label1_ = "Требования: 0";
  std::int16_t selectedLevel_ = 0;
  std::function<void()> onClose_;
};

}  // namespace ormbel
