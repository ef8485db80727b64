#include "app/window_opener.h"

#include <optional>

#include "activities/frm_joke.h"
#include "activities/frm_study.h"
#include "activities/frm_work.h"
#include "core/child_dialog.h"
#include "shops/frm_hard.h"
#include "shops/frm_soft.h"

namespace ormbel::ui {

WindowOpener::WindowOpener(Session& session, QWidget* owner) : session_(session), owner_(owner) {
  session_.mainWindow.SetOpenChild([this](ChildWindow child) { Open(child); });
}

void WindowOpener::Open(ChildWindow child) {
  std::optional<ChildWindow> next = child;
  while (next) {
    std::unique_ptr<ChildDialog> window = Create(*next);
    if (window == nullptr) {
      return;
    }
    window->exec();
    next = window->LeadsOn();
  }
}

std::unique_ptr<ChildDialog> WindowOpener::Create(ChildWindow child) {
  switch (child) {
    case ChildWindow::Hardware:
      return std::make_unique<frmHard>(session_, owner_);
    case ChildWindow::Software:
      return std::make_unique<frmSoft>(session_, owner_);
    case ChildWindow::Work:
      return std::make_unique<frmWork>(session_, owner_);
    case ChildWindow::Study:
      return std::make_unique<frmStudy>(session_, owner_);
    case ChildWindow::Leisure:
      return std::make_unique<frmJoke>(session_, owner_);
    case ChildWindow::Connection:
    case ChildWindow::Browser:
      break;  // not in the game yet: the label opens nothing
  }
  return nullptr;
}

}  // namespace ormbel::ui
