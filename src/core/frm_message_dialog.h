#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <string>

#include "core/platform.h"

class QTextEdit;

namespace ormbel::ui {

class CommandLabel;

// The game's message and question window. One window serves exactly one call.
class frmMessageDialog : public QDialog {
  Q_OBJECT

 public:
  frmMessageDialog();

  // Shows a fresh window modally and returns 0 for the first label, 1 otherwise.
  static int Show(const std::string& text, ButtonSet buttons, const std::string& caption);

  // Fills in the text, caption and labels for one call.
  void SetUp(const std::string& text, ButtonSet buttons, const std::string& caption);
  // The answer that the window's result text stands for.
  int Answer() const;

  QTextEdit* Text1() const { return text1_; }
  CommandLabel* cmd(int index) const { return cmd_[index]; }
  const QString& Tag() const { return tag_; }

 public slots:
  // The close keystroke answers as the second label does, with no label released.
  void reject() override;

 private:
  void ChooseDialogButton(int index);

  QTextEdit* text1_;
  std::array<CommandLabel*, 2> cmd_;
  QString tag_;
};

}  // namespace ormbel::ui
