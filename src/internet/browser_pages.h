#pragma once

#include <QRect>
#include <array>
#include <map>

class QTextEdit;
class QWidget;

namespace ormbel::ui {

class CommandLabel;

// The browser's eight pages pic(0)..pic(7), white, all at one place (area) inside the
// parent window, hidden at start, each with its title, texts, pictures and links.
class BrowserPages {
 public:
  BrowserPages(QWidget* parent, const QRect& area);

  QWidget* pic(int index) const;
  // The links and offers by their label number: 9, 6, 13, 15, 18, 19 (base downloads),
  // 23, 25, 27 (forum offers). Each is a CommandLabel with Look::PlainClick; its clicked()
  // signal is the player's click.
  CommandLabel* Link(int labelNumber) const;
  QTextEdit* Text1() const { return text1_; }
  QTextEdit* Text2() const { return text2_; }

 private:
  std::array<QWidget*, 8> pic_{};
  std::map<int, CommandLabel*> links_;
  QTextEdit* text1_ = nullptr;
  QTextEdit* text2_ = nullptr;
};

}  // namespace ormbel::ui
