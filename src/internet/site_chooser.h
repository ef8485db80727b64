#pragma once

#include <QComboBox>

class QStyleOptionComboBox;

namespace ormbel::ui {

// The browser's drop-down list of sites: green on dark grey. Every visit builds it afresh,
// yet it is painted with one palette for the whole game: the style keeps the drawn box in
// the process-wide pixmap cache under a key that names the palette, so a palette of each
// visit's own would leave a new picture there on every visit.
class SiteChooser : public QComboBox {
  Q_OBJECT

 public:
  explicit SiteChooser(QWidget* parent);

  // The palette the box is painted with, the same object on every visit.
  static const QPalette& Look();

 protected:
  void initStyleOption(QStyleOptionComboBox* option) const override;
};

}  // namespace ormbel::ui
