/*
 * Turns a label into a button. A press paints it yellow on grey, and a release restores its own
 * colours unless told to keep them. The release is then reported, and a click is reported too when
 * the release lands over the label.
 */
#include "core/command_label.h"

#include <QMouseEvent>
#include <QPointer>

namespace ormbel::ui {

CommandLabel::CommandLabel(const QString& caption, QWidget* parent, quint32 fore, Look look)
    : QLabel(caption, parent), fore_(fore), look_(look) {
  setAlignment(Qt::AlignCenter);
  setFont(Arial(11.25, true));
  setCursor(HandCursor());
  SetReleasedLook();
}

void CommandLabel::SetPressedLook() {
  Paint(this, Yellow, Grey);
}

void CommandLabel::SetReleasedLook() {
  Paint(this, fore_, DarkGrey);
}

void CommandLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (look_ == Look::Pressable) {
    SetPressedLook();
  }
  emit pressed(event->button());
}

void CommandLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Taken before emitting, since the released handlers may move or destroy the label.
  const bool over = rect().contains(event->position().toPoint());
  if (look_ == Look::Pressable && releasedLookFirst_) {
    SetReleasedLook();
  }
  // A command may close the window that holds this label.
  QPointer<CommandLabel> self(this);
  emit released(event->button());
  if (self && over) {
    emit clicked();
  }
}

}  // namespace ormbel::ui
