#include "internet/site_chooser.h"

#include <QStyleOptionComboBox>

#include "core/ui_style.h"

namespace ormbel::ui {

SiteChooser::SiteChooser(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // The sheet colours the box and the list that drops down; Look() holds the same colours
  // for the box, so the sheet paints it with that one palette.
  setStyleSheet(
      QStringLiteral("QComboBox, QComboBox QAbstractItemView { color: %1; background-color: %2; }")
          .arg(ColourName(Green), ColourName(DarkGrey)));
}

const QPalette& SiteChooser::Look() {
  // What the style sheet above paints the box with, every role it sets, so that the sheet
  // finds nothing to change and paints with this very palette.
  static const QPalette look = [] {
    QPalette palette;
    const QColor fore = Colour(Green);
    const QColor back = Colour(DarkGrey);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(role, fore);
    }
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      palette.setColor(role, back);
    }
    palette.setColor(QPalette::Light, back.lighter(115));
    palette.setColor(QPalette::Midlight, back.lighter(107));
    palette.setColor(QPalette::Dark, back.darker(150));
    palette.setColor(QPalette::Shadow, back.darker(300));
    return palette;
  }();
  return look;
}

void SiteChooser::initStyleOption(QStyleOptionComboBox* option) const {
  QComboBox::initStyleOption(option);
  option->palette = Look();
}

}  // namespace ormbel::ui
