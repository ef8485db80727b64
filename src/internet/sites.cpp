#include "internet/sites.h"

#include <array>

namespace ormbel {

namespace {

// Every address is made up: the Internet of the game is simulated, and .example names
// nobody's real site.
constexpr std::array<std::string_view, PageCount> Addresses = {
    "www.drweb-antivirus.example",  // the DrWeb vendor
    "www.kav-online.example",       // the KAV vendor
    "www.panda-antivirus.example",  // the Panda vendor
    "www.smeshnoy-bait.example",    // jokes
    "www.glukoff.example",          // computer humour
    "www.ms-antivirus.example",     // the operating system's vendor
    "www.norton-software.example",  // the Norton vendor
    "forum.seraya-zona.example",    // the forum
};

}  // namespace

std::string_view SiteAddress(int page) {
  if (page < 0 || page >= PageCount) {
    return {};
  }
  return Addresses[static_cast<std::size_t>(page)];
}

int PageOfSite(std::string_view address) {
  for (int page = 0; page < PageCount; ++page) {
    if (Addresses[static_cast<std::size_t>(page)] == address) {
      return page;
    }
  }
  return -1;
}

}  // namespace ormbel
