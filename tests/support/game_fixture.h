#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "support/scripted_platform.h"

namespace ormbel::testing {

// A new game at its start values, talking to a scripted platform.
class GameTest : public ::testing::Test {
 protected:
  GameTest() { game.StartNewGame(); }

  // Splits a panel's text at its CR LF line breaks.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
      const auto end = text.find("\r\n", start);
      lines.push_back(text.substr(start, end - start));
      if (end == std::string::npos) {
        return lines;
      }
      start = end + 2;
    }
  }

  ScriptedPlatform platform;
  Game game{platform};
  GameState& state = game.state;
};

}  // namespace ormbel::testing
