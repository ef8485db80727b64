/*
 * Builds the browser's eight pages as white child widgets stacked at the same area of the parent,
 * each filled by its own Build method. Layout runs top-down in pixels: each block's top comes from
 * Below() on the block above it, and wrapped text is measured at the page width so heights are
 * exact. Links are CommandLabels stored by the position of their label number in
 * pages::LinkNumbers, the same position Link() looks up. The two joke pages keep their read-only
 * text boxes for Text1() and Text2().
 */
#include "internet/browser_pages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <string>

#include "core/command_label.h"
#include "core/ui_style.h"
#include "internet/page_pictures.h"

namespace ormbel::ui {

namespace {

constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Blue = 0x00FF0000;
constexpr quint32 LightBlue = 0x00FFC0C0;
constexpr quint32 DarkPurple = 0x00400040;
constexpr quint32 Navy = 0x00800000;
constexpr quint32 LightGrey = 0x00E0E0E0;

constexpr double TitlePoints = 15.75;
constexpr double TextPoints = 11.25;

// Blocks stand 210 twips in from the page's edges and 105 twips apart.
constexpr int MarginPx = 14;
constexpr int GapPx = 7;
constexpr int TopPx = 7;

// The OS vendor's two links are centred in boxes of this width.
constexpr double OsLinkWidthTwips = 6825;

// The white of every page, built once for the whole game.
const QPalette& PageLook() {
  static const QPalette look = [] {
    QPalette palette;
    palette.setColor(QPalette::Window, Colour(White));
    return palette;
  }();
  return look;
}

QString Q(std::string_view text) {
  // Text takes a std::string, so the view is copied into one first.
  return Text(std::string(text));
}

QFont TitleFont() {
  return Arial(TitlePoints, false, true);
}

QFont TextFont() {
  return Arial(TextPoints, true);
}

// Text that wraps within the given width and is exactly as tall as it needs there, so
// nothing of it is cut off.
QLabel* Block(QWidget* page, const char* name, std::string_view text, const QFont& font,
              quint32 fore, int top, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new QLabel(Q(text), page);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  PaintTransparent(label, fore);
  label->setWordWrap(true);
  label->setAlignment(alignment);
  // Polishing first applies the style sheet and font, so heightForWidth measures the text as it
  // will be drawn.
  label->ensurePolished();
  // Example: a page 600 pixels wide leaves 572 for the text between the two 14-pixel margins.
  const int width = page->width() - 2 * MarginPx;
  label->setGeometry(MarginPx, top, width, label->heightForWidth(width));
  return label;
}

QLabel* Title(QWidget* page, const char* name, std::string_view text,
              Qt::Alignment alignment = Qt::AlignLeft) {
  return Block(page, name, text, TitleFont(), DarkGrey, TopPx, alignment | Qt::AlignTop);
}

QLabel* Paragraph(QWidget* page, const char* name, std::string_view text, int top,
                  quint32 fore = Black) {
  return Block(page, name, text, TextFont(), fore, top);
}

// One line of text sized to itself.
QLabel* Line(QWidget* page, const char* name, std::string_view text, const QFont& font,
             quint32 fore) {
  auto* label = new QLabel(Q(text), page);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  PaintTransparent(label, fore);
  label->ensurePolished();
  // Only the size is set; the label sits at 0, 0 until its caller moves it.
  label->adjustSize();
  return label;
}

// A picture's size on the page, whatever the screen's ratio of device pixels.
QSize SizeOnPage(const QPixmap& pixmap) {
  // Example: a 200 x 100 pixmap made at a device pixel ratio of 2 takes 100 x 50 on the page.
  return pixmap.deviceIndependentSize().toSize();
}

QLabel* Picture(QWidget* page, const char* name, const QPixmap& pixmap, int left, int top) {
  auto* label = new QLabel(page);
  label->setObjectName(QString::fromLatin1(name));
  label->setPixmap(pixmap);
  // A transparent back lets the page's white, or a picture below, show around the pixmap.
  label->setStyleSheet(QStringLiteral("QLabel { background: transparent; }"));
  label->setGeometry(QRect(QPoint(left, top), SizeOnPage(pixmap)));
  return label;
}

// The top of the next block below a widget.
int Below(const QWidget* widget, int gap = GapPx) {
  // QRect::bottom() is the last row inside, top + height - 1, hence the + 1: a widget at 7 that is
  // 20 tall ends at 26, and the next block starts at 27 + 7 = 34.
  return widget->geometry().bottom() + 1 + gap;
}

QTextEdit* JokeBox(QWidget* page, const char* name, const std::string& jokes, int top) {
  auto* box = new QTextEdit(page);
  box->setObjectName(QString::fromLatin1(name));
  // The box runs from top down to one margin above the page's bottom: on a 400-pixel page with top
  // 40 it is 346 tall.
  box->setGeometry(MarginPx, top, page->width() - 2 * MarginPx, page->height() - MarginPx - top);
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QTextEdit::WidgetWidth);
  box->setFont(Arial(TextPoints));
  box->setStyleSheet(QStringLiteral("QTextEdit { color: %1; background-color: %2; }")
                         .arg(ColourName(Navy), ColourName(LightGrey)));
  box->setPlainText(Text(jokes));
  return box;
}

}  // namespace

