#pragma once

#include <cstdint>

namespace ormbel {

// floor(n * fraction) + 1 for a fraction in [0, 1): always within 1..n.
int RandomIntFromFraction(int n, float fraction);

// The game's source of chance. Every draw first mixes the time of day into the
// generator's state, so the sequence follows the clock without ever replaying itself:
// two draws within one clock reading still differ.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0x6f726d62656cULL);

  void MixIn(float secondsSinceMidnight);
  // A fraction in [0, 1) with 24 significant bits.
  float NextFraction();

  // Mixes in the current time of day, then draws 1..n.
  int RandomInt(int n);

 private:
  std::uint64_t state_;
};

// Seconds since local midnight, with their fraction.
float SecondsSinceMidnight();

}  // namespace ormbel
