#pragma once

#include <QComboBox>
#include <QString>

#include "internet/frm_browser.h"
#include "internet/sites.h"
#include "support/session_fixture.h"

namespace ormbel::testing {

// A player connected by dial-up at 5 an hour, with "Netscape 4" installed: what the browser
// window is opened for.
struct Connected {
  Connected() {
    s.state.BrowserName = "Netscape 4";
    s.state.ConnectionKind = 0;
    s.state.TariffPrice = 5;
  }
  TestSession s;
};

// The site chooser's row of a page.
inline int RowOf(const ui::frmBrowser& window, int page) {
  const std::string_view address = SiteAddress(page);
  return window.lstSites()->findText(QString::fromUtf8(address.data(), address.size()));
}

}  // namespace ormbel::testing
