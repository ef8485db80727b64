/*
 * Checks the page widgets that BrowserPages builds on a plain parent. There are PageCount pages
 * placed over one area, holding titles, texts, CommandLabel links, pictures and two read-only joke
 * boxes. Every test builds a fresh Window and finds children by object name, mostly direct
 * children of a page through LabelOn. It then compares texts, fonts, style sheets and geometry
 * with tables of expected values. Only a few tests show the widget, to check visibility, a real
 * mouse click and scrolling.
 */
#include "internet/browser_pages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "core/command_label.h"
#include "core/ui_style.h"
#include "internet/page_texts.h"

using ormbel::PageCount;
using ormbel::ui::BrowserPages;
using ormbel::ui::ColourName;
using ormbel::ui::CommandLabel;
using ormbel::ui::TwipRect;
namespace pages = ormbel::pages;

namespace {

// The page area in pixels, converted from twips; the first test pins it to (14, 98, 652, 428), so
// the conversion is 15 twips per pixel, e.g. 9780 / 15 = 652.
const QRect Area = TwipRect(210, 1470, 9780, 6420);

// A window like the browser, with the pages in place.
struct Window {
  // Sized to end 15 pixels past the area: the area's right edge is 14 + 652 - 1 = 665 and its
  // bottom edge is 98 + 428 - 1 = 525, so the parent is 680 by 540 and every page fits inside it.
  Window() : pages(&widget, Area) { widget.resize(Area.right() + 15, Area.bottom() + 15); }
  QWidget widget;
  BrowserPages pages;
};

// Turns a text constant into the QString that the pages show, through the same ormbel::ui::Text
// conversion, so comparisons do not depend on how the literal is encoded.
QString Q(std::string_view text) {
  return ormbel::ui::Text(std::string(text));
}

// Looks only at direct children, so a label of the same name on another page or deeper in the tree
// is never found; it returns null when the page has no such label.
QLabel* LabelOn(QWidget* page, const char* name) {
  return page->findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// A title is 21 px, underlined, not bold and dark grey, going by its style sheet.
bool IsTitle(const QLabel* label) {
  return label->font().pixelSize() == 21 && label->font().underline() && !label->font().bold() &&
         label->styleSheet().contains(ColourName(ormbel::ui::DarkGrey));
}

// A plain text is 15 px, bold and not underlined; its colour is left free, since some pages colour
// their texts.
bool IsText(const QLabel* label) {
  return label->font().pixelSize() == 15 && label->font().bold() && !label->font().underline();
}

}  // namespace

class BrowserPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void pagesAreHiddenWhiteAndAllAtTheArea() {
    Window w;
    // Pins the twip conversion, so that the pixel numbers used elsewhere in this file hold.
    QCOMPARE(Area, QRect(14, 98, 652, 428));
    for (int k = 0; k < PageCount; ++k) {
      QWidget* page = w.pages.pic(k);
      QVERIFY(page != nullptr);
      QCOMPARE(page->objectName(), QStringLiteral("pic%1").arg(k));
      QCOMPARE(page->parentWidget(), &w.widget);
      QCOMPARE(page->geometry(), Area);
      QVERIFY(page->isHidden());
      QVERIFY(page->autoFillBackground());
      QCOMPARE(page->palette().color(QPalette::Window), QColor(Qt::white));
    }
    // Indexes outside 0..PageCount-1 give null instead of failing.
    QVERIFY(w.pages.pic(-1) == nullptr);
    QVERIFY(w.pages.pic(PageCount) == nullptr);
    // Showing the parent must not bring any page up, because pages stay hidden until the browser
    // opens one.
    w.widget.show();
    for (int k = 0; k < PageCount; ++k) {
      QVERIFY(!w.pages.pic(k)->isVisible());
    }
  }

