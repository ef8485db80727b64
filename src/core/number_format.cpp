#include "core/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ormbel {

std::string FormatNumber(double value) {
  if (value == 0) {
    return "0";  // never "-0"
  }
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
    return FormatNumber(static_cast<std::int64_t>(value));
  }
  // printf writes the decimal separator of the process locale, which the Qt application
  // takes from the desktop's regional settings.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  return buffer;
}

std::string FormatNumber(std::int64_t value) {
  return std::to_string(value);
}

double ParseNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  return end == begin ? 0.0 : value;
}

}  // namespace ormbel
