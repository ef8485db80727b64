#pragma once

class QWidget;

namespace ormbel::ui {

// Qt publishes the application's name as the title of a window whose title is empty, so
// the desktop would show "Ormbel" in an empty title bar. This writes the empty title to the
// window system itself; call it once the window is shown. Elsewhere than on X11, and in a
// build without libxcb, it does nothing.
void PublishEmptyTitle(QWidget* window);

}  // namespace ormbel::ui
