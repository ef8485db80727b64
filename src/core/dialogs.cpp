/*
 * Turns message-window button sets into captions and placement, maps window results to answers and
 * titles, and times the wait bar's ticks.
 */
#include "core/dialogs.h"

#include <cmath>

#include "core/timing.h"

namespace ormbel {

MessageButtons ButtonsFor(ButtonSet buttons) {
  MessageButtons result;
  const auto centreFirst = [&result] {
    result.secondVisible = false;
    // Centres the single button: 5610 / 2 − 1485 / 2 = 2062.5 twips from the left.
    result.firstLeftTwips = MessageWindowWidthTwips / 2 - MessageButtonWidthTwips / 2;
  };
  switch (buttons) {
    case ButtonsOk:
      centreFirst();
      result.first = "ОК";
      break;
    case ButtonsYesNo:
      result.first = "Да";
      result.second = "Нет";
      break;
    case ButtonsOkCancel:
      result.first = "ОК";
      result.second = "Отмена";
      break;
    case ButtonsOnOff:
      result.first = "Вкл.";
      result.second = "Выкл.";
      break;
    case ButtonsClose:
      centreFirst();
      result.first = "Закрыть";
      break;
    default:
      break;  // the design captions stay
  }
  return result;
}

std::string MessageCaption(const std::string& caption) {
  return caption.empty() ? "Ormbel" : caption;
}

int AnswerFromResult(const std::string& result) {
  return result == "0" ? 0 : 1;
}

bool WaitBar::Advance() {
  // If WaitSteps is 25, each tick adds 176; starting from 44, the 25th tick reaches 4444 and ends
  // the wait.
  const float step = TrackWidth / timing::WaitSteps;
  width_ += step;
  return width_ >= TrackWidth;
}

// If WaitSteps is 25, a 62.5 ms wait gives 2.5, which rounds to 2.
int WaitTickInterval(double durationMs) {
  // The default floating-point rounding mode rounds halves to even.
  return static_cast<int>(std::nearbyint(durationMs / timing::WaitSteps));
}

}  // namespace ormbel
