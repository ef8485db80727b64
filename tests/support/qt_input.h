#pragma once

#include <QWidget>
#include <QtTest>

namespace ormbel::testing {

// Presses and releases a mouse button on a label, as a player's click on it does.
inline void PressAndRelease(QWidget* label, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(label, button);
  QTest::mouseRelease(label, button);
}

}  // namespace ormbel::testing
