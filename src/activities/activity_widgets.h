#pragma once

#include <QString>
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

// A yellow label straight on the window's black, sized to its text.
QLabel* YellowLabel(QWidget* parent, const char* name, const QString& text, double points,
                    bool bold, const QString& toolTip);

}  // namespace ormbel::ui
