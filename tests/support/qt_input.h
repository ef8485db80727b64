#pragma once

#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QWidget>
#include <QtTest>

namespace ormbel::testing {

// Presses and releases a mouse button on a label, as a player's click on it does.
inline void PressAndRelease(QWidget* label, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(label, button);
  QTest::mouseRelease(label, button);
}

// Clicks a row of a list box as the player does.
inline void ClickRow(QListWidget* list, int row) {
  const QRect place = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// The colour a widget shows in its top left corner, as drawn on the screen: a label's
// back colour.
inline QColor CornerColour(QWidget* widget) {
  return widget->grab().toImage().pixelColor(1, 1);
}

}  // namespace ormbel::testing
