#include "internet/site_chooser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <QtTest>
#include <vector>

#include "core/ui_style.h"
#include "internet/frm_browser.h"
#include "support/session_fixture.h"

using ormbel::testing::TestSession;
using ormbel::ui::frmBrowser;
using ormbel::ui::SiteChooser;

namespace {

// The application's own style, noting the palette that every drop-down box is painted with.
class PaletteRecorder : public QProxyStyle {
 public:
  explicit PaletteRecorder(const QString& base) : QProxyStyle(QStyleFactory::create(base)) {}

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    if (control == CC_ComboBox) {
      paletteKeys.push_back(option->palette.cacheKey());
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

  mutable std::vector<qint64> paletteKeys;
};

struct Connected {
  Connected() {
    s.state.BrowserName = "Netscape 4";
    s.state.ConnectionKind = 1;
  }
  TestSession s;
};

// How many pixels of the picture are within the given steps of the colour.
int PixelsNear(const QImage& image, const QColor& colour, int steps) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (qAbs(pixel.red() - colour.red()) <= steps &&
          qAbs(pixel.green() - colour.green()) <= steps &&
          qAbs(pixel.blue() - colour.blue()) <= steps) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace

class SiteChooserTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    recorder_ = new PaletteRecorder(QApplication::style()->name());
    QApplication::setStyle(recorder_);
  }

  void everyVisitPaintsTheBoxWithOnePalette() {
    // The style keeps each drawn box in the process-wide pixmap cache under a key that
    // names the palette: one palette for the whole game keeps that cache from growing
    // with every visit.
    recorder_->paletteKeys.clear();
    Connected c;
    for (int visit = 0; visit < 2; ++visit) {
      frmBrowser window(c.s.session);
      window.show();
      window.grab();
      window.lstSites()->setCurrentIndex(visit + 1);
      window.grab();
      window.close();
    }
    QVERIFY(recorder_->paletteKeys.size() >= 4);
    for (const qint64 key : recorder_->paletteKeys) {
      QCOMPARE(key, SiteChooser::Look().cacheKey());
    }
  }

  void theBoxIsGreenOnDarkGrey() {
    Connected c;
    frmBrowser window(c.s.session);
    window.show();
    QComboBox* sites = window.lstSites();
    sites->setCurrentIndex(2);
    const QImage box = sites->grab().toImage();
    const int area = box.width() * box.height();
    // Mostly the dark grey of the game's command labels (shaded as a button), with the
    // site's name in green.
    QVERIFY(PixelsNear(box, ormbel::ui::Colour(ormbel::ui::DarkGrey), 24) > area * 3 / 4);
    QVERIFY(PixelsNear(box, ormbel::ui::Colour(ormbel::ui::Green), 8) > 20);
    const QPalette list = sites->view()->palette();
    QCOMPARE(list.color(QPalette::Base), ormbel::ui::Colour(ormbel::ui::DarkGrey));
    QCOMPARE(list.color(QPalette::Text), ormbel::ui::Colour(ormbel::ui::Green));
  }

 private:
  PaletteRecorder* recorder_ = nullptr;
};

QTEST_MAIN(SiteChooserTest)
#include "site_chooser_test.moc"
