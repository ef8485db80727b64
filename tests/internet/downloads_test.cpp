/*
 * Tests the download of antivirus bases from the vendors' pages through DownloadBases and its
 * table of links. The fixture opens a FakeBrowser whose log records each AddTraffic call and can
 * charge money for it, and it counts redraws of the status. Each download charges its megabytes
 * through the browser's callback, then opens a wait whose length depends on the connection kind,
 * then asks for a draw. A successful draw sets the days of the installed antivirus to 0 only when
 * the link names that exact product, and it refreshes the status. The tests cover the table, that
 * order of steps, the failing draws, cancels, ruin, and a browser that closes during a download.
 */
#include "internet/downloads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/slots.h"
#include "fake_browser.h"
#include "shops/catalogue.h"
#include "support/game_fixture.h"

namespace ormbel {
namespace {

using testing::FakeBrowser;
using testing::GameEnded;
using Strings = std::vector<std::string>;

// One link as the player meets it: its label, its page, its caption, its size, its wait in
// milliseconds on dial-up and on any other connection kind, and the antivirus products whose bases
// it refreshes.
struct ExpectedLink {
  int label;
  int page;
  const char* caption;
  int megabytes;
  int dialUpMs;
  int leasedMs;
  Strings products;
};

// The six links as the player meets them on the vendors' pages.
const std::vector<ExpectedLink>& ExpectedLinks() {
  static const std::vector<ExpectedLink> links = {
      {9,
       0,
       "Обновить антивирусные базы (3 МБ)",
       3,
       3000,
       350,
       {"DrVeb (DOS)", "DrVeb (Win16)", "DrVeb (Win32)"}},
      {6, 1, "Обновить антивирусные базы (5 МБ)", 5, 5000, 400, {"KAV 4.0", "KAV 5.0", "KAV 2006"}},
      {13, 2, "Обновить антивирусные базы (4 МБ)", 4, 4000, 400, {"Panda 5.0", "Panda 2007"}},
      {15, 5, "Обновить антивирусные базы (для Windows - 7 МБ)", 7, 7000, 400, {"MS (Win)"}},
      {18, 5, "Обновить антивирусные базы (для DOS - 2 МБ)", 2, 2000, 400, {"MS (DOS)"}},
      {19, 6, "here", 4, 4000, 400, {"Norton (DOS)", "Norton (Win32)"}},
  };
  return links;
}

class DownloadsTest : public testing::GameTest {
 protected:
  DownloadsTest() {
    game.SetStatusListener([this] { ++statusDraws; });
    FakeBrowser::Open(browser, game, log);
  }

  // The level is fixed at 4 and only the name and days vary. A days value of 999 makes a reset to
  // 0 easy to see.
  void Install(const std::string& antivirus, double days = 999) {
    state.AntivirusName = antivirus;
    state.AntivirusLevel = 4;
    state.AntivirusDays = days;
  }
  void Download(int label) {
    statusDraws = 0;
    // Once the browser has closed itself, an empty callback is passed in its place.
    DownloadBases(game, label, browser ? browser->AddTrafficCallback() : AddTrafficFn{});
  }

