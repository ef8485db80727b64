// The browser on a screen that Qt scales (a HiDPI laptop, a desktop at 125 % or 150 %): the
// test runs with QT_SCALE_FACTOR set, so every size below is in device-independent pixels,
// and the pages must look as they do at ratio 1, only drawn with more pixels.
#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "browser_window_fixture.h"
#include "core/command_label.h"
#include "core/ui_style.h"
#include "internet/browser_pages.h"
#include "internet/frm_browser.h"
#include "internet/page_pictures.h"
#include "support/qt_input.h"

using ormbel::PageCount;
using ormbel::testing::Connected;
using ormbel::testing::PressAndRelease;
using ormbel::testing::RowOf;
using ormbel::ui::frmBrowser;
namespace pictures = ormbel::ui::pictures;

namespace {

constexpr int OsVendorPage = 5;

// Chooses a page's site and releases ">>", as the player does.
void OpenPage(Connected& c, frmBrowser& window, int page) {
  window.lstSites()->setCurrentIndex(RowOf(window, page));
  c.s.platform.WaitRunsFull();
  PressAndRelease(window.lblMenu(0));
  QVERIFY(window.pic(page)->isVisible());
}

// The deep blue of the OS vendor's foot, not the pale lavender above it.
bool IsDeepBlue(const QColor& colour) {
  return colour.lightness() < 128 && colour.blue() > colour.red() && colour.blue() > colour.green();
}

// Whether a colour on the scaled screen is the colour at ratio 1 around the same spot of
// the page, give or take a few levels: any colour between the darkest and the lightest of
// the nearest pixels at ratio 1 will do, as a smooth stretch gives.
bool AsAtRatio1(const QImage& atRatio1, QPointF at, const QColor& colour) {
  constexpr int Slack = 8;
  const int x = static_cast<int>(at.x());
  const int y = static_cast<int>(at.y());
  int low[3] = {255, 255, 255};
  int high[3] = {0, 0, 0};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QColor near = atRatio1.pixelColor(std::clamp(x + dx, 0, atRatio1.width() - 1),
                                              std::clamp(y + dy, 0, atRatio1.height() - 1));
      const int channels[3] = {near.red(), near.green(), near.blue()};
      for (int c = 0; c < 3; ++c) {
        low[c] = std::min(low[c], channels[c]);
        high[c] = std::max(high[c], channels[c]);
      }
    }
  }
  const int shown[3] = {colour.red(), colour.green(), colour.blue()};
  for (int c = 0; c < 3; ++c) {
    if (shown[c] < low[c] - Slack || shown[c] > high[c] + Slack) {
      return false;
    }
  }
  return true;
}

QString Where(const QWidget* page, const QLabel* label) {
  return page->objectName() + QLatin1Char('/') + label->objectName();
}

// The OS vendor's page opened the way a player opens it, the page as the screen shows it
// (one pixel of the image per device pixel), and its background as drawn at ratio 1.
struct OsVendorPageShown {
  OsVendorPageShown() {
    window.show();
    OpenPage(c, window, OsVendorPage);
    grabbed = page->grab();
    drawn = grabbed.toImage();
    atRatio1 = pictures::OsBackground(page->size(), 1).toImage();
  }

  Connected c;
  frmBrowser window{c.s.session};
  QWidget* page = window.pic(OsVendorPage);
  QPixmap grabbed;
  QImage drawn;
  QImage atRatio1;
};

}  // namespace

class ScaledBrowserPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void theScreenIsScaled() {
    Connected c;
    frmBrowser window(c.s.session);
    window.show();
    QVERIFY2(window.devicePixelRatio() > 1, "run with QT_SCALE_FACTOR above 1");
    QCOMPARE(window.size(), ormbel::ui::TwipSize(10200, 8100));
  }

  // Each picture is exactly as large as its label, inside its page, and drawn with the
  // screen's own pixels, so it is as sharp as the text beside it.
  void everyPictureLiesInsideItsPageAtTheScreensRatio() {
    Connected c;
    frmBrowser window(c.s.session);
    window.show();
    const qreal ratio = window.devicePixelRatio();
    int pictures = 0;
    for (int k = 0; k < PageCount; ++k) {
      QWidget* page = window.pic(k);
      const QRect inside = page->rect();
      for (QLabel* label : page->findChildren<QLabel*>()) {
        const QPixmap pixmap = label->pixmap();
        if (pixmap.isNull()) {
          continue;
        }
        ++pictures;
        const QString where = Where(page, label);
        QVERIFY2(inside.contains(label->geometry()), qPrintable(where));
        QCOMPARE(label->size(), pixmap.deviceIndependentSize().toSize());
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
      }
    }
    QCOMPARE(pictures, 3 + 4 + 2);  // the OS vendor's three, Norton's four, the forum's two
  }

  // The page shows its whole background, as at ratio 1: the light sky above, where the
  // text stands, and the deep blue foot under the two light-blue links.
  void theOsVendorsBackgroundCoversItsPageWithTheLinksOnDeepBlue() {
    const OsVendorPageShown shown;
    const QWidget* page = shown.page;
    const QImage& drawn = shown.drawn;
    const QImage& atRatio1 = shown.atRatio1;
    QCOMPARE(shown.grabbed.devicePixelRatio(), shown.window.devicePixelRatio());

    const qreal width = page->width();
    const qreal foot = page->height() - 2;
    const auto beside = [&](int link) {
      const QRect box = shown.window.Pages().Link(link)->geometry();
      return QPointF(box.left() + 2, box.center().y());
    };
    const struct {
      const char* where;
      QPointF at;
      bool deepBlue;
    } spots[] = {
        {"the sky", {width / 2, 2}, false},
        {"the foot at the left", {2, foot}, true},
        {"the foot in the middle", {width / 2, foot}, true},
        {"the foot at the right", {width - 3, foot}, true},
        {"beside the Windows link", beside(15), true},
        {"beside the DOS link", beside(18), true},
    };
    for (const auto& spot : spots) {
      const QColor colour = drawn.pixelColor((spot.at * drawn.devicePixelRatio()).toPoint());
      const QColor expected = atRatio1.pixelColor(spot.at.toPoint());
      const QString what =
          QStringLiteral("%1: %2, at ratio 1 %3").arg(spot.where, colour.name(), expected.name());
      QVERIFY2(spot.deepBlue ? IsDeepBlue(colour) : colour.lightness() > 200, qPrintable(what));
      QVERIFY2(qAbs(colour.red() - expected.red()) <= 12 &&
                   qAbs(colour.green() - expected.green()) <= 12 &&
                   qAbs(colour.blue() - expected.blue()) <= 12,
               qPrintable(what));
    }
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("Image1"))->geometry(), page->rect());
  }

  // At a ratio that is not whole (125 %), the page's last column and row of device pixels
  // are only partly the page's own; they still show the background, not a grey seam.
  void theOsVendorsBackgroundReachesEveryEdgeOfThePage() {
    const OsVendorPageShown shown;
    const QImage& drawn = shown.drawn;
    const QImage& atRatio1 = shown.atRatio1;
    const qreal ratio = drawn.devicePixelRatio();
    QStringList wrong;
    const auto check = [&](int x, int y) {
      const QColor colour = drawn.pixelColor(x, y);
      if (!AsAtRatio1(atRatio1, QPointF(x + 0.5, y + 0.5) / ratio, colour)) {
        wrong << QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(colour.name());
      }
    };
    for (int x = 0; x < drawn.width(); ++x) {
      check(x, 0);
      check(x, drawn.height() - 1);
    }
    for (int y = 0; y < drawn.height(); ++y) {
      check(0, y);
      check(drawn.width() - 1, y);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 device pixels of %2x%3, first %4")
                                             .arg(wrong.size())
                                             .arg(drawn.width())
                                             .arg(drawn.height())
                                             .arg(wrong.mid(0, 4).join(QStringLiteral(", ")))));
  }
};

QTEST_MAIN(ScaledBrowserPagesTest)
#include "browser_pages_scaled_test.moc"
