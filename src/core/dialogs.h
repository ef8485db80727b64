#pragma once

#include <string>

#include "core/platform.h"

namespace ormbel {

// The message window's two labels as a button set leaves them.
struct MessageButtons {
  std::string first = "Ok";  // the design caption, in Latin letters
  std::string second = "Отмена";
  bool secondVisible = true;
  float firstLeftTwips = 1275;  // the design place
};

inline constexpr float MessageWindowWidthTwips = 5610;
inline constexpr float MessageButtonWidthTwips = 1485;

MessageButtons ButtonsFor(ButtonSet buttons);

// The window's title: an empty caption stands for the game's name.
std::string MessageCaption(const std::string& caption);

// A window's result text as the answer: exactly "0" is the first label, anything else
// (the empty text of a window closed by a keystroke included) the second.
int AnswerFromResult(const std::string& result);

// The waiting window's bar, in twips: it grows by a 25th of the track per tick and ends
// the wait once it reaches the track's width.

class WaitBar {
 public:
  static constexpr float TrackWidth = 4400;
  static constexpr float StartWidth = 44;

  // One tick; true when the bar has run full.
  bool Advance();
  float Width() const { return width_; }

 private:
  float width_ = StartWidth;
};

// The tick interval for a wait: the duration over 25, to the nearest whole millisecond,
// halves to the even neighbour.
int WaitTickInterval(double durationMs);

}  // namespace ormbel