  std::unique_ptr<FakeBrowser> browser;
  FakeBrowser::Log log;
  int statusDraws = 0;
};

TEST_F(DownloadsTest, TheTableHoldsTheSixLinks) {
  ASSERT_EQ(BaseDownloadLinks.size(), ExpectedLinks().size());
  for (std::size_t i = 0; i < BaseDownloadLinks.size(); ++i) {
    const BaseDownloadLink& link = BaseDownloadLinks[i];
    const ExpectedLink& expected = ExpectedLinks()[i];
    SCOPED_TRACE(expected.label);
    EXPECT_EQ(link.label, expected.label);
    EXPECT_EQ(link.page, expected.page);
    EXPECT_EQ(link.caption, expected.caption);
    EXPECT_EQ(link.megabytes, expected.megabytes);
    EXPECT_EQ(link.DialUpWaitMs(), expected.dialUpMs);
    EXPECT_EQ(link.leasedWaitMs, expected.leasedMs);
    EXPECT_EQ(Strings(link.Products().begin(), link.Products().end()), expected.products);
    // The lookup returns the table's own entry, not a copy.
    EXPECT_EQ(FindBaseDownloadLink(expected.label), &link);
  }
  // 7 is no link's label, so the lookup gives null.
  EXPECT_EQ(FindBaseDownloadLink(7), nullptr);
}

TEST_F(DownloadsTest, EachCatalogueAntivirusBelongsToExactlyOneLink) {
  std::map<std::string, int> owners;
  for (const BaseDownloadLink& link : BaseDownloadLinks) {
    for (std::string_view product : link.Products()) {
      ++owners[std::string(product)];
    }
  }
  const auto antiviruses = SoftwareItems(SoftwareCategory::Antivirus);
  // Each name must belong to exactly one link. The size check of owners then rules out a link
  // naming something the catalogue lacks: 3 + 3 + 2 + 1 + 1 + 2 = 12 names.
  ASSERT_EQ(antiviruses.size(), 12u);
  for (const CatalogueEntry& item : antiviruses) {
    EXPECT_EQ(owners[std::string(item.Name())], 1) << item.Name();
  }
  EXPECT_EQ(owners.size(), 12u) << "a link names something the catalogue does not sell";
}

TEST_F(DownloadsTest, TrafficFirstThenAWaitByTheConnectionKind) {
  // Kinds 2 and -1 show that any kind other than 0 gets the leased wait.
  for (const std::int16_t kind : {0, 1, 2, -1}) {
    state.ConnectionKind = kind;
    for (const ExpectedLink& expected : ExpectedLinks()) {
      SCOPED_TRACE(::testing::Message() << "link " << expected.label << ", kind " << kind);
      log.traffic.clear();
      platform.ClearShown();
      // The traffic is counted before the wait opens.
      platform.WaitRunsFull([&] { EXPECT_EQ(log.traffic, std::vector<int>{expected.megabytes}); })
          .Draw(1);
      Download(expected.label);
      ASSERT_EQ(platform.waits.size(), 1u);
      EXPECT_EQ(platform.waits[0].text, "Идет закачка файла...");
      EXPECT_EQ(platform.waits[0].caption, "Подождите...");
      EXPECT_EQ(platform.waits[0].durationMs, kind == 0 ? expected.dialUpMs : expected.leasedMs);
      EXPECT_EQ(platform.drawRanges, std::vector<int>{8});
      EXPECT_TRUE(platform.messages.empty());  // no success message
    }
  }
}

TEST_F(DownloadsTest, OnlyTheLinksOwnProductsGetFreshBases) {
  for (const ExpectedLink& expected : ExpectedLinks()) {
    for (const CatalogueEntry& item : SoftwareItems(SoftwareCategory::Antivirus)) {
      const std::string name(item.Name());
      SCOPED_TRACE(::testing::Message() << "link " << expected.label << ", " << name);
      Install(name, 999);
      // Draw 5 succeeds, so the outcome rests only on whether the product names match.
      platform.WaitRunsFull().Draw(5);
      Download(expected.label);
      const bool owned = std::find(expected.products.begin(), expected.products.end(), name) !=
                         expected.products.end();
      EXPECT_EQ(state.AntivirusDays, owned ? 0 : 999);
      EXPECT_GT(statusDraws, 0);  // refreshed whether or not it matched
    }
  }
}

TEST_F(DownloadsTest, TheNameMustMatchWhole) {
  // The names differ from "KAV 5.0" by case, by a leading or trailing space, by a shortened or
  // longer name, or are the empty slot's "нет". None of them matches.
  for (const char* name : {"kav 5.0", "KAV 5.0 ", " KAV 5.0", "KAV 5", "KAV 5.0 (Win)", "нет"}) {
    SCOPED_TRACE(name);
    Install(name, 7);
    platform.WaitRunsFull().Draw(3);
    Download(6);
    EXPECT_EQ(state.AntivirusDays, 7);
    EXPECT_GT(statusDraws, 0);
  }
}

TEST_F(DownloadsTest, TwoDrawsInEightFailWithoutARefresh) {
  struct Case {
    int draw;
    const char* failure;  // nullptr: the download succeeds
  };
  const Case cases[] = {
      {1, nullptr}, {2, "Ошибка при закачке."},        {3, nullptr}, {4, nullptr}, {5, nullptr},
      {6, nullptr}, {7, "Закаченный файл поврежден."}, {8, nullptr},
  };
  // Kind 1 makes link 9 wait for its leased 350 ms.
  state.ConnectionKind = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Install("DrVeb (Win16)", 12);
    state.Money = 90;
    platform.ClearShown();
    platform.WaitRunsFull().Draw(c.draw);
    Download(9);
    EXPECT_EQ(platform.waits[0].durationMs, 350);
    if (c.failure != nullptr) {
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, c.failure);
      EXPECT_EQ(platform.messages[0].buttons, ButtonsClose);
      EXPECT_EQ(platform.messages[0].caption, "Ошибка");
      // A failed draw keeps the old days and does not redraw the status.
      EXPECT_EQ(state.AntivirusDays, 12);
      EXPECT_EQ(statusDraws, 0);
    } else {
      EXPECT_TRUE(platform.messages.empty());
      EXPECT_EQ(state.AntivirusDays, 0);
      EXPECT_GT(statusDraws, 0);
      // With the fixture's charge of 0 the money stays at 90 in the refreshed status.
      EXPECT_EQ(Lines(game.Status().person)[2], "Денег: 90");
    }
  }
}

TEST_F(DownloadsTest, ACancelEndsSilentlyWithTheTrafficCharged) {
  browser.reset();
  // The browser is reopened charging 10 a megabyte, so link 13's 4 MB take 40: 400 - 40 = 360.
  FakeBrowser::Open(browser, game, log, 10);
  Install("Panda 2007", 999);
  platform.WaitCancelled();
  Download(13);
  EXPECT_EQ(log.traffic, std::vector<int>{4});
  EXPECT_EQ(state.Money, 360);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.drawRanges.empty());
  EXPECT_EQ(state.AntivirusDays, 999);
  EXPECT_EQ(statusDraws, 0);
}

