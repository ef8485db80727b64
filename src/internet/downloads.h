#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "core/game.h"
#include "core/timing.h"

namespace ormbel {

// What a download or an offer needs of the open browser: its AddTraffic (megabytes).
// It may close the browser; the callers go on without it.
using AddTrafficFn = std::function<void(std::int16_t megabytes)>;

// One base-update link of the browser's vendor pages.
struct BaseDownloadLink {
  int label;  // the number of the link's label on frmBrowser: Label9 is 9
  int page;   // the index of the pic that holds it
  std::string_view caption;
  std::int16_t megabytes;
  int leasedWaitMs;
  // The antivirus names, exactly as the catalogue and AntivirusName write them, whose
  // bases this link refreshes; unused places stay empty.
  std::array<std::string_view, 3> products;

  constexpr std::span<const std::string_view> Products() const {
    std::size_t count = 0;
    while (count < products.size() && !products[count].empty()) {
      ++count;
    }
    return {products.data(), count};
  }
  constexpr int DialUpWaitMs() const { return megabytes * timing::DownloadDialUpMsPerMegabyte; }
  // Dial-up is kind 0; any other kind is a leased line.
  constexpr int WaitMs(std::int16_t connectionKind) const {
    return connectionKind == 0 ? DialUpWaitMs() : leasedWaitMs;
  }
};

// clang-format off
inline constexpr std::array<BaseDownloadLink, 6> BaseDownloadLinks = {{
  // label, page, caption, megabytes, leased-line wait; below, the products. The dial-up
  // wait follows from the megabytes.
  {9,  0, "Обновить антивирусные базы (3 МБ)",                     3, timing::DownloadLeasedSmallMs,
   {"DrVeb (DOS)", "DrVeb (Win16)", "DrVeb (Win32)"}},
  {6,  1, "Обновить антивирусные базы (5 МБ)",                     5, timing::DownloadLeasedMs,
   {"KAV 4.0", "KAV 5.0", "KAV 2006"}},
  {13, 2, "Обновить антивирусные базы (4 МБ)",                     4, timing::DownloadLeasedMs,
   {"Panda 5.0", "Panda 2007"}},
  {15, 5, "Обновить антивирусные базы (для Windows - 7 МБ)",       7, timing::DownloadLeasedMs,
   {"MS (Win)"}},
  {18, 5, "Обновить антивирусные базы (для DOS - 2 МБ)",           2, timing::DownloadLeasedMs,
   {"MS (DOS)"}},
  {19, 6, "here",                                                  4, timing::DownloadLeasedMs,
   {"Norton (DOS)", "Norton (Win32)"}},
}};
// clang-format on

// The row of the link whose label has this number, if there is one.
const BaseDownloadLink* FindBaseDownloadLink(int labelNumber);

// A click on a base-update link: the traffic first, then a wait the player may cancel, a
// draw that fails two times in eight, and fresh bases when the installed antivirus is one
// of the link's products. addTraffic is called once, before the wait, and never again, so
// the browser may close in it or during the wait. A number that is no link does nothing.
void DownloadBases(Game& game, int labelNumber, AddTrafficFn addTraffic);
void DownloadBases(Game& game, const BaseDownloadLink& link, AddTrafficFn addTraffic);

}  // namespace ormbel