BrowserPages::BrowserPages(QWidget* parent, const QRect& area) {
  for (int k = 0; k < PageCount; ++k) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("pic%1").arg(k));
    // Each page takes its size here, before it is built, because the Build methods lay out against
    // page->width() and height().
    page->setGeometry(area);
    page->setAutoFillBackground(true);
    page->setPalette(PageLook());
    page->hide();
    pic_[static_cast<std::size_t>(k)] = page;
  }
  BuildDrWeb(pic_[0]);
  BuildKav(pic_[1]);
  BuildPanda(pic_[2]);
  BuildJokes(pic_[3]);
  BuildHumour(pic_[4]);
  BuildOsVendor(pic_[5]);
  BuildNorton(pic_[6]);
  BuildForum(pic_[7]);
}

QWidget* BrowserPages::pic(int index) const {
  // Indexes out of range, -1 for no page among them, give nullptr.
  if (index < 0 || index >= PageCount) {
    return nullptr;
  }
  return pic_[static_cast<std::size_t>(index)];
}

CommandLabel* BrowserPages::Link(int labelNumber) const {
  const auto& numbers = pages::LinkNumbers;
  // A label number's slot is its position in LinkNumbers, the same slot AddLink stored it at; a
  // number not in the list gives nullptr.
  const auto found = std::find(numbers.begin(), numbers.end(), labelNumber);
  if (found == numbers.end()) {
    return nullptr;
  }
  return links_[static_cast<std::size_t>(found - numbers.begin())];
}

CommandLabel* BrowserPages::AddLink(QWidget* page, int labelNumber, quint32 fore) {
  auto* link = new CommandLabel(Q(pages::LinkCaption(labelNumber)), page, fore,
                                CommandLabel::Look::PlainClick);
  link->setObjectName(QStringLiteral("Label%1").arg(labelNumber));
  link->setFont(Arial(TextPoints, false, true));
  link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A link is text on the page, not a button: no back fill.
  PaintTransparent(link, fore);
  link->ensurePolished();
  // adjustSize after polishing gives the link its text's own size, which callers use to place or
  // widen it.
  link->adjustSize();
  const auto& numbers = pages::LinkNumbers;
  const auto slot = std::find(numbers.begin(), numbers.end(), labelNumber) - numbers.begin();
  links_[static_cast<std::size_t>(slot)] = link;
  return link;
}

void BrowserPages::BuildDrWeb(QWidget* page) {
  QLabel* title = Title(page, "Label28", pages::DrWebTitle);
  QLabel* text = Paragraph(page, "Label29", pages::DrWebText, Below(title, 2 * GapPx));
  AddLink(page, 9, Blue)->move(MarginPx, Below(text, 2 * GapPx));
}

void BrowserPages::BuildKav(QWidget* page) {
  QLabel* title = Title(page, "Label30", pages::KavTitle);
  QLabel* text = Paragraph(page, "Label31", pages::KavText, Below(title, 2 * GapPx));
  CommandLabel* link = AddLink(page, 6, Blue);
  link->move(MarginPx, Below(text));
  // The slogan is a centred wrapped block four gaps under the link, in the title's font.
  Block(page, "Label32", pages::KavSlogan, TitleFont(), DarkGrey, Below(link, 4 * GapPx),
        Qt::AlignHCenter | Qt::AlignTop);
}

void BrowserPages::BuildPanda(QWidget* page) {
  QLabel* title = Title(page, "Label33", pages::PandaTitle);
  QLabel* text = Paragraph(page, "Label34", pages::PandaText, Below(title, 2 * GapPx));
  AddLink(page, 13, Blue)->move(MarginPx, Below(text, 2 * GapPx));
}

void BrowserPages::BuildJokes(QWidget* page) {
  QLabel* title = Title(page, "Label35", pages::JokesTitle);
  text1_ = JokeBox(page, "Text1", pages::Text1Jokes(), Below(title));
}

void BrowserPages::BuildHumour(QWidget* page) {
  QLabel* title = Title(page, "Label36", pages::HumourTitle);
  text2_ = JokeBox(page, "Text2", pages::Text2Jokes(), Below(title));
}

void BrowserPages::BuildOsVendor(QWidget* page) {
  const qreal ratio = page->devicePixelRatio();
  // The background is created first, so the widgets created after it are stacked above it.
  Picture(page, "Image1", pictures::OsBackground(page->size(), ratio), 0, 0);
  QLabel* logo = Picture(page, "Image2", pictures::OsLogo(ratio), MarginPx, TopPx);
  const QPixmap small = pictures::OsPicture(ratio);
  QLabel* picture =
      Picture(page, "Image3", small, page->width() - MarginPx - SizeOnPage(small).width(), TopPx);
  const int textTop = std::max(Below(logo), Below(picture)) + 2 * GapPx;
  Paragraph(page, "Label37", pages::OsVendorText, textTop, DarkPurple);

  // The links stand on the dark lower part of the background, centred across the page.
  const int boxWidth = Px(OsLinkWidthTwips);
  // 6825 twips make 455 pixels at 15 to the pixel; centred on a 600-pixel page the box starts at
  // 72.
  const int boxLeft = (page->width() - boxWidth) / 2;
  CommandLabel* windows = AddLink(page, 15, LightBlue);
  CommandLabel* dos = AddLink(page, 18, LightBlue);
  for (CommandLabel* link : {windows, dos}) {
    link->setAlignment(Qt::AlignCenter);
    // Both links keep their own height but take the box width, so their centred texts line up one
    // above the other.
    link->resize(boxWidth, link->height());
  }
  // The first link stands at 72 percent of the page height, 288 pixels on a 400-pixel page, and
  // the second directly below with no gap.
  windows->move(boxLeft, page->height() * 72 / 100);
  dos->move(boxLeft, Below(windows, 0));
}

