/*
 * Maps page numbers 0..7 to the site chooser's addresses and back through one fixed table, so each
 * lookup is the inverse of the other.
 */
#include "internet/sites.h"

#include <array>

namespace ormbel {

namespace {

constexpr std::array<std::string_view, PageCount> Addresses = {
    "www.site0.example", "www.site1.example", "www.site2.example", "www.site3.example",
    "www.site4.example", "www.site5.example", "www.site6.example", "www.site7.example",
};

}  // namespace

std::string_view SiteAddress(int page) {
  if (page < 0 || page >= PageCount) {
    return {};
  }
  return Addresses[static_cast<std::size_t>(page)];
}

// Exact, case-sensitive match; an unknown or empty address gives -1.
int PageOfSite(std::string_view address) {
  for (int page = 0; page < PageCount; ++page) {
    if (Addresses[static_cast<std::size_t>(page)] == address) {
      return page;
    }
  }
  return -1;
}

}  // namespace ormbel