  void titlesAndTextsStandAsQuoted() {
    Window w;
    struct Expected {
      int page;
      const char* name;
      std::string_view text;
      bool title;
    };
    const Expected expected[] = {
        {0, "Label28", "DrWeb - антивирус нового поколения", true},
        {0, "Label29", pages::DrWebText, false},
        {1, "Label30", pages::KavTitle, true},
        {1, "Label31",
         "Чтобы не допускать поражения компьютера новым вирусом, обновите базы программы, "
         "щелкнув на этой ссылке:",
         false},
        {1, "Label32",
         "Единственный антивирус, способный бороться с самыми новыми вирусами! Достойный выбор!",
         true},
        {2, "Label33", "Panda Antivirus", true},
        {2, "Label34", pages::PandaText, false},
        {3, "Label35", pages::JokesTitle, true},
        {4, "Label36", pages::HumourTitle, true},
        {5, "Label37", pages::OsVendorText, false},
        {6, "Label38", "NORTON SOFTWARE", true},
        {6, "Label39", "If you want to update Norton Antivirus, click           .", false},
        {6, "Label40",
         "If the reliable antivirus, capable to struggle with set of various threats is "
         "necessary to you, choose the best - Norton Antivirus!",
         false},
        {7, "Label41", pages::ForumTitle, true},
        {7, "Label22", "Легкие деньги:", false},
        {7, "Label24", "Супер-опыт:", false},
        {7, "Label26", "Супер-работа:", false},
    };
    // A missing label fails with its name before its text or font is read.
    for (const Expected& e : expected) {
      QLabel* label = LabelOn(w.pages.pic(e.page), e.name);
      QVERIFY2(label != nullptr, e.name);
      QCOMPARE(label->text(), Q(e.text));
      QVERIFY2(e.title ? IsTitle(label) : IsText(label), e.name);
    }
    // HumourTitle is only checked by its ending and its length, not by its whole text.
    QVERIFY(Q(pages::HumourTitle).endsWith(QStringLiteral(" - лучший компьютерный юмор!")));
    QVERIFY(Q(pages::HumourTitle).size() > 30);

    // Centred: the KAV slogan and the Norton title across the page.
    QVERIFY(LabelOn(w.pages.pic(1), "Label32")->alignment() & Qt::AlignHCenter);
    QVERIFY(LabelOn(w.pages.pic(6), "Label38")->alignment() & Qt::AlignHCenter);
    // A label spanning the whole page width, 0..651, has centre x = 651 / 2 = 325 = 652 / 2 - 1,
    // so this proves the title runs across the full page.
    QCOMPARE(LabelOn(w.pages.pic(6), "Label38")->geometry().center().x(), 652 / 2 - 1);
    // The OS vendor's text in dark purple, the forum's headings in dark grey.
    QVERIFY(LabelOn(w.pages.pic(5), "Label37")->styleSheet().contains(QStringLiteral("#400040")));
    QVERIFY(LabelOn(w.pages.pic(7), "Label24")->styleSheet().contains(QStringLiteral("#404040")));
  }

