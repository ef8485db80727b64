#pragma once

#include <string_view>

namespace ormbel {

inline constexpr int PageCount = 8;

// The address the site chooser shows for page 0..7 (pic(0)..pic(7)).
std::string_view SiteAddress(int page);

// The page bound to an address of the chooser, or -1.
int PageOfSite(std::string_view address);

}  // namespace ormbel
