/*
 * Routes a clicked page link by its label number. The three forum-offer labels get their offers,
 * and every other number goes to DownloadBases, which does nothing for a number that matches no
 * download link.
 */
#include "internet/page_links.h"

#include "internet/forum_offers.h"

namespace ormbel {

void FollowPageLink(Session& session, int labelNumber, const AddTrafficFn& addTraffic) {
  switch (labelNumber) {
    case ContractOfferLabel:
      SignContract(session.game, session.mainWindow, addTraffic);
      break;
    case ExperienceOfferLabel:
      BuyExperience(session.game, addTraffic);
      break;
    case JobOfferLabel:
      BuyJob(session.game, addTraffic);
      break;
    default:
      DownloadBases(session.game, labelNumber, addTraffic);
      break;
  }
}

}  // namespace ormbel
