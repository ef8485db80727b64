#include "app/window_opener.h"

#include <optional>

#include "core/child_dialog.h"
#include "internet/frm_browser.h"
#include "internet/frm_connection.h"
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
    case ChildWindow::Browser:
      return std::make_unique<frmBrowser>(session_, owner_);
    case ChildWindow::Connection:
      return std::make_unique<frmConnection>(session_, owner_);
    case ChildWindow::Work:
    case ChildWindow::Study:
    case ChildWindow::Leisure:
      break;  // not in the game yet: the label opens nothing
  }
  return nullptr;
}

}  // namespace ormbel::ui
