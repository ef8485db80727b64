/*
 * Draws the game's whole numbers: before each draw the bit pattern of the current seconds since
 * local midnight is XORed into a 64-bit state and scrambled. The state then steps by a fixed
 * increment, and the top 24 bits of another scramble become a fraction in [0, 1) that
 * RandomIntFromFraction scales to 1..n.
 */
#include "core/random.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>

namespace ormbel {

namespace {

std::uint64_t SplitMix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

int RandomIntFromFraction(int n, float fraction) {
  // The product is formed in double, so n * (largest float below 1) stays below n.
  const double product = static_cast<double>(static_cast<float>(n)) * fraction;
  // For n = 6, a fraction of 0.5 gives floor(3.0) + 1 = 4, and a fraction of 0 gives 1.
  return static_cast<int>(std::floor(product)) + 1;
}

RandomGenerator::RandomGenerator(std::uint64_t seed) : state_(seed) {}

void RandomGenerator::MixIn(float secondsSinceMidnight) {
  state_ = SplitMix(state_ ^ std::bit_cast<std::uint32_t>(secondsSinceMidnight));
}

float RandomGenerator::NextFraction() {
  state_ += 0x9e3779b97f4a7c15ULL;
  const std::uint64_t bits = SplitMix(state_) >> 40;  // 24 bits
  // A 24-bit integer and its scaling by 2^-24 are both exact in float.
  return static_cast<float>(bits) * 0x1.0p-24f;
}

int RandomGenerator::RandomInt(int n) {
  MixIn(SecondsSinceMidnight());
  return RandomIntFromFraction(n, NextFraction());
}

float SecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const double fraction =
      duration<double>(now.time_since_epoch()).count() - static_cast<double>(whole);
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

}  // namespace ormbel
