/*
 * Exercises the browser window over a connected test session whose platform scripts every wait,
 * message and draw. A site is chosen in lstSites and opened with the ">>" label, lblMenu(0); the
 * window then runs a platform wait, shows exactly one page picture and adds the load to the
 * traffic meter. Rules() exposes the modem and disconnect timers, which start with the window and
 * must stop on both ways it closes here. Pages().Link reaches the labels on a loaded page, whose
 * clicks buy offers or download files through the browser's own traffic.
 */
#include "internet/frm_browser.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QtTest>

#include "browser_window_fixture.h"
#include "core/command_label.h"
#include "core/ui_style.h"
#include "internet/browser_pages.h"
#include "support/qt_input.h"

using ormbel::PageCount;
using ormbel::testing::Connected;
using ormbel::testing::CornerColour;
using ormbel::testing::PressAndRelease;
using ormbel::testing::RowOf;
using ormbel::testing::ScriptedTimer;
using ormbel::ui::frmBrowser;
using ormbel::ui::TwipRect;

namespace {

// Corner colours of a command label while held down and once let go; CornerColour reads them to
// tell whether ">>" is drawn pressed.
const QColor Pressed = ormbel::ui::Colour(ormbel::ui::Grey);
const QColor Released = ormbel::ui::Colour(ormbel::ui::DarkGrey);

// Counts the page pictures that are not hidden and stores in *shown the index of the last such
// page, leaving it untouched when none is; isHidden is used rather than isVisible so the count
// also works before the window is shown.
int VisiblePages(const frmBrowser& window, int* shown) {
  int count = 0;
  for (int page = 0; page < PageCount; ++page) {
    if (!window.pic(page)->isHidden()) {
      ++count;
      *shown = page;
    }
  }
  return count;
}

}  // namespace

class BrowserWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Checks the window as built, before any input: title, size, title-bar buttons, the two panels,
  // the meter captions at zero, and that every top-panel control lies inside Shape2.
  void opensUnderTheBrowsersNameWithItsTopPanel() {
    Connected c;
    frmBrowser window(c.s.session);

    QCOMPARE(window.windowTitle(), QStringLiteral("Netscape 4"));
    QCOMPARE(window.size(), ormbel::ui::TwipSize(10200, 8100));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(window.Shape2()->geometry(), TwipRect(105, 105, 9990, 1155));
    QCOMPARE(window.Shape1()->geometry(), TwipRect(105, 1365, 9990, 6630));

    QCOMPARE(window.Label3()->text(), QStringLiteral("Потрачено часов: 0"));
    QCOMPARE(window.Label8()->text(), QStringLiteral("Закачано мегобайт: 0"));
    QCOMPARE(window.Label3()->toolTip(), QStringLiteral("Деньги, потраченные на Интернет"));
    QCOMPARE(window.Label8()->toolTip(), QStringLiteral("Деньги, потраченные на Интернет"));
    QCOMPARE(window.lblMoney()->text(), QStringLiteral("0"));
    QCOMPARE(window.lblMoney()->font().pixelSize(), ormbel::ui::Arial(18).pixelSize());
    QVERIFY(window.lblMoney()->styleSheet().contains(QStringLiteral("#ff8080")));
    QCOMPARE(window.Label2()->text(), QStringLiteral("Сайт:"));

    QCOMPARE(window.lblMenu(7)->text(), QStringLiteral("Отключиться"));
    QCOMPARE(window.lblMenu(7)->toolTip(), QStringLiteral("Отключиться от Интернета"));
    QCOMPARE(window.lblMenu(0)->text(), QStringLiteral(">>"));
    QCOMPARE(window.lblMenu(0)->toolTip(), QStringLiteral("Открыть сайт!"));
    QCOMPARE(window.lblMenu(0)->font().pixelSize(), ormbel::ui::Arial(14.25).pixelSize());
    QVERIFY(window.lblMenu(0)->font().bold());

    const QRect panel = window.Shape2()->geometry();
    const std::initializer_list<QWidget*> topPanel = {
        window.Label3(),   window.Label8(),   window.lblMoney(), window.Label2(),
        window.lstSites(), window.lblMenu(0), window.lblMenu(7)};
    for (QWidget* control : topPanel) {
      QVERIFY2(panel.contains(control->geometry()), qPrintable(control->objectName()));
    }

    QComboBox* sites = window.lstSites();
    QVERIFY(!sites->isEditable());
    QCOMPARE(sites->toolTip(), QStringLiteral("Выберите сайт"));
    QCOMPARE(sites->count(), PageCount);
    QCOMPARE(sites->currentIndex(), -1);
    // Each item must sort strictly before the next, so the site list is in ascending order with no
    // duplicate names.
    for (int row = 1; row < sites->count(); ++row) {
      QVERIFY(sites->itemText(row - 1) < sites->itemText(row));
    }
    // No page is shown until a site is opened, and page 0's picture is inset by 105 twips on each
    // side of Shape1.
    int shown = -1;
    QCOMPARE(VisiblePages(window, &shown), 0);
    QCOMPARE(window.pic(0)->geometry(), TwipRect(210, 1470, 9780, 6420));

    // Both timers run from construction, with no show() call needed.
    QVERIFY(window.Rules().tmrModem().IsRunning());
    QVERIFY(window.Rules().tmrDisconect().IsRunning());
  }

  // Opening with no site chosen must do nothing; opening site 6 and then site 2 shows that a
  // second load replaces the first, so exactly one page is visible each time.
  void openSiteLoadsTheChosenPageAndShowsOnlyIt() {
    Connected c;
    frmBrowser window(c.s.session);
    window.show();

    // With currentIndex still -1 the press is ignored: no wait is recorded and the label returns
    // to its released colour.
    PressAndRelease(window.lblMenu(0));  // nothing chosen
    QVERIFY(c.s.platform.waits.empty());
    QCOMPARE(CornerColour(window.lblMenu(0)), Released);

    for (const int page : {6, 2}) {
      window.lstSites()->setCurrentIndex(RowOf(window, page));
      int shownDuringWait = 0;
      int dummy = -1;
      QColor lookDuringWait;
      // The callback runs while the platform wait is in progress, so it samples the window
      // mid-load, when no page may be visible yet.
      c.s.platform.WaitRunsFull([&] {
        shownDuringWait = VisiblePages(window, &dummy);
        lookDuringWait = CornerColour(window.lblMenu(0));
      });
      // A right-button press opens the site as well.
      PressAndRelease(window.lblMenu(0), Qt::RightButton);
      QCOMPARE(shownDuringWait, 0);
      // ">>" stays pressed while the page loads and is released once it is shown.
      QCOMPARE(lookDuringWait, Pressed);
      QCOMPARE(CornerColour(window.lblMenu(0)), Released);
      int shown = -1;
      QCOMPARE(VisiblePages(window, &shown), 1);
      QCOMPARE(shown, page);
    }
    // One wait per load, captioned with the window title; the two loads leave the traffic meter at
    // 4 megabytes.
    QCOMPARE(c.s.platform.waits.size(), std::size_t{2});
    QCOMPARE(c.s.platform.waits[0].caption, std::string("Netscape 4"));
    QCOMPARE(window.Label8()->text(), QStringLiteral("Закачано мегобайт: 4"));

    // After a cancelled wait the label must still come back released.
    c.s.platform.WaitCancelled();
    PressAndRelease(window.lblMenu(0));
    QCOMPARE(CornerColour(window.lblMenu(0)), Released);
  }

  // One Fire of the modem timer advances the hours meter from 0 to 1 and the money label from 0 to
  // 5 immediately, without waiting for a repaint or another event.
  void ticksRedrawTheMetersAtOnce() {
    Connected c;
    frmBrowser window(c.s.session);
    static_cast<ScriptedTimer&>(window.Rules().tmrModem()).Fire();
    QCOMPARE(window.Label3()->text(), QStringLiteral("Потрачено часов: 1"));
    QCOMPARE(window.lblMoney()->text(), QStringLiteral("5"));
  }

  // Escape leaves the window open; only the "Отключиться" label, lblMenu(7), closes it, stopping
  // both timers and showing no message.
  void goOfflineCloses() {
    Connected c;
    frmBrowser window(c.s.session);
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    PressAndRelease(window.lblMenu(7));
    QVERIFY(!window.isVisible());
    QVERIFY(!window.Rules().tmrModem().IsRunning());
    QVERIFY(!window.Rules().tmrDisconect().IsRunning());
    QVERIFY(c.s.platform.messages.empty());
  }

  // Closing from the title bar is accepted, stops both timers as going offline does, and also
  // marks the rules as closed.
  void theTitleBarCloseStopsTheTimers() {
    Connected c;
    frmBrowser window(c.s.session);
    window.show();
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QVERIFY(!window.Rules().tmrModem().IsRunning());
    QVERIFY(!window.Rules().tmrDisconect().IsRunning());
    QVERIFY(window.Rules().IsClosed());
  }

  // Firing the disconnect timer from inside the page wait cuts the connection mid-load: the window
  // closes with one message, no page appears and the page's megabytes are not counted.
  void aCutDuringAPageWaitClosesTheWindowAndShowsNoPage() {
    Connected c;
    frmBrowser window(c.s.session);
    window.show();
    window.lstSites()->setCurrentIndex(RowOf(window, 7));
    c.s.platform.Draw(49);
    c.s.platform.WaitRunsFull(
        [&] { static_cast<ScriptedTimer&>(window.Rules().tmrDisconect()).Fire(); });
    PressAndRelease(window.lblMenu(0));
    QVERIFY(!window.isVisible());
    QCOMPARE(c.s.platform.messages.size(), std::size_t{1});
    int shown = -1;
    QCOMPARE(VisiblePages(window, &shown), 0);
    QCOMPARE(window.Label8()->text(), QStringLiteral("Закачано мегобайт: 0"));
  }

  // Site 7 carries offer link 23; clicking it with 5000 money buys the contract without closing
  // the window or showing a message.
  void anOfferClickBuysThroughTheBrowsersTraffic() {
    Connected c;
    c.s.state.Money = 5000;
    frmBrowser window(c.s.session);
    window.show();
    window.lstSites()->setCurrentIndex(RowOf(window, 7));
    c.s.platform.WaitRunsFull();
    PressAndRelease(window.lblMenu(0));
    ormbel::ui::CommandLabel* offer = window.Pages().Link(23);
    QVERIFY(offer != nullptr);
    QVERIFY(offer->isVisible());
    c.s.platform.WaitRunsFull();
    PressAndRelease(offer);
    QVERIFY(window.isVisible());
    QVERIFY(c.s.platform.messages.empty());
    // The purchase runs its own wait with the generic please-wait text.
    QCOMPARE(c.s.platform.waits.back().text, std::string("Подождите, пожалуйста..."));
    QVERIFY(c.s.state.ContractActive);
    QCOMPARE(window.Label8()->text(), QStringLiteral("Закачано мегобайт: 4"));
    // Money falls by the 1500 price plus the charge for the offer's 2 megabytes, and lblMoney
    // shows only that charge, while the traffic meter reads 4 after the page load and the offer.
    const double charge = ormbel::TrafficCharge(c.s.state, 2);
    QCOMPARE(c.s.state.Money, 5000 - 1500 - charge);
    QCOMPARE(window.lblMoney()->text(), QString::number(charge));
  }

  // A download link on site 0, with an antivirus installed, sets AntivirusDays from 999 back to 0
  // and adds the download to the traffic meter.
  void aDownloadClickRefreshesTheBases() {
    Connected c;
    c.s.state.Money = 5000;
    c.s.state.AntivirusName = "DrVeb (Win32)";
    c.s.state.AntivirusDays = 999;
    frmBrowser window(c.s.session);
    window.show();
    window.lstSites()->setCurrentIndex(RowOf(window, 0));
    c.s.platform.WaitRunsFull();
    PressAndRelease(window.lblMenu(0));
    c.s.platform.WaitRunsFull().Draw(1);
    PressAndRelease(window.Pages().Link(9));
    QCOMPARE(c.s.state.AntivirusDays, 0.0);
    QCOMPARE(window.Label8()->text(), QStringLiteral("Закачано мегобайт: 5"));
  }
};

QTEST_MAIN(BrowserWindowTest)
#include "frm_browser_test.moc"
