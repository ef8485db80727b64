/*
 * Supplies the shared base for modal child windows. Labels and list rows run their command through
 * Run, which skips closed windows, survives a command that deletes the window, and redraws
 * afterwards. Closing sets a flag once and calls Closing.
 */
#include "core/child_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "core/command_label.h"
#include "core/item_list_box.h"

namespace ormbel::ui {

ChildDialog::ChildDialog(const QString& caption, double widthTwips, double heightTwips,
                         QWidget* parent)
    : QDialog(parent) {
  SetUpWindow(this, caption, TwipSize(widthTwips, heightTwips), CloseButton::Shown);
  setModal(true);
  CentreOnScreen(this);
}

CommandLabel* ChildDialog::AddCommandLabel(int index, const QString& caption, const QRect& geometry,
                                           std::function<void()> command, quint32 fore,
                                           const QString& toolTip) {
  auto* label = new CommandLabel(caption, this, fore);
  label->setObjectName(QStringLiteral("lblMenu%1").arg(index));
  label->setGeometry(geometry);
  label->setToolTip(toolTip);
  // The flag is read now, so ReleasedLookAfterCommand only affects labels added after it was
  // called.
  const bool lookAfter = releasedLookAfterCommand_;
  if (lookAfter) {
    label->KeepPressedLookOnRelease();
  }
  connect(label, &CommandLabel::released, this,
          [this, label, lookAfter, command = std::move(command)] {
            // A window that the command closed is left as it is.
            if (Run(command) && lookAfter) {
              label->SetReleasedLook();
            }
          });
  return label;
}

void ChildDialog::OnRowChosen(ItemListBox* list, std::function<void(int)> select) {
  connect(list, &ItemListBox::rowChosen, this,
          [this, select = std::move(select)](int row) { Run([&select, row] { select(row); }); });
}

bool ChildDialog::Run(const std::function<void()>& command) {
  if (closed_) {
    return false;
  }
  // The command may run nested event loops that delete this window; the guarded pointer becomes
  // null if that happens.
  QPointer<ChildDialog> self(this);
  command();
  if (!self || self->closed_) {
    return false;
  }
  Render();
  return true;
}

void ChildDialog::CloseAndLeadOn(ChildWindow next) {
  // Set before closing, so the opener can read it from LeadsOn once exec returns.
  leadsOn_ = next;
  close();
}

void ChildDialog::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject the dialog on Escape; accepting the key here keeps the window open.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ChildDialog::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Closing();
  }
  QDialog::closeEvent(event);
}

}  // namespace ormbel::ui
