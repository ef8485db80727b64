#pragma once

#include "core/frm_main.h"
#include "support/session_fixture.h"

namespace ormbel::testing {

// The main window loaded over a scripted platform: a new game with its panels drawn and
// its timers started (scripted, so they tick only when a test fires them).
struct LoadedMainWindow : TestSession {
  ui::frmMain window{game, mainWindow};
};

}  // namespace ormbel::testing
