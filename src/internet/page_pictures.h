#pragma once

#include <QPixmap>

// The pictures of the browser's pages, drawn in code.
namespace ormbel::ui::pictures {

// The operating system vendor's page: a background that is stretched over the whole page
// (light above, where its text stands, deep blue below, under its light-blue links), a logo
// for the top left and a small picture for the top right.
// The background comes already stretched to the page's size (in device pixels at the given
// ratio), and is stretched only once for the whole game: every visit builds the page afresh.
QPixmap OsBackground(QSize pageSize, qreal devicePixelRatio);
QPixmap OsLogo();
QPixmap OsPicture();

// The Norton page's four small pictures, index 0..3: a shield, a padlock, a floppy disk and
// a crossed-out bug.
inline constexpr int NortonPictureCount = 4;
QPixmap NortonPicture(int index);

// The forum's icon, shown on either side of its title.
QPixmap ForumIcon();

}  // namespace ormbel::ui::pictures
