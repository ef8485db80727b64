#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "core/main_window.h"
#include "core/ui_style.h"

class QCloseEvent;
class QKeyEvent;
class QRect;

namespace ormbel::ui {

class CommandLabel;
class ItemListBox;

// The base of every modal child window: a fixed client size given in twips, centred,
// black, with only the title bar's close button, which closes the window as its own
// close label does. Escape closes nothing. Command labels are wired here once.
class ChildDialog : public QDialog {
  Q_OBJECT

 public:
  // The window its opener should open once this one has closed, if any.
  std::optional<ChildWindow> LeadsOn() const { return leadsOn_; }

 protected:
  ChildDialog(const QString& caption, double widthTwips, double heightTwips, QWidget* parent);

  // A command label named lblMenu<index> at its place: the pressed look while a mouse
  // button holds it, and on release (any button) the command, then a redraw.
  CommandLabel* AddCommandLabel(int index, const QString& caption, const QRect& geometry,
                                std::function<void()> command, quint32 fore = Green,
                                const QString& toolTip = {});

  // The one way a window learns of a row the player chose in its list box: the rules select
  // the row, then the window redraws, as after a command.
  void OnRowChosen(ItemListBox* list, std::function<void(int)> select);

  // From now on the command labels this window adds keep their pressed look while their
  // command runs, waits included, and get the released look back afterwards.
  void ReleasedLookAfterCommand() { releasedLookAfterCommand_ = true; }

  // Runs a command that may show messages and waits with event loops of their own, then
  // redraws, unless the window was closed meanwhile. True when the window is still open.
  bool Run(const std::function<void()>& command);

  // Draws the rules' state into the controls; called after every command.
  virtual void Render() {}

  // The window is closing, by its close label or the title bar.
  virtual void Closing() {}

  // Closes the window and asks its opener to open the next one afterwards, so that no
  // window runs under one that has closed.
  void CloseAndLeadOn(ChildWindow next);

  bool IsClosed() const { return closed_; }

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::optional<ChildWindow> leadsOn_;
  bool closed_ = false;
  bool releasedLookAfterCommand_ = false;
};

}  // namespace ormbel::ui
