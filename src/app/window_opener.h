#pragma once

#include <memory>

#include "core/main_window.h"
#include "core/session.h"

class QWidget;

namespace ormbel::ui {

class ChildDialog;

// The one place that knows every child window. It opens the window the player asked for
// modally over the main window, and when that window leads on to another (the connection
// window to the browser), opens the next one once the first has closed.
class WindowOpener {
 public:
  // Takes over the main window's request to open a child.
  WindowOpener(Session& session, QWidget* owner);
  WindowOpener(const WindowOpener&) = delete;
  WindowOpener& operator=(const WindowOpener&) = delete;

  void Open(ChildWindow child);

  // The window, built afresh from its design, as every opening builds it.
  static std::unique_ptr<ChildDialog> Create(ChildWindow child, Session& session, QWidget* owner);

 private:
  Session& session_;
  QWidget* owner_;
};

}  // namespace ormbel::ui
