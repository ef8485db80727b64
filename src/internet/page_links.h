#pragma once

#include "core/session.h"
#include "internet/downloads.h"

namespace ormbel {

// A click on a page's link: a base download or one of the forum's offers, by the link's
// label number. Numbers that are neither do nothing.
void FollowPageLink(Session& session, int labelNumber, const AddTrafficFn& addTraffic);

}  // namespace ormbel
