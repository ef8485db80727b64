#include "shops/software_installer.h"

#include <array>

#include "core/number_format.h"
#include "core/timing.h"

namespace ormbel {
namespace {

// Told when the highlighted item is the one installed; the install goes on regardless.
constexpr std::array<const char*, SoftwareCategoryCount> kAlreadyInstalled{
    "У Вас уже установлена эта система!",
    "У Вас уже установлена эта офисная программа!",
    "У Вас уже установлена эта система программирования!",
    "У Вас уже установлена этот антивирус!",
    "У Вас уже установлена этот браузер!",
};

// The failing draws of RandomInt(10); every other value lets the install go on.
const char* InstallFailure(int draw) {
  switch (draw) {
    case 1:
      return "Во время установки выключили электричество - программа не установилась...";
    case 5:
      return "Диск оказался поротым - во время установки возникла неустранимая ошибка...";
    case 8:
      return "Вы случайно пролили че-то на клаву, и комп завис... Блин...";
    default:
      return nullptr;
  }
}

constexpr std::array<HardwareCategory, HardwareCategoryCount> kAllParts{
    HardwareCategory::Cpu,   HardwareCategory::Ram,     HardwareCategory::Hdd,
    HardwareCategory::Video, HardwareCategory::Monitor, HardwareCategory::Cd};

// A new antivirus comes with old bases: it removes no virus until a base download.
constexpr double FreshInstallBasesAge = 999;

}  // namespace

SoftwareInstaller::SoftwareInstaller(Game& game) : game_(game) {}

void SoftwareInstaller::Command(int labelIndex) {
  if (labelIndex >= 0 && labelIndex < SoftwareCategoryCount) {
    FillCategory(static_cast<SoftwareCategory>(labelIndex));
  } else if (labelIndex == InstallLabel) {
    InstallSelected();
  } else if (labelIndex == CloseLabel && onClose_) {
    onClose_();
  }
}

void SoftwareInstaller::FillCategory(SoftwareCategory category) {
  ormbel::FillCategory(lst_, static_cast<int>(category), SoftwareItems(category));
  SelectRow(0);
}

void SoftwareInstaller::SelectRow(int row) {
  lst_.SetListIndex(row);
  if (lst_.Selected() != nullptr) {
    ShowRequirement();
  }
}

void SoftwareInstaller::ShowRequirement() {
  const ItemRow& row = *lst_.Selected();
  label1_ = "Технологии: " + FormatNumber(row.itemData);
  selectedLevel_ = static_cast<std::int16_t>(row.itemData);
}

void SoftwareInstaller::InstallSelected() {
  if (lst_.Selected() == nullptr || lst_.Tag.empty()) {
    return;
  }
  const auto category = static_cast<SoftwareCategory>(static_cast<int>(ParseNumber(lst_.Tag)));
  const std::string name = lst_.Selected()->text;
  const std::int16_t level = selectedLevel_;
  GameState& state = game_.state;

  // The computer is checked once, before the wait: a part that breaks during the wait does
  // not stop the install.
  for (HardwareCategory part : kAllParts) {
    if (HardwareSlot(state, part).IsEmpty()) {
      game_.ShowMessage("Сначала соберите компьютер!", ButtonsClose, "Сообщение");
      return;
    }
  }
  for (HardwareCategory part : kAllParts) {
    if (HardwareSlot(state, part).level < level) {
      game_.ShowMessage("Слишком древний компьютер!!", ButtonsClose, "Сообщение");
      return;
    }
  }

  if (SoftwareSlot(state, category).name == name) {
    game_.ShowMessage(kAlreadyInstalled.at(static_cast<std::size_t>(category)), ButtonsClose,
                      "Не жирно будет?");
  }

  const bool isSystem = category == SoftwareCategory::Os;
  bool reinstallSystem = false;
  if (isSystem) {
    // Asked for every system install, the first one included.
    if (game_.ShowMessage("Вы действительно хотите переустановить систему?\r\n\r\n"
                          "Внимание: при переустановке Вам придется заново устанавливать все "
                          "программное обеспечение!",
                          ButtonsYesNo, "Предупреждение") != 0) {
      return;
    }
    reinstallSystem = true;
  } else {
    if (state.OsName == NoItem) {
      game_.ShowMessage("Сначала установите систему, а потом только инстальте софт!!!",
                        ButtonsClose, "Сообщение");
      return;
    }
    if (game_.ShowMessage("Установить выбранную программу?", ButtonsYesNo, "Подтверждение") != 0) {
      return;
    }
  }

  if (!game_.ShowWait("Подождите, идет установка...", timing::InstallWaitMs, name)) {
    return;
  }
  if (const char* failure = InstallFailure(game_.RandomInt(10))) {
    game_.ShowMessage(failure, ButtonsClose, "Сообщение");
    return;
  }
  // The system is read after the wait: one that broke meanwhile stops the application.
  if (!isSystem && state.OsLevel < level) {
    game_.ShowMessage("На эту систему не встанет данная программа!", ButtonsClose, "Сообщение");
    return;
  }

  if (reinstallSystem) {
    WipeAllSoftware(state);
  }
  SoftwareSlot(state, category).Fill(name, level);
  if (category == SoftwareCategory::Antivirus) {
    state.AntivirusDays = FreshInstallBasesAge;
  }
  game_.RefreshStatus();
}

}  // namespace ormbel
