#pragma once

#include <QPixmap>

// The pictures of the browser's pages, drawn in code. Each is drawn for a screen of the
// given device pixel ratio: its size is in the page's own pixels (deviceIndependentSize()),
// and it has as many device pixels as the screen shows there, so it is as sharp as the text.
namespace ormbel::ui::pictures {

// The operating system vendor's page: a background that is stretched over the whole page
// (light above, where its text stands, deep blue below, under its light-blue links), a logo
// for the top left and a small picture for the top right.
// The background comes already stretched to the page's size, and is stretched only once for
// the whole game (once more should the page's size or the ratio change): every visit builds
// the page afresh.
QPixmap OsBackground(QSize pageSize, qreal devicePixelRatio);
QPixmap OsLogo(qreal devicePixelRatio);
QPixmap OsPicture(qreal devicePixelRatio);

// The Norton page's four small pictures, index 0..3: a shield, a padlock, a floppy disk and
// a crossed-out bug.
inline constexpr int NortonPictureCount = 4;
QPixmap NortonPicture(int index, qreal devicePixelRatio);

// The forum's icon, shown on either side of its title.
QPixmap ForumIcon(qreal devicePixelRatio);

}  // namespace ormbel::ui::pictures
