#pragma once

// Every duration of the game in one place, in milliseconds. One second of the clock is
// one game hour.
namespace ormbel::timing {

// The main window's three timers.
inline constexpr int ClockIntervalMs = 1000;
inline constexpr int RandomEventsIntervalMs = 3000;
inline constexpr int ContractIntervalMs = 30000;

// The waiting window's bar fills in this many steps, whatever the duration.
inline constexpr int WaitSteps = 25;

// Simulated loading of the hardware price list and the job list.
inline constexpr int ListLoadingMs = 5000;
// Installing a system or an application.
inline constexpr int InstallWaitMs = 3000;

// Life activities.
inline constexpr int StudyWaitMs = 10000;
inline constexpr int LeisureWaitMs = 2000;

// The Internet. Waits of the browser depend on the connection kind.
inline constexpr int DialUpConnectWaitMs = 3000;
inline constexpr int BrowserDisconnectIntervalMs = 1000;
// The hourly dial-up charge's design interval; every opening takes the clock's instead.
inline constexpr int BrowserHourIntervalMs = 1000;
inline constexpr int PageLoadDialUpMs = 2000;
inline constexpr int PageLoadLeasedMs = 250;
inline constexpr int DownloadDialUpMsPerMegabyte = 1000;
inline constexpr int DownloadLeasedMs = 400;
inline constexpr int DownloadLeasedSmallMs = 350;  // the one 3 MB link
inline constexpr int OfferDialUpMs = 2000;
inline constexpr int OfferLeasedMs = 100;

}  // namespace ormbel::timing