  void linksHaveTheirCaptionsLookAndPlace() {
    Window w;
    struct Expected {
      int number;
      int page;
      const char* caption;
      quint32 fore;
    };
    const Expected expected[] = {
        {9, 0, "Обновить антивирусные базы (3 МБ)", 0x00FF0000},
        {6, 1, "Обновить антивирусные базы (5 МБ)", 0x00FF0000},
        {13, 2, "Обновить антивирусные базы (4 МБ)", 0x00FF0000},
        {15, 5, "Обновить антивирусные базы (для Windows - 7 МБ)", 0x00FFC0C0},
        {18, 5, "Обновить антивирусные базы (для DOS - 2 МБ)", 0x00FFC0C0},
        {19, 6, "here", 0x00FF0000},
        {23, 7, "Заплатите 1500 тугриков, и через месяц Вы получите 2500.", 0x00FF0000},
        {25, 7, "Заплатите 1500 тугриков, и получите четвертый уровень опыта.", 0x00FF0000},
        {27, 7, "Заплатите 2000 тугриков, и получите работу с зарплатой 300.", 0x00FF0000},
    };
    for (const Expected& e : expected) {
      CommandLabel* link = w.pages.Link(e.number);
      QVERIFY(link != nullptr);
      QCOMPARE(link->objectName(), QStringLiteral("Label%1").arg(e.number));
      QCOMPARE(link->parentWidget(), w.pages.pic(e.page));
      QCOMPARE(link->text(), QString::fromUtf8(e.caption));
      // Fore keeps the colour as a number, and the style sheet has to carry the same colour by its
      // name.
      QCOMPARE(link->Fore(), e.fore);
      QVERIFY(link->styleSheet().contains(ColourName(e.fore)));
      QVERIFY(link->styleSheet().contains(QStringLiteral("transparent")));
      QCOMPARE(link->font().pixelSize(), 15);
      QVERIFY(link->font().underline());
      QVERIFY(!link->font().bold());
      // Links use their own bitmap cursor with its hot spot at (7, 1), not a standard shape.
      QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
      QCOMPARE(link->cursor().hotSpot(), QPoint(7, 1));
      QVERIFY(QRect(QPoint(0, 0), Area.size()).contains(link->geometry()));
      // The link is at least as wide as its caption in its own font, so no caption is clipped.
      QVERIFY(link->width() >= QFontMetrics(link->font()).horizontalAdvance(link->text()));
      QVERIFY(link->isVisibleTo(link->parentWidget()));
    }
    // Numbers that belong to no link, such as 7 and 0, give null.
    QVERIFY(w.pages.Link(7) == nullptr);
    QVERIFY(w.pages.Link(0) == nullptr);
  }

  // The style sheet is compared after the press and after the release, so a link never changes its
  // look while held down. clicked fires on the release only, exactly once.
  void aLinkReactsToAPlainClickWithoutAPressedLook() {
    Window w;
    w.widget.show();
    w.pages.pic(7)->show();
    CommandLabel* offer = w.pages.Link(23);
    QSignalSpy clicks(offer, &CommandLabel::clicked);
    const QString look = offer->styleSheet();
    QTest::mousePress(offer, Qt::LeftButton);
    QCOMPARE(offer->styleSheet(), look);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseRelease(offer, Qt::LeftButton);
    QCOMPARE(offer->styleSheet(), look);
    QCOMPARE(clicks.count(), 1);
  }

  void hereSitsOverTheGapOfBlanks() {
    Window w;
    QLabel* sentence = LabelOn(w.pages.pic(6), "Label39");
    CommandLabel* here = w.pages.Link(19);
    const QString text = sentence->text();
    // Index just after the word "click", where the gap of blanks in the Norton sentence starts.
    const qsizetype gapStart = text.indexOf(QStringLiteral("click")) + 5;
    const QFontMetrics metrics(sentence->font());
    const int gapLeft = sentence->x() + metrics.horizontalAdvance(text.left(gapStart));
    // The gap is measured as 11 spaces in the sentence's font, from gapLeft on.
    const int gapRight = gapLeft + metrics.horizontalAdvance(QString(11, QLatin1Char(' ')));
    QVERIFY(sentence->width() >= metrics.horizontalAdvance(text));
    QVERIFY2(here->x() >= gapLeft && here->geometry().right() < gapRight,
             qPrintable(QStringLiteral("gap %1..%2, here %3..%4")
                            .arg(gapLeft)
                            .arg(gapRight)
                            .arg(here->x())
                            .arg(here->geometry().right())));
    // The link's midpoint has to lie within one pixel of the gap's midpoint, not just anywhere
    // inside the gap.
    QVERIFY(qAbs((here->x() + here->width() / 2) - (gapLeft + gapRight) / 2) <= 1);
    // On the sentence's own line: the same height and top, so the same baseline.
    QCOMPARE(here->height(), sentence->height());
    QCOMPARE(here->y(), sentence->y());
  }