TEST_F(DownloadsTest, ASecondDownloadChargesAgainAndKeepsTheBasesFresh) {
  Install("MS (Win)", 999);
  // Two waits and draws are queued up front, one for each download.
  platform.WaitRunsFull().Draw(1).WaitRunsFull().Draw(8);
  Download(15);
  Download(15);
  EXPECT_EQ(log.traffic, (std::vector<int>{7, 7}));
  EXPECT_EQ(state.AntivirusDays, 0);
}

TEST_F(DownloadsTest, TheDosLinkOfTheSamePageLeavesTheWindowsAntivirusAlone) {
  // Link 18 is on page 5 with link 15, but it names only the DOS product.
  Install("MS (Win)", 20);
  platform.WaitRunsFull().Draw(1);
  Download(18);
  EXPECT_EQ(state.AntivirusDays, 20);
  EXPECT_EQ(log.traffic, std::vector<int>{2});
}

TEST_F(DownloadsTest, TheNameIsReadAfterTheWait) {
  // A breakdown during the wait empties the slot: there is nothing left to refresh.
  Install("DrVeb (Win32)", 15);
  // The antivirus slot is emptied while the wait runs, and the download reads the name only after
  // the wait.
  platform.WaitRunsFull([&] { SoftwareSlot(state, SoftwareCategory::Antivirus).Empty(); }).Draw(1);
  Download(9);
  EXPECT_EQ(state.AntivirusName, "нет");
  EXPECT_EQ(state.AntivirusDays, 15);
}

TEST_F(DownloadsTest, ANumberThatIsNoLinkDoesNothing) {
  // 0, 7, 23 and -9 are not in the table, so nothing is charged and no wait opens.
  for (int label : {0, 7, 23, -9}) {
    Download(label);
  }
  EXPECT_TRUE(log.traffic.empty());
  EXPECT_TRUE(platform.waits.empty());
  EXPECT_EQ(statusDraws, 0);
}

TEST_F(DownloadsTest, RuinShowsOnlyAtTheRefreshOfASuccess) {
  browser.reset();
  FakeBrowser::Open(browser, game, log, 30);
  // At 30 a megabyte the 3 MB link takes 90. Reaching 0 or below also makes the fake close itself,
  // so it is reopened before each later download.
  state.Money = 0;  // the 3 MB charge takes it to -90: no ruin yet
  platform.WaitRunsFull().Draw(2);
  Download(9);
  EXPECT_EQ(state.Money, -90);

  state.Money = -20;  // the next charge takes it to -110, below the ruin limit
  FakeBrowser::Open(browser, game, log, 30);
  // The second charge also takes the money to -110, but a cancel skips the refresh, and the
  // refresh is where ruin is checked.
  platform.WaitCancelled();
  Download(9);
  EXPECT_EQ(platform.endings, 0);

  state.Money = -20;
  FakeBrowser::Open(browser, game, log, 30);
  platform.WaitRunsFull().Draw(4);
  // A successful draw refreshes the status at -110, and the game ends there.
  EXPECT_THROW(Download(9), GameEnded);
  EXPECT_EQ(platform.endings, 1);
}

TEST_F(DownloadsTest, TheDownloadGoesOnWhenTheMoneyRunsOutInAddTraffic) {
  browser.reset();
  FakeBrowser::Open(browser, game, log, 100);
  state.Money = 500;
  Install("KAV 2006", 999);
  platform.WaitRunsFull().Draw(6);
  // 500 - 5 * 100 = 0. The fake's check of money <= 0 shows its notice and destroys the browser,
  // yet the download still waits and refreshes.
  Download(6);  // 5 MB at 100 take the money to 0: the browser closes before the wait
  EXPECT_TRUE(log.closed);
  EXPECT_EQ(browser, nullptr);
  EXPECT_EQ(platform.MessageTexts(), Strings{"У Вас закончились деньги!"});
  ASSERT_EQ(platform.waits.size(), 1u);
  EXPECT_EQ(state.AntivirusDays, 0);
  EXPECT_GT(statusDraws, 0);
}

TEST_F(DownloadsTest, ACutDuringTheWaitDoesNotStopTheDownload) {
  Install("Norton (Win32)", 999);
  // The cut closes the browser while the wait runs, after the traffic has already been recorded.
  platform.WaitRunsFull([&] { browser->Disconnect(); }).Draw(8);
  Download(19);
  EXPECT_TRUE(log.closed);
  EXPECT_EQ(browser, nullptr);
  EXPECT_EQ(platform.MessageTexts(), Strings{"Дисконект!"});
  EXPECT_EQ(log.traffic, std::vector<int>{4});
  EXPECT_EQ(state.AntivirusDays, 0);
  EXPECT_GT(statusDraws, 0);
}

}  // namespace
}  // namespace ormbel
