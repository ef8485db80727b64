/*
 * Opens child windows modally over the main window and chains them: after each one closes, the
 * window it names as next is built and run in turn.
 */
#include "app/window_opener.h"

#include <optional>

#include "activities/frm_joke.h"
#include "activities/frm_study.h"
#include "activities/frm_work.h"
#include "core/child_dialog.h"
#include "internet/frm_browser.h"
#include "internet/frm_connection.h"
#include "shops/frm_hard.h"
#include "shops/frm_soft.h"

namespace ormbel::ui {

WindowOpener::WindowOpener(Session& session, QWidget* owner) : session_(session), owner_(owner) {
  // From here on, every child-window request from the main window's rules runs Open.
  session_.mainWindow.SetOpenChild([this](ChildWindow child) { Open(child); });
}

void WindowOpener::Open(ChildWindow child) {
  std::optional<ChildWindow> next = child;
  while (next) {
    // Each window is destroyed at the end of its pass, before the next one is built, so only one
    // child window is alive at a time.
    const std::unique_ptr<ChildDialog> window = Create(*next, session_, owner_);
    window->exec();
    next = window->LeadsOn();
  }
}

std::unique_ptr<ChildDialog> WindowOpener::Create(ChildWindow child, Session& session,
                                                  QWidget* owner) {
  switch (child) {
    case ChildWindow::Hardware:
      return std::make_unique<frmHard>(session, owner);
    case ChildWindow::Software:
      return std::make_unique<frmSoft>(session, owner);
    case ChildWindow::Connection:
      return std::make_unique<frmConnection>(session, owner);
    case ChildWindow::Work:
      return std::make_unique<frmWork>(session, owner);
    case ChildWindow::Study:
      return std::make_unique<frmStudy>(session, owner);
    case ChildWindow::Leisure:
      return std::make_unique<frmJoke>(session, owner);
    case ChildWindow::Browser:
      // Browser, and any value outside these cases, falls through to the browser window below.
      break;
  }
  return std::make_unique<frmBrowser>(session, owner);
}

}  // namespace ormbel::ui
