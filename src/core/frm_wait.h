#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <string>

#include "core/dialogs.h"

class QLabel;

namespace ormbel::ui {

class CommandLabel;

// The waiting window: a bar that fills in 25 ticks, and "Отменить".
class frmWait : public QDialog {
  Q_OBJECT

 public:
  frmWait();

  // Shows a fresh window modally; true when the bar ran full, false when cancelled.
  static bool Show(const std::string& text, double durationMs, const std::string& caption);

  void SetUp(const std::string& text, double durationMs, const std::string& caption);
  bool RanFull() const { return tag_ == QStringLiteral("1"); }

  QLabel* Label1() const { return label1_; }
  QWidget* shaMove() const { return shaMove_; }
  CommandLabel* CancelLabel() const { return cancel_; }
  QTimer& Timer1() { return timer1_; }
  const QString& Tag() const { return tag_; }

  // One tick of the bar.
  void AdvanceWaitBar();

 public slots:
  // The close keystroke must never pass for a finished wait: it does nothing here.
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void StartWaitTimer();
  void CancelWait();

  QLabel* label1_;
  QWidget* shaMove_;
  CommandLabel* cancel_;
  QTimer timer1_;
  WaitBar bar_;
  QString tag_;
};

}  // namespace ormbel::ui
