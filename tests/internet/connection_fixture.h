#pragma once

#include <string>
#include <vector>

#include "internet/connection_setup.h"
#include "support/game_fixture.h"

namespace ormbel::testing {

// A freshly opened connection window over a new game; it records whether it closed and
// whether it went online.
class ConnectionTest : public GameTest {
 protected:
  ConnectionTest() {
    setup.SetCloseHandler([this] { ++closed; });
    setup.SetOnlineHandler([this] { ++wentOnline; });
  }

  void Release(int label) { setup.ConnectionCommand(label); }
  // Shows a list and highlights a row, as the player's release and click do.
  void Choose(int listLabel, int row) {
    Release(listLabel);
    setup.SelectRow(row);
  }
  void BuyOrJoin() { Release(ConnectionSetup::BuyOrJoinLabel); }

  void OwnModem() { state.ModemName = "Модем (300 m)"; }
  void OwnNetworkCard() { state.NetCardName = "есть"; }

  std::vector<std::string> Figures() const {
    return {setup.Label3Caption(), setup.Label2Caption(), setup.Label1Caption()};
  }

  static constexpr int DialUp = ConnectionSetup::DialUpLabel;
  static constexpr int Leased = ConnectionSetup::LeasedLineLabel;
  static constexpr int Modem = ConnectionSetup::ModemLabel;

  ConnectionSetup setup{game};
  int closed = 0;
  int wentOnline = 0;
};

}  // namespace ormbel::testing
