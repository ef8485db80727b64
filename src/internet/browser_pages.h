#pragma once

#include <QRect>
#include <array>

#include "internet/page_texts.h"
#include "internet/sites.h"

class QLabel;
class QTextEdit;
class QWidget;

namespace ormbel::ui {

class CommandLabel;

// The browser's eight pages pic(0)..pic(7), white, all at one place (area) inside the
// parent window, hidden at start, each with its title, texts, pictures and links.
class BrowserPages {
 public:
  BrowserPages(QWidget* parent, const QRect& area);
  BrowserPages(const BrowserPages&) = delete;
  BrowserPages& operator=(const BrowserPages&) = delete;

  QWidget* pic(int index) const;
  // The links and offers by their label number: 9, 6, 13, 15, 18, 19 (base downloads),
  // 23, 25, 27 (forum offers). Each is a CommandLabel with Look::PlainClick; its clicked()
  // signal is the player's click.
  CommandLabel* Link(int labelNumber) const;
  QTextEdit* Text1() const { return text1_; }
  QTextEdit* Text2() const { return text2_; }

 private:
  void BuildDrWeb(QWidget* page);
  void BuildKav(QWidget* page);
  void BuildPanda(QWidget* page);
  void BuildJokes(QWidget* page);
  void BuildHumour(QWidget* page);
  void BuildOsVendor(QWidget* page);
  void BuildNorton(QWidget* page);
  void BuildForum(QWidget* page);
  CommandLabel* AddLink(QWidget* page, int labelNumber, quint32 fore);

  std::array<QWidget*, PageCount> pic_{};
  std::array<CommandLabel*, pages::LinkNumbers.size()> links_{};
  QTextEdit* text1_ = nullptr;
  QTextEdit* text2_ = nullptr;
};

}  // namespace ormbel::ui
