/*
 * Puts the game's Platform on Qt: each timer is a QTimer whose timeout calls its tick callback,
 * messages and waits go to the game's modal dialog classes, and every draw comes from the one
 * RandomGenerator this platform owns.
 */
#include "core/qt_platform.h"

#include <cstdio>
#include <cstdlib>

#include "core/frm_message_dialog.h"
#include "core/frm_wait.h"

namespace ormbel::ui {

QtTimer::QtTimer(int intervalMs, std::function<void()> onTick) {
  timer_.setInterval(intervalMs);
  QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
}

int QtPlatform::ShowMessage(const std::string& text, ButtonSet buttons,
                            const std::string& caption) {
  return frmMessageDialog::Show(text, buttons, caption);
}

bool QtPlatform::ShowWait(const std::string& text, double durationMs, const std::string& caption) {
  return frmWait::Show(text, durationMs, caption);
}

int QtPlatform::RandomInt(int n) {
  return random_.RandomInt(n);
}

std::unique_ptr<Timer> QtPlatform::CreateTimer(int intervalMs, std::function<void()> onTick) {
  return std::make_unique<QtTimer>(intervalMs, std::move(onTick));
}

void QtPlatform::EndGame() {
  // _Exit flushes no streams and runs no exit handlers, so buffered output is written out first.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace ormbel::ui
