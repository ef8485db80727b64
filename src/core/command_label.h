#pragma once

#include <QLabel>

#include "core/ui_style.h"

namespace ormbel::ui {

// A label that works as a button: pressed, it turns yellow on grey whatever mouse button
// holds it; released, it takes its own colours back, then reports the release. Labels
// without the pressed look (links, the About window's close label) report a plain click.
class CommandLabel : public QLabel {
  Q_OBJECT

 public:
  enum class Look { Pressable, PlainClick };

  CommandLabel(const QString& caption, QWidget* parent, quint32 fore = Green,
               Look look = Look::Pressable);

  void SetPressedLook();
  void SetReleasedLook();
  // The label keeps its pressed look through the release; its window gives the released
  // look back itself once the command has run.
  void KeepPressedLookOnRelease() { releasedLookFirst_ = false; }
  quint32 Fore() const { return fore_; }

 signals:
  void pressed(Qt::MouseButton button);
  void released(Qt::MouseButton button);
  // A release over the label after a press on it.
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  quint32 fore_;
  Look look_;
  bool releasedLookFirst_ = true;
};

}  // namespace ormbel::ui
