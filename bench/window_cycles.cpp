// Opens and closes each child window N times, as a long game does, and prints how much the
// process grew per cycle. Run: ormbel_window_bench [N=1000] [window names...]

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/frm_ug.h"
#include "app/window_opener.h"
#include "core/child_dialog.h"
#include "core/command_label.h"
#include "core/frm_about.h"
#include "core/frm_main.h"
#include "core/game.h"
#include "core/main_window.h"
#include "core/session.h"
#include "inert_platform.h"
#include "internet/browser.h"
#include "internet/frm_browser.h"

namespace {

using ormbel::ChildWindow;
using ormbel::Session;
using ormbel::ui::ChildDialog;
using ormbel::ui::WindowOpener;

// Enough for the caches that fill once (fonts, glyphs, style sheets) to settle.
constexpr int WarmUpCycles = 100;

// Resident memory and the heap in use, in kB.
struct Usage {
  // Resident memory, from the page count in /proc/self/statm converted to kB.
  double residentKb;
  // Bytes handed out by malloc, counting both arena chunks and separately mapped blocks, converted
  // to kB.
  double heapKb;
};

// Trimming before reading means the difference between two calls counts memory still held, not
// blocks malloc kept after they were freed. For example, 5000 resident pages of 4096 bytes give
// 20000 kB.
Usage Measure() {
  // Freed memory that malloc still holds is no growth.
  malloc_trim(0);
  long size = 0;
  long resident = 0;
  // The first field, the total size, is read only to reach the second, the resident page count. If
  // the file cannot be read, both values stay 0.
  std::ifstream("/proc/self/statm") >> size >> resident;
  // uordblks is the arena space in use and hblkhd is the space in mmapped blocks; the two are
  // summed below.
  const struct mallinfo2 heap = mallinfo2();
  return {static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0,
          static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0};
}

void Settle() {
  // Objects queued with deleteLater are destroyed first, then the remaining events run, so a
  // closed window is gone before the next cycle or measurement.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Shown and painted once, as on a screen: the event loop paints the exposed window.
void ShowAndPaint(QWidget* window) {
  window->show();
  // show only exposes the window; running the event loop is what makes the paint happen inside the
  // cycle.
  QCoreApplication::processEvents();
}

void CloseAndDrop(std::unique_ptr<ChildDialog> window) {
  // Closing first lets close handling run while the window still exists; reset then destroys it,
  // and Settle flushes any deletions it queued.
  window->close();
  window.reset();
  Settle();
}

// Simulates a left click at (2, 2) inside the label: a press, then a release with no buttons held,
// both sent synchronously.
void Release(QWidget* label) {
  const QPointF inside(2, 2);
  const QPointF global = label->mapToGlobal(inside);
  QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(label, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(label, &release);
}

// One benchmark entry: a name that is matched against the command-line filter and printed, and one
// full open-and-close cycle.
struct Case {
  const char* name;
  std::function<void()> cycle;
};

}  // namespace

int main(int argc, char* argv[]) {
  // Without a display setting, the offscreen platform is used, so the run needs no screen; an
  // explicit setting is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  // atoi gives 0 for non-numeric text, which the check below rejects with exit code 2.
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
  if (cycles <= 0) {
    std::fprintf(stderr, "usage: %s [cycles=1000] [window...]\n", argv[0]);
    return 2;
  }
  // The window names after the cycle count. With argc of 1 or 2 the range is empty and every case
  // runs; min keeps the start from passing argv + argc.
  const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);

  // A single game, rule set and session serve every case. The owner is the parent of every child
  // window and is shown and settled before any measuring.
  ormbel::bench::InertPlatform platform;
  ormbel::Game game(platform);
  ormbel::MainWindow rules(game);
  Session session{game, rules};
  ormbel::ui::frmMain owner(game, rules);
  owner.show();
  Settle();

  // Makes the cycle for one kind of child window: created through WindowOpener under the owner,
  // painted once, closed and destroyed.
  const auto opened = [&session, &owner](ChildWindow child) {
    return [&session, &owner, child] {
      std::unique_ptr<ChildDialog> window = WindowOpener::Create(child, session, &owner);
      ShowAndPaint(window.get());
      CloseAndDrop(std::move(window));
    };
  };
  const std::vector<Case> cases = {
      {"frmHard", opened(ChildWindow::Hardware)},
      {"frmSoft", opened(ChildWindow::Software)},
      {"frmConnection", opened(ChildWindow::Connection)},
      {"frmBrowser", opened(ChildWindow::Browser)},
      {"frmBrowser+pages",
       [&session, &owner] {
         // A visit that loads every site once.
         std::unique_ptr<ChildDialog> window =
             WindowOpener::Create(ChildWindow::Browser, session, &owner);
         // Relies on WindowOpener returning a frmBrowser for ChildWindow::Browser.
         auto* browser = static_cast<ormbel::ui::frmBrowser*>(window.get());
         ShowAndPaint(browser);
         // Selects each site in turn and clicks the open-site label, running events so each page
         // loads before the next.
         for (int row = 0; row < browser->lstSites()->count(); ++row) {
           browser->lstSites()->setCurrentIndex(row);
           Release(browser->lblMenu(ormbel::Browser::OpenSiteLabel));
           QCoreApplication::processEvents();
         }
         CloseAndDrop(std::move(window));
       }},
      {"frmWork", opened(ChildWindow::Work)},
      {"frmStudy", opened(ChildWindow::Study)},
      {"frmJoke", opened(ChildWindow::Leisure)},
      {"frmUG",
       [&session, &owner] {
         // Built directly, without Open(), so no game is paid for and the money stays the same
         // across cycles.
         auto window = std::make_unique<ormbel::ui::frmUG>(session, &owner);
         ShowAndPaint(window.get());
         CloseAndDrop(std::move(window));
       }},
      {"frmAbout",
       [&owner] {
         // It deletes itself on closing.
         auto* window = new ormbel::ui::frmAbout(&owner);
         ShowAndPaint(window);
         // There is no owning pointer: the window queues its own deletion on close, and Settle's
         // deferred-delete flush frees it.
         window->close();
         Settle();
       }},
  };

  std::printf(
      "%d cycles per window after %d to warm up; growth per cycle in kB over all the\n"
      "cycles and over their second half, and time per cycle\n",
      cycles, WarmUpCycles);
  std::printf("%-18s %10s %10s %12s %8s\n", "window", "RSS", "heap", "RSS, late", "ms");
  for (const Case& c : cases) {
    if (!only.empty() && std::find(only.begin(), only.end(), c.name) == only.end()) {
      continue;
    }
    // Warm-up runs for each case, so caches filled by that window settle before the first
    // measurement.
    for (int k = 0; k < WarmUpCycles; ++k) {
      c.cycle();
    }
    // The late column compares the last measurement with the middle one, so growth seen only early
    // shows in the totals and not in the late figure. With 1000 cycles it divides by 500; with 1
    // cycle, firstHalf is 0 and it divides by 1.
    const int firstHalf = cycles / 2;
    QElapsedTimer clock;
    const Usage before = Measure();
    clock.start();
    for (int k = 0; k < firstHalf; ++k) {
      c.cycle();
    }
    qint64 elapsed = clock.nsecsElapsed();
    const Usage middle = Measure();
    // The clock restarts after Measure, so trimming and reading statm are never timed.
    clock.start();
    for (int k = firstHalf; k < cycles; ++k) {
      c.cycle();
    }
    elapsed += clock.nsecsElapsed();
    const Usage after = Measure();
    // Growth per cycle in kB over all cycles for RSS and heap, late RSS growth per late cycle, and
    // nanoseconds converted to milliseconds per cycle.
    std::printf("%-18s %10.2f %10.2f %12.2f %8.2f\n", c.name,
                (after.residentKb - before.residentKb) / cycles,
                (after.heapKb - before.heapKb) / cycles,
                (after.residentKb - middle.residentKb) / (cycles - firstHalf),
                static_cast<double>(elapsed) / 1e6 / cycles);
    // Each row appears as soon as its case ends.
    std::fflush(stdout);
  }
  return 0;
}