void BrowserPages::BuildNorton(QWidget* page) {
  QLabel* title = Title(page, "Label38", pages::NortonTitle, Qt::AlignHCenter);
  QLabel* sentence = Line(page, "Label39", pages::NortonUpdateSentence, TextFont(), Black);
  sentence->move(MarginPx, Below(title));

  // "here" fills the run of blanks before the full stop, on the sentence's own line, so
  // that it reads as a word of the sentence.
  const QString text = sentence->text();
  const qsizetype stop = text.lastIndexOf(QLatin1Char('.'));
  qsizetype gapStart = stop;
  // Example: in "Click    ." the stop is at 9 and the walk back ends at 5, the first of the four
  // blanks.
  while (gapStart > 0 && text[gapStart - 1] == QLatin1Char(' ')) {
    --gapStart;
  }
  const QFontMetrics metrics(sentence->font());
  // The gap's left edge is the sentence's left plus the width of the text before the blanks,
  // measured in the label's own font.
  const int gapLeft = sentence->x() + metrics.horizontalAdvance(text.left(gapStart));
  const int gapWidth = metrics.horizontalAdvance(text.mid(gapStart, stop - gapStart));
  CommandLabel* here = AddLink(page, 19, Blue);
  // The centring uses the link's own size from adjustSize, so it need not match the gap's width
  // exactly.
  here->move(gapLeft + (gapWidth - here->width()) / 2,
             sentence->y() + (sentence->height() - here->height()) / 2);

  // Two empty lines, then the second sentence.
  QLabel* choice = Paragraph(page, "Label40", pages::NortonChoiceText,
                             sentence->y() + 3 * metrics.lineSpacing());

  constexpr int Spacing = 40;
  std::array<QPixmap, pictures::NortonPictureCount> images;
  for (int k = 0; k < pictures::NortonPictureCount; ++k) {
    images[static_cast<std::size_t>(k)] = pictures::NortonPicture(k, page->devicePixelRatio());
  }
  const int pictureWidth = SizeOnPage(images[0]).width();
  // Example: three pictures 64 wide with 40 between make 3 * 64 + 2 * 40 = 272, which centred on a
  // 600-pixel page starts at 164.
  const int rowWidth =
      pictures::NortonPictureCount * pictureWidth + (pictures::NortonPictureCount - 1) * Spacing;
  const int rowLeft = (page->width() - rowWidth) / 2;
  const int rowTop = Below(choice, 6 * GapPx);
  for (int k = 0; k < pictures::NortonPictureCount; ++k) {
    const QByteArray name = QStringLiteral("Image%1").arg(k + 1).toLatin1();
    Picture(page, name.constData(), images[static_cast<std::size_t>(k)],
            rowLeft + k * (pictureWidth + Spacing), rowTop);
  }
}

void BrowserPages::BuildForum(QWidget* page) {
  QLabel* title = Line(page, "Label41", pages::ForumTitle, TitleFont(), DarkGrey);
  title->move((page->width() - title->width()) / 2, TopPx);
  const QPixmap icon = pictures::ForumIcon(page->devicePixelRatio());
  const QSize iconSize = SizeOnPage(icon);
  const int iconTop = title->y() + (title->height() - iconSize.height()) / 2;
  // The two icons flank the title one gap from each side and are centred on its height;
  // geometry().right() + 1 is the first pixel after the title.
  Picture(page, "Image1", icon, title->x() - GapPx - iconSize.width(), iconTop);
  Picture(page, "Image2", icon, title->geometry().right() + 1 + GapPx, iconTop);

  constexpr std::array<const char*, 3> headingNames = {"Label22", "Label24", "Label26"};
  constexpr std::array<int, 3> offerNumbers = {23, 25, 27};
  int top = Below(title, 6 * GapPx);
  for (std::size_t k = 0; k < offerNumbers.size(); ++k) {
    QLabel* heading = Line(page, headingNames[k], pages::ForumHeadings[k], TextFont(), DarkGrey);
    heading->move(MarginPx, top);
    CommandLabel* offer = AddLink(page, offerNumbers[k], Blue);
    // Each offer link stands 2 pixels under its heading, and the next heading six gaps under the
    // offer.
    offer->move(MarginPx, Below(heading, 2));
    top = Below(offer, 6 * GapPx);
  }
}

}  // namespace ormbel::ui
