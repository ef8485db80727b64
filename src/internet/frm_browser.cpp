/*
 * Builds the browser window around a Browser rules object and keeps its widgets in step with it.
 * The constructor lays out the meters, the money caption, the site chooser, the two command labels
 * and the pages, and wires each widget to a rules call. It also registers the rules' change and
 * close callbacks and starts the browser timers. Render copies the rules' captions, chosen site
 * and shown page back into the widgets. Link clicks go to FollowPageLink, with a callback that
 * adds traffic to this window's rules.
 */
#include "internet/frm_browser.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>

#include "core/command_label.h"
#include "internet/browser_pages.h"
#include "internet/page_links.h"
#include "internet/site_chooser.h"
#include "internet/sites.h"

namespace ormbel::ui {

namespace {

constexpr quint32 MoneyFore = 0x008080FF;
// The label numbers wired to LinkClicked: the six base-download links of BaseDownloadLinks and the
// three forum offers.
constexpr int LinkNumbers[] = {9, 6, 13, 15, 18, 19, 23, 25, 27};

// A figure label of the top panel, always at x 210; only its top differs, 210 for Label3 and 630
// for Label8.
QLabel* MeterLabel(QWidget* parent, const char* name, const QString& text, double top) {
  QLabel* label = YellowLabel(parent, name, text, 11.25, false,
                              QStringLiteral("Деньги, потраченные на Интернет"));
  label->move(Px(210), Px(top));
  return label;
}

}  // namespace

frmBrowser::frmBrowser(Session& session, QWidget* parent)
    : ChildDialog(Text(session.game.state.BrowserName), 10200, 8100, parent),
      session_(session),
      browser_(session) {
  shape2_ = DottedFrame(this, TwipRect(105, 105, 9990, 1155));
  shape2_->setObjectName(QStringLiteral("Shape2"));
  shape1_ = DottedFrame(this, TwipRect(105, 1365, 9990, 6630));
  shape1_->setObjectName(QStringLiteral("Shape1"));

  label3_ = MeterLabel(this, "Label3", Text(browser_.Label3Caption()), 210);
  label8_ = MeterLabel(this, "Label8", Text(browser_.Label8Caption()), 630);

  lblMoney_ = new QLabel(Text(browser_.MoneyCaption()), this);
  lblMoney_->setObjectName(QStringLiteral("lblMoney"));
  lblMoney_->setFont(Arial(18));
  lblMoney_->setAlignment(Qt::AlignCenter);
  PaintTransparent(lblMoney_, MoneyFore);
  lblMoney_->setGeometry(TwipRect(3840, 210, 2520, 495));

  // ">>" stays pressed while its page loads.
  ReleasedLookAfterCommand();
  // The factory makes one closure per index, so both command labels call Command with their own
  // index.
  const auto command = [this](int index) { return [this, index] { browser_.Command(index); }; };
  goOffline_ = AddCommandLabel(Browser::GoOfflineLabel, QStringLiteral("Отключиться"),
                               TwipRect(8085, 210, 1905, 330), command(Browser::GoOfflineLabel),
                               Green, QStringLiteral("Отключиться от Интернета"));

  label2_ = YellowLabel(this, "Label2", QStringLiteral("Сайт:"), 11.25);
  label2_->move(Px(3840), Px(825));

  lstSites_ = new SiteChooser(this);
  lstSites_->setObjectName(QStringLiteral("lstSites"));
  lstSites_->setFont(Arial(11.25));
  lstSites_->setToolTip(QStringLiteral("Выберите сайт"));
  lstSites_->setGeometry(TwipRect(4560, 780, 4335, 375));
  for (const std::string& site : browser_.Sites()) {
    lstSites_->addItem(Text(site));
  }
  // No site starts chosen. The signal is connected only afterwards, so filling and clearing the
  // chooser never reaches ChooseSite.
  lstSites_->setCurrentIndex(-1);
  connect(lstSites_, &QComboBox::currentIndexChanged, this,
          [this](int index) { Run([this, index] { browser_.ChooseSite(index); }); });

  openSite_ =
      AddCommandLabel(Browser::OpenSiteLabel, QStringLiteral(">>"), TwipRect(9000, 780, 990, 375),
                      command(Browser::OpenSiteLabel), Green, QStringLiteral("Открыть сайт!"));
  openSite_->setFont(Arial(14.25, true));

  pages_ = std::make_unique<BrowserPages>(this, TwipRect(210, 1470, 9780, 6420));
  // Link returns null for a number the pages lack; such a number is left unconnected.
  for (const int number : LinkNumbers) {
    if (CommandLabel* link = pages_->Link(number)) {
      connect(link, &CommandLabel::clicked, this, [this, number] { LinkClicked(number); });
    }
  }

  // Ticks and half-done commands change what is shown while a dialog is open over the
  // window; the rules stop calling once the window is closing.
  browser_.SetChangedListener([this] {
    if (!IsClosed()) {
      Render();
    }
  });
  browser_.SetCloseHandler([this] { close(); });
  browser_.StartBrowserTimers();
  Render();
}

frmBrowser::~frmBrowser() {
  // The rules go before the child widgets; nothing a dying widget emits may reach them.
  lstSites_->disconnect(this);
}

// Only the two command labels built here are returned; every other index gives null.
CommandLabel* frmBrowser::lblMenu(int index) const {
  if (index == Browser::OpenSiteLabel) {
    return openSite_;
  }
  return index == Browser::GoOfflineLabel ? goOffline_ : nullptr;
}

QWidget* frmBrowser::pic(int index) const {
  return pages_->pic(index);
}

void frmBrowser::Render() {
  SetFigureText(label3_, browser_.Label3Caption());
  SetFigureText(label8_, browser_.Label8Caption());
  lblMoney_->setText(Text(browser_.MoneyCaption()));
  // The chooser is set only when it differs, and with its signals blocked. Mirroring the rules'
  // choice therefore does not call ChooseSite back.
  if (lstSites_->currentIndex() != browser_.ChosenSite()) {
    const QSignalBlocker quiet(lstSites_);
    lstSites_->setCurrentIndex(browser_.ChosenSite());
  }
  // Only the page equal to ShownPage is shown; a ShownPage outside 0..PageCount-1 hides all of
  // them.
  for (int page = 0; page < PageCount; ++page) {
    pages_->pic(page)->setVisible(page == browser_.ShownPage());
  }
}

void frmBrowser::Closing() {
  // The window stops its rules' disconnect timer as it closes.
  browser_.StopDisconnectTimer();
}

void frmBrowser::LinkClicked(int labelNumber) {
  // The download or offer goes on to its end even when the browser closes under it; it
  // calls AddTraffic once, before its wait, while this window still exists.
  Run([this, labelNumber] {
    // FollowPageLink picks the action by number: 23, 25 and 27 go to the forum offers, any other
    // number to DownloadBases.
    FollowPageLink(session_, labelNumber,
                   [this](std::int16_t megabytes) { browser_.AddTraffic(megabytes); });
  });
}

}  // namespace ormbel::ui
