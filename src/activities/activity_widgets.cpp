/*
 * Converts UTF-8 table text to QString with an explicit length, and left-aligns activity row
 * labels.
 */
#include "activities/activity_widgets.h"

#include "core/command_label.h"

namespace ormbel::ui {

QString FromTable(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void AlignAsRow(CommandLabel* label) {
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace ormbel::ui
