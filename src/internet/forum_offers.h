#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/main_window.h"
#include "internet/downloads.h"

namespace ormbel {

// The forum page's three paid offers. Each refuses with a notice while a contract runs, when
// the money is short, or when the player has no need of it; otherwise it takes the price and
// the page's traffic, waits, and after a full wait gives its effect. A cancelled wait loses
// the price and the traffic.
//
// They are free functions over objects that outlive the browser, and call addTraffic once,
// before the wait: the browser may close in it or during the wait and the offer still goes
// on to its effect.

// The numbers of the offers' labels on frmBrowser.
inline constexpr int ContractOfferLabel = 23;
inline constexpr int ExperienceOfferLabel = 25;
inline constexpr int JobOfferLabel = 27;

inline constexpr double ContractPrice = 1500;
inline constexpr double ExperiencePrice = 1500;
inline constexpr double JobPrice = 2000;
inline constexpr std::int16_t OfferMegabytes = 2;

inline constexpr std::uint8_t BoughtExperience = 4;
inline constexpr double BoughtSalary = 300;
inline constexpr const char* BoughtJobTitle = "Киллер";

// Pay 1500 now, get 2500 from the main window's countdown 31 contract ticks later.
void SignContract(Game& game, MainWindow& mainWindow, AddTrafficFn addTraffic);
// Pay 1500 for experience level 4.
void BuyExperience(Game& game, AddTrafficFn addTraffic);
// Pay 2000 for the job "Киллер" with the salary 300.
void BuyJob(Game& game, AddTrafficFn addTraffic);

}  // namespace ormbel
