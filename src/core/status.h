#pragma once

#include <string>

#include "core/game_state.h"

namespace ormbel {

inline constexpr double RuinLimit = -101;
inline constexpr int MoodCap = 13;

enum class MoodColour { Red, Yellow, Green };

// What the main window's status panels show; panel lines are joined by CR LF.
struct StatusPanels {
  std::string person;  // Label3
  std::string mood;    // Label4
  MoodColour moodColour = MoodColour::Green;
  std::string hardware;  // Label1
  std::string software;  // Label2
  std::string internet;  // Label5
};

std::string PersonPanelText(const GameState& state);
std::string HardwarePanelText(const GameState& state);
std::string SoftwarePanelText(const GameState& state);
std::string InternetPanelText(const GameState& state);

// "Классное" for 10; every mood of 13 and above is "Ваще круто". Moods below 0 have no
// word: the game is over before one is needed.
std::string MoodName(int mood);
MoodColour MoodColourOf(int mood);

}  // namespace ormbel
