/*
 * Builds the modal waiting window, whose yellow bar grows inside a green track on each timer tick
 * until it is full or the player cancels. Show creates a fresh window, SetUp sets the text,
 * caption and tick interval, and exec runs until AdvanceWaitBar or CancelWait calls done. tag_
 * records the outcome: "1" when the bar ran full, "0" when cancelled, and empty while the wait is
 * still running. The close keystroke and the close event are both ignored, so only those two paths
 * end the wait.
 */
#include "core/frm_wait.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <memory>

#include "core/command_label.h"
#include "core/desktop_title.h"

namespace ormbel::ui {

namespace {
// Design position of the bar in twips; the track and the moving fill share left, top and height,
// so the fill grows rightwards from the track's left edge.
constexpr double BarLeft = 105;
constexpr double BarTop = 945;
constexpr double BarHeight = 330;
}  // namespace

frmWait::frmWait() {
  SetUpWindow(this, QStringLiteral("Подождите..."), TwipSize(4635, 1905), CloseButton::Hidden);
  setModal(true);

  label1_ = new QLabel(QStringLiteral("Подождите, пожалуйста..."), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(TwipRect(105, 105, 4425, 540));
  label1_->setFont(Arial(9.75, true));
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PaintTransparent(label1_, Green);

  auto* track = new QFrame(this);
  track->setObjectName(QStringLiteral("Shape1"));
  track->setGeometry(TwipRect(BarLeft, BarTop, WaitBar::TrackWidth, BarHeight));
  track->setStyleSheet(QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }")
                           .arg(ColourName(Green)));

  shaMove_ = new QFrame(this);
  shaMove_->setObjectName(QStringLiteral("shaMove"));
  shaMove_->setStyleSheet(
      QStringLiteral("QFrame { border: none; background-color: %1; }").arg(ColourName(Yellow)));
  shaMove_->setGeometry(TwipRect(BarLeft, BarTop, WaitBar::StartWidth, BarHeight));

  cancel_ = new CommandLabel(QStringLiteral("Отменить"), this);
  cancel_->setObjectName(QStringLiteral("lblMenu0"));
  cancel_->setGeometry(TwipRect(105, 1470, 1695, 285));
  connect(cancel_, &CommandLabel::released, this, &frmWait::CancelWait);

  connect(&timer1_, &QTimer::timeout, this, &frmWait::AdvanceWaitBar);
  CentreOnScreen(this);
}

void frmWait::SetUp(const std::string& text, double durationMs, const std::string& caption) {
  label1_->setText(Text(text));
  // WaitTickInterval derives the tick interval from the whole duration; the timer is not started
  // here but later, when the window is shown.
  timer1_.setInterval(WaitTickInterval(durationMs));
  setWindowTitle(Text(caption));
}

bool frmWait::Show(const std::string& text, double durationMs, const std::string& caption) {
  auto window = std::make_unique<frmWait>();
  window->SetUp(text, durationMs, caption);
  window->exec();
  return window->RanFull();
}

bool frmWait::event(QEvent* event) {
  // The bar starts when the window is first shown and becomes active; it keeps going
  // when the window becomes active again under a closed message.
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
    StartWaitTimer();
  }
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::Show && windowTitle().isEmpty()) {
    PublishEmptyTitle(this);
  }
  return handled;
}

void frmWait::StartWaitTimer() {
  // The tag_ check keeps a finished or cancelled wait from restarting on a late activation; the
  // isActive check matters because QTimer::start on a running timer restarts its interval.
  if (!timer1_.isActive() && tag_.isEmpty()) {
    timer1_.start();
  }
}

void frmWait::AdvanceWaitBar() {
  const bool full = bar_.Advance();
  shaMove_->resize(Px(bar_.Width()), shaMove_->height());
  if (full) {
    timer1_.stop();
    tag_ = QStringLiteral("1");
    done(QDialog::Accepted);
  }
}

void frmWait::CancelWait() {
  tag_ = QStringLiteral("0");
  timer1_.stop();
  done(QDialog::Rejected);
}

void frmWait::reject() {}

void frmWait::closeEvent(QCloseEvent* event) {
  event->ignore();
}

}  // namespace ormbel::ui
