#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

namespace ormbel::ui {

class CommandLabel;

// What the activity windows share beyond the child-window base.

// Table text (UTF-8) as Qt text.
QString FromTable(std::string_view text);

// The rows of the job, education and leisure windows read from the left.
void AlignAsRow(CommandLabel* label);

// The label of an indexed array of command labels; null where the window has none.
template <std::size_t N>
CommandLabel* LabelAt(const std::array<CommandLabel*, N>& labels, int index) {
  return index >= 0 && index < static_cast<int>(N) ? labels[static_cast<std::size_t>(index)]
                                                   : nullptr;
}

}  // namespace ormbel::ui
