/*
 * Builds the modal question window and turns a label release into a numeric answer. Show creates a
 * fresh window, SetUp fills in the text, caption and label texts from the button set, and exec
 * blocks until a label or the close keystroke ends the window. Answer then reads the result back
 * from tag_. A released label stores its index in tag_ as text, while reject leaves tag_ empty,
 * and AnswerFromResult turns whichever text is there into the number returned.
 */
#include "core/frm_message_dialog.h"

#include <QTextEdit>
#include <memory>

#include "core/command_label.h"
#include "core/dialogs.h"

namespace ormbel::ui {

frmMessageDialog::frmMessageDialog() {
  SetUpWindow(this, QStringLiteral("Сообщение"), TwipSize(5610, 2100), CloseButton::Hidden);
  setModal(true);

  DottedFrame(this, TwipRect(105, 105, 5370, 1485));

  text1_ = new QTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(TwipRect(210, 210, 5160, 1275));
  text1_->setReadOnly(true);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text1_->setLineWrapMode(QTextEdit::WidgetWidth);
  text1_->setFont(Arial(11.25));
  text1_->setStyleSheet(QStringLiteral("QTextEdit { color: %1; background-color: %2; }")
                            .arg(ColourName(Green), ColourName(DarkGrey)));

  const std::array<QString, 2> designCaptions = {QStringLiteral("Ok"), QStringLiteral("Отмена")};
  const std::array<double, 2> designLefts = {1275, 2850};
  for (int i = 0; i < 2; ++i) {
    cmd_[i] = new CommandLabel(designCaptions[i], this);
    cmd_[i]->setObjectName(QStringLiteral("cmd%1").arg(i));
    cmd_[i]->setGeometry(TwipRect(designLefts[i], 1680, 1485, 285));
    // Each lambda captures its own copy of i, so releasing the first label stores "0" in tag_ and
    // releasing the second stores "1".
    connect(cmd_[i], &CommandLabel::released, this, [this, i] { ChooseDialogButton(i); });
  }
  CentreOnScreen(this);
}

void frmMessageDialog::SetUp(const std::string& text, ButtonSet buttons,
                             const std::string& caption) {
  text1_->setPlainText(Text(text));
  setWindowTitle(Text(MessageCaption(caption)));
  const MessageButtons labels = ButtonsFor(buttons);
  cmd_[0]->setText(Text(labels.first));
  cmd_[1]->setText(Text(labels.second));
  cmd_[1]->setVisible(labels.secondVisible);
  // Only the first label is moved, and only sideways, to the left edge the button set gives; its
  // top stays where the constructor placed it.
  cmd_[0]->move(Px(labels.firstLeftTwips), cmd_[0]->y());
}

int frmMessageDialog::Answer() const {
  return AnswerFromResult(tag_.toStdString());
}

int frmMessageDialog::Show(const std::string& text, ButtonSet buttons, const std::string& caption) {
  auto window = std::make_unique<frmMessageDialog>();
  window->SetUp(text, buttons, caption);
  // The unique_ptr owns the window, so the window is destroyed when Show returns, after its answer
  // has been read.
  window->exec();
  return window->Answer();
}

void frmMessageDialog::reject() {
  done(QDialog::Rejected);
}

void frmMessageDialog::ChooseDialogButton(int index) {
  tag_ = QString::number(index);
  done(QDialog::Accepted);
}

}  // namespace ormbel::ui
