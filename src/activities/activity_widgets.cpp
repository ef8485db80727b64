#include "activities/activity_widgets.h"

#include <QLabel>

#include "core/command_label.h"
#include "core/ui_style.h"

namespace ormbel::ui {

QString FromTable(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void AlignAsRow(CommandLabel* label) {
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QLabel* YellowLabel(QWidget* parent, const char* name, const QString& text, double points,
                    bool bold, const QString& toolTip) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(Arial(points, bold));
  PaintTransparent(label, Yellow);
  label->setToolTip(toolTip);
  label->adjustSize();
  return label;
}

}  // namespace ormbel::ui
