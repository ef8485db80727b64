#include "internet/browser_pages.h"

#include <QTextEdit>
#include <QWidget>

#include "core/command_label.h"
#include "core/ui_style.h"

namespace ormbel::ui {

namespace {

constexpr quint32 LinkBlue = 0x00FF0000;

struct LinkPlace {
  int labelNumber;
  int page;
  const char* caption;
};

constexpr LinkPlace Links[] = {
    {9, 0, "Обновить антивирусные базы (3 МБ)"},
    {6, 1, "Обновить антивирусные базы (5 МБ)"},
    {13, 2, "Обновить антивирусные базы (4 МБ)"},
    {15, 5, "Обновить антивирусные базы (для Windows - 7 МБ)"},
    {18, 5, "Обновить антивирусные базы (для DOS - 2 МБ)"},
    {19, 6, "here"},
    {23, 7, "Заплатите 1500 тугриков, и через месяц Вы получите 2500."},
    {25, 7, "Заплатите 1500 тугриков, и получите четвертый уровень опыта."},
    {27, 7, "Заплатите 2000 тугриков, и получите работу с зарплатой 300."},
};

QTextEdit* JokesBox(QWidget* page, const char* name) {
  auto* box = new QTextEdit(page);
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setGeometry(TwipRect(105, 525, 9450, 5670));
  return box;
}

}  // namespace

BrowserPages::BrowserPages(QWidget* parent, const QRect& area) {
  for (int k = 0; k < static_cast<int>(pic_.size()); ++k) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("pic%1").arg(k));
    page->setGeometry(area);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    page->hide();
    pic_[static_cast<std::size_t>(k)] = page;
  }
  int row = 0;
  int lastPage = -1;
  for (const LinkPlace& place : Links) {
    row = place.page == lastPage ? row + 1 : 0;
    lastPage = place.page;
    auto* link = new CommandLabel(QString::fromUtf8(place.caption),
                                  pic_[static_cast<std::size_t>(place.page)], LinkBlue,
                                  CommandLabel::Look::PlainClick);
    link->setObjectName(QStringLiteral("Label%1").arg(place.labelNumber));
    link->setFont(Arial(11.25, false, true));
    PaintTransparent(link, LinkBlue);
    link->move(Px(105), Px(1050 + 630 * row));
    link->adjustSize();
    links_[place.labelNumber] = link;
  }
  text1_ = JokesBox(pic_[3], "Text1");
  text2_ = JokesBox(pic_[4], "Text2");
}

QWidget* BrowserPages::pic(int index) const {
  return pic_.at(static_cast<std::size_t>(index));
}

CommandLabel* BrowserPages::Link(int labelNumber) const {
  const auto found = links_.find(labelNumber);
  return found == links_.end() ? nullptr : found->second;
}

}  // namespace ormbel::ui
