/*
 * Calls FollowPageLink directly with a session fixture, collecting each megabyte count it reports
 * through the traffic callback. Base-download labels, the three offer labels and unknown numbers
 * are each checked for the traffic, state change and waits they cause.
 */
#include "internet/page_links.h"

#include <gtest/gtest.h>

#include <vector>

#include "internet/forum_offers.h"
#include "support/session_fixture.h"

namespace ormbel {
namespace {

using testing::TestSession;

class PageLinksTest : public ::testing::Test {
 protected:
  // Records every megabyte count the link reports, in call order.
  void Follow(int labelNumber) {
    FollowPageLink(s.session, labelNumber,
                   [this](std::int16_t megabytes) { traffic.push_back(megabytes); });
  }

  TestSession s;
  std::vector<int> traffic;
};

// Each base link reports its own size exactly once, after a wait showing the download text.
TEST_F(PageLinksTest, EveryBaseLinkDownloadsItsOwnSize) {
  s.state.Money = 100000;
  for (const BaseDownloadLink& link : BaseDownloadLinks) {
    traffic.clear();
    s.platform.WaitRunsFull().Draw(1);
    Follow(link.label);
    EXPECT_EQ(traffic, std::vector<int>{link.megabytes}) << link.label;
    EXPECT_EQ(s.platform.waits.back().text, "Идет закачка файла...");
  }
}

TEST_F(PageLinksTest, EveryOfferLabelReachesItsOffer) {
  s.state.Money = 10000;
  s.platform.WaitRunsFull();
  Follow(ExperienceOfferLabel);
  EXPECT_EQ(s.state.Experience, BoughtExperience);

  s.platform.WaitRunsFull();
  Follow(JobOfferLabel);
  EXPECT_EQ(s.state.JobTitle, BoughtJobTitle);

  s.platform.WaitRunsFull();
  Follow(ContractOfferLabel);
  EXPECT_TRUE(s.state.ContractActive);
  EXPECT_TRUE(s.mainWindow.ContractTimer().IsRunning());
  // Each of the three offers reports 2 megabytes.
  EXPECT_EQ(traffic, (std::vector<int>{2, 2, 2}));
}

// Numbers 0 and 22 match no link, so no traffic, message or wait follows.
TEST_F(PageLinksTest, OtherNumbersDoNothing) {
  Follow(0);
  Follow(22);
  EXPECT_TRUE(traffic.empty());
  EXPECT_TRUE(s.platform.messages.empty());
  EXPECT_TRUE(s.platform.waits.empty());
}

}  // namespace
}  // namespace ormbel
