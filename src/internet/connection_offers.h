#pragma once

#include <array>
#include <cstdint>

namespace ormbel {

// One row of the connection window's lists, held as the window holds it: the name is the
// row text of lst, the speed its item number; the price is the row text of the hidden
// lstCost beside it, the fee that row's item number.
struct ConnectionOffer {
  const char* name;
  std::int32_t speed;
  const char* price;
  std::int32_t fee;
};

// The list lst shows, kept in its Tag (ConnectionListMode); "" until a list is filled.
inline constexpr const char* DialUpMode = "0";
inline constexpr const char* LeasedLineMode = "1";
inline constexpr const char* ModemMode = "2";

// Priced per game hour, no fee. The "m" is Latin.
inline constexpr std::array<ConnectionOffer, 7> DialUpTariffs = {{
    {"Модемное соед. (300 m)", 300, "1", 0},
    {"Модемное соед. (600 m)", 600, "2", 0},
    {"Модемное соед. (1200 m)", 1200, "3", 0},
    {"Модемное соед. (2400 m)", 2400, "5", 0},
    {"Модемное соед. (9600 m)", 9600, "7", 0},
    {"Модемное соед. (16000 m)", 16000, "9", 0},
    {"Модемное соед. (24000 m)", 24000, "10", 0},
}};

// Priced per megabyte, with a one-time fee. The "v" is Latin.
inline constexpr std::array<ConnectionOffer, 7> LeasedLineTariffs = {{
    {"Выделенное соед. (1 v)", 1, "3", 50},
    {"Выделенное соед. (3 v)", 3, "3", 70},
    {"Выделенное соед. (4 v)", 4, "3", 100},
    {"Выделенное соед. (8 v)", 8, "5", 150},
    {"Выделенное соед. (20 v)", 20, "5", 300},
    {"Выделенное соед. (35 v)", 35, "6", 380},
    {"Выделенное соед. (50 v)", 50, "9", 450},
}};

// The purchase price; a modem has no fee.
inline constexpr std::array<ConnectionOffer, 7> Modems = {{
    {"Модем (300 m)", 300, "30", 0},
    {"Модем (600 m)", 600, "40", 0},
    {"Модем (1200 m)", 1200, "50", 0},
    {"Модем (2400 m)", 2400, "70", 0},
    {"Модем (9600 m)", 9600, "90", 0},
    {"Модем (16000 m)", 16000, "120", 0},
    {"Модем (24000 m)", 24000, "150", 0},
}};

}  // namespace ormbel
