#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

namespace ormbel::ui {

class CommandLabel;

// The About window: the game's name, its makers and its thanks. It is modeless and
// destroys itself when closed.
class frmAbout : public QWidget {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QListWidget* lst() const { return lst_; }
  CommandLabel* lblMenu(int /*index 7*/) const { return close_; }

 private:
  QLabel* label1_;
  QLabel* label2_;
  QListWidget* lst_;
  CommandLabel* close_;
};

}  // namespace ormbel::ui