  void osVendorLinksAreCentredOverTheBackground() {
    Window w;
    QWidget* page = w.pages.pic(5);
    CommandLabel* windows = w.pages.Link(15);
    CommandLabel* dos = w.pages.Link(18);
    for (CommandLabel* link : {windows, dos}) {
      QCOMPARE(link->width(), ormbel::ui::Px(6825));
      QVERIFY(link->alignment() & Qt::AlignHCenter);
      // Both links are centred on the page within one pixel, and both have the same twip-derived
      // width.
      QVERIFY(qAbs(link->geometry().center().x() - page->width() / 2) <= 1);
    }
    // The DOS link sits directly under the Windows link, with no gap between them.
    QCOMPARE(dos->y(), windows->geometry().bottom() + 1);
    QVERIFY(windows->y() > LabelOn(page, "Label37")->geometry().bottom());

    QLabel* background = LabelOn(page, "Image1");
    QCOMPARE(background->geometry(), page->rect());
    QVERIFY(!background->pixmap().isNull());
    // Stretched over the whole page once for the game, not by the label on every visit.
    QVERIFY(!background->hasScaledContents());
    QCOMPARE(background->pixmap().deviceIndependentSize().toSize(), page->size());
    // A second, separate set of pages has to share the same pixmap cache key, so the stretched
    // background is made once and reused.
    Window again;
    QCOMPARE(LabelOn(again.pages.pic(5), "Image1")->pixmap().cacheKey(),
             background->pixmap().cacheKey());
    // The light-blue links stand on its dark lower part.
    const QImage drawn = background->pixmap().toImage();
    for (CommandLabel* link : {windows, dos}) {
      // Colours are sampled in the pixmap's own coordinates, which match the page's because the
      // label covers the page rect exactly.
      QVERIFY(drawn.pixelColor(link->geometry().center()).lightness() < 128);
    }
    QVERIFY(drawn.pixelColor(LabelOn(page, "Label37")->geometry().center()).lightness() > 200);
    // Behind everything else on the page.
    QCOMPARE(page->children().first(), background);
    QLabel* logo = LabelOn(page, "Image2");
    QLabel* picture = LabelOn(page, "Image3");
    QVERIFY(!logo->pixmap().isNull() && !picture->pixmap().isNull());
    QVERIFY(logo->geometry().right() < page->width() / 2 && logo->y() < 20);
    QVERIFY(picture->x() > page->width() / 2 && picture->y() < 20);
  }

  void nortonAndForumPictures() {
    Window w;
    QWidget* norton = w.pages.pic(6);
    for (int k = 1; k <= 4; ++k) {
      QLabel* image = LabelOn(norton, QStringLiteral("Image%1").arg(k).toLatin1().constData());
      QVERIFY(image != nullptr);
      QVERIFY(!image->pixmap().isNull());
      // None of the Norton pictures may be larger than 64 by 64.
      QVERIFY(image->width() <= 64 && image->height() <= 64);
    }
    // The Norton page has exactly four numbered pictures, Image1 to Image4.
    QVERIFY(LabelOn(norton, "Image5") == nullptr);

    QWidget* forum = w.pages.pic(7);
    QLabel* title = LabelOn(forum, "Label41");
    QLabel* left = LabelOn(forum, "Image1");
    QLabel* right = LabelOn(forum, "Image2");
    QVERIFY(left->geometry().right() < title->x());
    QVERIFY(right->x() > title->geometry().right());
    QCOMPARE(left->geometry().center().y(), right->geometry().center().y());
    // The forum's two pictures sit level with each other and within a pixel of the title's
    // vertical centre, one on each side of it.
    QVERIFY(qAbs(left->geometry().center().y() - title->geometry().center().y()) <= 1);

    // Each heading stands over its offer.
    const char* headings[] = {"Label22", "Label24", "Label26"};
    const int offers[] = {23, 25, 27};
    for (int k = 0; k < 3; ++k) {
      QLabel* heading = LabelOn(forum, headings[k]);
      CommandLabel* offer = w.pages.Link(offers[k]);
      QCOMPARE(heading->x(), offer->x());
      QVERIFY(heading->geometry().bottom() < offer->y());
      // Each heading shares its offer's left edge and ends less than 10 pixels above it.
      QVERIFY(offer->y() - heading->geometry().bottom() < 10);
    }
  }

