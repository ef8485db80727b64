#pragma once

#include <cstdint>
#include <string>

namespace ormbel {

// The one way the game writes numbers: "400", "-25", no thousands separator, and a
// value that is not whole in its shortest form of at most 15 significant digits,
// with the regional decimal separator.
std::string FormatNumber(double value);
std::string FormatNumber(std::int64_t value);
inline std::string FormatNumber(int value) {
  return FormatNumber(std::int64_t{value});
}

// Reads the decimal number at the start of text, such as a label tag's figures; text
// that starts with no number reads as 0.
double ParseNumber(const std::string& text);

}  // namespace ormbel
