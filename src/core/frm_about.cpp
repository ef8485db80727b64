/*
 * Builds the modeless About window: a centred title line, the makers' text, a yellow-on-dark-grey
 * list of credit lines and a close label, each at a fixed place in twips. The window is then
 * centred on the screen.
 */
#include "core/frm_about.h"

#include <QLabel>
#include <QListWidget>
#include <array>

#include "core/command_label.h"
#include "core/ui_style.h"

namespace ormbel::ui {

namespace {

constexpr const char* TitleLine = "Ormbel 1.0 (CodeName: Sulmet)";
constexpr const char* MakersText =
    "Автор: команда разработчиков Ormbel\r\n"
    "E-mail: team@ormbel.example.org\r\n"
    "\r\n"
    "Благодарности:";
// Three thanked people, each with what they are thanked for, then where to write.
constexpr std::array<const char*, 7> Credits = {
    "Первому бета-тестеру",
    "     за идею поломок (из писем)",
    "Второму бета-тестеру",
    "     за идею контракта (с форума игры)",
    "Третьему бета-тестеру",
    "     за идею угадайки (из отзывов)",
    "     feedback@ormbel.example.org",
};

// Every text label starts 105 twips from the left; top sets how far down the window it sits.
QLabel* TextLabel(QWidget* parent, const char* name, const char* text, double points, double top) {
  QLabel* label = YellowLabel(parent, name, Text(text), points, true);
  label->move(Px(105), Px(top));
  return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent) {
  SetUpWindow(this, QStringLiteral("О программе"), TwipSize(5505, 4410), CloseButton::Shown);
  // Closing the window deletes it along with its child widgets.
  setAttribute(Qt::WA_DeleteOnClose);

  label2_ = TextLabel(this, "Label2", TitleLine, 18, 105);
  // The title fills the window's whole width, so it stands centred rather than indented.
  label2_->move((width() - label2_->width()) / 2, label2_->y());
  label1_ = TextLabel(this, "Label1", MakersText, 12, 645);

  lst_ = new QListWidget(this);
  lst_->setObjectName(QStringLiteral("lst"));
  // The list fills the space between the makers' text and the close label.
  lst_->setGeometry(TwipRect(105, 1860, 5295, 2055));
  lst_->setFont(Arial(12));
  lst_->setStyleSheet(QStringLiteral("QListWidget { color: %1; background-color: %2; }")
                          .arg(ColourName(Yellow), ColourName(DarkGrey)));
  for (const char* row : Credits) {
    lst_->addItem(Text(row));
  }

  // PlainClick keeps the label's colours on press, and clicked fires only when the release lands
  // on the label, so dragging off it cancels the close.
  close_ = new CommandLabel(QStringLiteral("Закрыть"), this, Green, CommandLabel::Look::PlainClick);
  close_->setObjectName(QStringLiteral("lblMenu7"));
  close_->setToolTip(QStringLiteral("Закрыть окно"));
  close_->setGeometry(TwipRect(3705, 4020, 1695, 285));
  connect(close_, &CommandLabel::clicked, this, &QWidget::close);

  // Done last, once the window's size has been set.
  CentreOnScreen(this);
}

}  // namespace ormbel::ui