  void textBoxesScrollTheirJokes() {
    Window w;
    struct Expected {
      QTextEdit* box;
      int page;
      const char* name;
      std::string text;
    };
    const Expected expected[] = {{w.pages.Text1(), 3, "Text1", pages::Text1Jokes()},
                                 {w.pages.Text2(), 4, "Text2", pages::Text2Jokes()}};
    for (const Expected& e : expected) {
      QVERIFY(e.box != nullptr);
      QCOMPARE(e.box->objectName(), QString::fromLatin1(e.name));
      QCOMPARE(e.box->parentWidget(), w.pages.pic(e.page));
      QVERIFY(e.box->isReadOnly());
      QCOMPARE(e.box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      QCOMPARE(e.box->toPlainText(), Q(e.text));
      // The separator line has to stand between blank lines inside the jokes, and the whole text
      // must equal the jokes text.
      QVERIFY(
          e.box->toPlainText().contains(QStringLiteral("\n\n••••• ••••• ••••• ••••• •••••\n\n")));
      QCOMPARE(e.box->font().pixelSize(), 15);
      QVERIFY(e.box->styleSheet().contains(QStringLiteral("#000080")));
      QVERIFY(e.box->styleSheet().contains(QStringLiteral("#e0e0e0")));
      QVERIFY(QRect(QPoint(0, 0), Area.size()).contains(e.box->geometry()));
      // Each box starts below its page's title: Label35 on page 3 and Label36 on page 4.
      QVERIFY(
          e.box->y() >
          LabelOn(w.pages.pic(e.page), e.page == 3 ? "Label35" : "Label36")->geometry().bottom());
    }
    // The jokes are longer than the box, so the player scrolls.
    w.widget.show();
    w.pages.pic(3)->show();
    // The scroll range only exists once the box is shown and laid out, which is why the parent and
    // page 3 are shown first.
    QVERIFY(w.pages.Text1()->verticalScrollBar()->maximum() > 0);
  }

  // Every label on every page lies inside the page. Any non-empty text must fit its label: wrapped
  // text by its height for the label's width, single lines by their advance and their font height.
  void nothingIsCutAtThePagesEdges() {
    Window w;
    const QRect inside(QPoint(0, 0), Area.size());
    for (int k = 0; k < PageCount; ++k) {
      QWidget* page = w.pages.pic(k);
      const QList<QLabel*> labels = page->findChildren<QLabel*>();
      QVERIFY(!labels.isEmpty());
      for (QLabel* label : labels) {
        const QString where = page->objectName() + QLatin1Char('/') + label->objectName();
        QVERIFY2(inside.contains(label->geometry()), qPrintable(where));
        if (label->text().isEmpty()) {
          continue;
        }
        if (label->wordWrap()) {
          QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(where));
        } else {
          const QFontMetrics metrics(label->font());
          QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(where));
          QVERIFY2(metrics.height() <= label->height(), qPrintable(where));
        }
      }
      // No two texts overlap, but for "here" laid over its sentence's gap.
      for (QLabel* a : labels) {
        for (QLabel* b : labels) {
          // Comparing pointers visits each unordered pair once and skips a label paired with
          // itself; empty labels such as pictures are left out.
          if (a >= b || a->text().isEmpty() || b->text().isEmpty()) {
            continue;
          }
          const QSet<QString> pair = {a->objectName(), b->objectName()};
          // Label19 and Label39 are the only pair allowed to overlap: the "here" link laid over
          // its sentence.
          if (pair == QSet<QString>{QStringLiteral("Label19"), QStringLiteral("Label39")}) {
            continue;
          }
          QVERIFY2(!a->geometry().intersects(b->geometry()),
                   qPrintable(page->objectName() + QLatin1Char(' ') + a->objectName() +
                              QLatin1Char('/') + b->objectName()));
        }
      }
    }
  }
};

QTEST_MAIN(BrowserPagesTest)
#include "browser_pages_test.moc"
