/*
 * Sets up a session with a browser, a system and an hourly dial-up tariff at 5. It gives browser
 * tests helpers to open a fresh visit, reach its two timers as scripted timers, find a page's
 * chooser row, load a page and check a quiet close. The close handler records how many closes
 * happened and how many messages had been shown at that moment, so tests can tell whether a notice
 * came before the close.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "internet/browser.h"
#include "internet/sites.h"
#include "support/scripted_platform.h"
#include "support/session_fixture.h"

namespace ormbel::testing {

// A connected player with a browser window open: dial-up at 5 an hour by default.
class BrowserTest : public ::testing::Test {
 protected:
  BrowserTest() {
    state.BrowserName = "Netscape 4";
    state.OsName = "Windows 98";
    state.TariffName = "Dial-Up (2400 m)";
    state.ConnectionKind = 0;
    state.TariffPrice = 5;
    game.SetStatusListener([this] { ++statusRedraws; });
  }

  // Opens a new visit of the browser, as the connection window does.
  Browser& Open() {
    // The old browser is destroyed before a new one is built on the same session.
    browser.reset();
    browser = std::make_unique<Browser>(s.session);
    browser->SetCloseHandler([this] {
      ++closes;
      messagesAtClose = s.platform.messages.size();
    });
    browser->StartBrowserTimers();
    return *browser;
  }

  // The static_cast relies on the session handing the browser ScriptedTimer objects.
  ScriptedTimer& Modem() { return static_cast<ScriptedTimer&>(browser->tmrModem()); }
  ScriptedTimer& Cut() { return static_cast<ScriptedTimer&>(browser->tmrDisconect()); }

  // The chooser's row of a page.
  int RowOf(int page) const {
    const auto& sites = browser->Sites();
    for (std::size_t row = 0; row < sites.size(); ++row) {
      if (PageOfSite(sites[row]) == page) {
        return static_cast<int>(row);
      }
    }
    // -1 when no site in the chooser maps to the page.
    return -1;
  }

  void LoadPage(int page) {
    browser->ChooseSite(RowOf(page));
    // The page wait runs its full length before the open-site command is given.
    s.platform.WaitRunsFull();
    browser->Command(Browser::OpenSiteLabel);
  }

  void ExpectClosedQuietly() {
    EXPECT_TRUE(browser->IsClosed());
    EXPECT_FALSE(browser->tmrModem().IsRunning());
    EXPECT_FALSE(browser->tmrDisconect().IsRunning());
  }

  // Declared first so the references below bind to a constructed session, and destroyed after the
  // browser, which is declared later.
  TestSession s;
  GameState& state = s.state;
  Game& game = s.game;
  OnlineMeters& meters = s.session.meters;
  std::unique_ptr<Browser> browser;
  int statusRedraws = 0;
  int closes = 0;
  std::size_t messagesAtClose = 0;
};

}  // namespace ormbel::testing
