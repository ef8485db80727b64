#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

class QLabel;
class QWidget;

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

// A yellow label straight on the window's black, sized to its text.
QLabel* YellowLabel(QWidget* parent, const char* name, const QString& text, double points,
                    bool bold, const QString& toolTip);

}  // namespace ormbel::ui
