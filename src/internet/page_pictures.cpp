/*
 * Paints the browser pages' pictures in code with QPainter: a shield, a padlock, a floppy disk, a
 * crossed-out bug, an OS logo, an OS screen picture, a forum icon and a stretched background.
 * Every picture except the background is drawn on a transparent canvas. The canvas is sized in
 * page pixels and multiplied by the device pixel ratio so that it stays sharp. Shared helpers turn
 * on antialiasing and draw the shield outline and tick that several pictures reuse. Only
 * OsBackground keeps state, a function-local static pixmap reused until the page size or ratio
 * changes.
 */
#include "internet/page_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ormbel::ui::pictures {

namespace {

// A transparent picture to draw on, of the given size in the page's own pixels, with as
// many device pixels as the screen shows there, so a painter on it draws in page pixels and
// stays sharp.
QPixmap Canvas(int width, int height, qreal devicePixelRatio) {
  // QSize times a qreal rounds each side, so at ratio 1.5 a 48 x 48 canvas gets 72 x 72 device
  // pixels.
  QPixmap pixmap(QSize(width, height) * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  // A new QPixmap's pixels are undefined, so it is cleared before anything is drawn on it.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

void Smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
}

// The outline runs from the top middle to the right side 18% down, curves to the bottom point, and
// curves back up the left side. For box (6, 3, 36, 42) that is (24, 3), then (42, 10.56), then
// (24, 45).
QPainterPath ShieldPath(const QRectF& box) {
  QPainterPath path;
  const double l = box.left();
  const double r = box.right();
  const double t = box.top();
  const double w = box.width();
  const double h = box.height();
  path.moveTo(l + w / 2, t);
  path.lineTo(r, t + h * 0.18);
  path.cubicTo(r, t + h * 0.62, l + w * 0.78, t + h * 0.86, l + w / 2, t + h);
  path.cubicTo(l + w * 0.22, t + h * 0.86, l, t + h * 0.62, l, t + h * 0.18);
  path.closeSubpath();
  return path;
}

void DrawCheck(QPainter& painter, const QRectF& box, const QColor& colour, double width) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  QPainterPath tick;
  // The tick's points are fractions of the box, so one tick fits any shield. In box (6, 3, 36, 42)
  // it runs from (16.08, 24.84) via (22.2, 31.56) to (32.64, 17.28).
  tick.moveTo(box.left() + box.width() * 0.28, box.top() + box.height() * 0.52);
  tick.lineTo(box.left() + box.width() * 0.45, box.top() + box.height() * 0.68);
  tick.lineTo(box.left() + box.width() * 0.74, box.top() + box.height() * 0.34);
  painter.drawPath(tick);
}

QPixmap Shield(qreal devicePixelRatio) {
  QPixmap pixmap = Canvas(48, 48, devicePixelRatio);
  QPainter painter(&pixmap);
  Smooth(painter);
  QLinearGradient fill(0, 0, 48, 48);
  fill.setColorAt(0, QColor(0xFF, 0xD8, 0x30));
  fill.setColorAt(1, QColor(0xE0, 0x9A, 0x00));
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
  painter.setBrush(fill);
  // The box leaves 6 pixels on each side of the 48 x 48 canvas and 3 at top and bottom.
  const QRectF box(6, 3, 36, 42);
  painter.drawPath(ShieldPath(box));
  DrawCheck(painter, box, QColor(0x20, 0x20, 0x20), 4);
  return pixmap;
}

QPixmap Padlock(qreal devicePixelRatio) {
  QPixmap pixmap = Canvas(48, 48, devicePixelRatio);
  QPainter painter(&pixmap);
  Smooth(painter);
  painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // The shackle is the upper half of a 22 x 26 ellipse, with angles in sixteenths of a degree. Its
  // ends lie at y 17, the ellipse's middle, where the straight legs at x 13 and 35 begin.
  painter.drawArc(QRectF(13, 4, 22, 26), 0, 180 * 16);
  painter.drawLine(QPointF(13, 17), QPointF(13, 22));
  painter.drawLine(QPointF(35, 17), QPointF(35, 22));
  QLinearGradient body(0, 20, 0, 46);
  body.setColorAt(0, QColor(0xFF, 0xD0, 0x40));
  body.setColorAt(1, QColor(0xC8, 0x8A, 0x00));
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
  painter.setBrush(body);
  // The body is drawn after the shackle, so its top at y 21 covers the legs' ends at y 22.
  painter.drawRoundedRect(QRectF(7, 21, 34, 24), 4, 4);
  painter.setBrush(QColor(0x30, 0x30, 0x30));
  painter.setPen(Qt::NoPen);
  // The keyhole is a round top and a narrow slot below it, both drawn without an outline.
  painter.drawEllipse(QRectF(21, 27, 6, 6));
  painter.drawRect(QRectF(23, 31, 2, 8));
  return pixmap;
}

QPixmap Floppy(qreal devicePixelRatio) {
  QPixmap pixmap = Canvas(48, 48, devicePixelRatio);
  QPainter painter(&pixmap);
  Smooth(painter);
  painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
  painter.setBrush(QColor(0x30, 0x30, 0x38));
  QPainterPath body;
  // The outline is a square whose top-right corner is cut at 45 degrees, from (37, 5) to (43, 11).
  body.moveTo(5, 5);
  body.lineTo(37, 5);
  body.lineTo(43, 11);
  body.lineTo(43, 43);
  body.lineTo(5, 43);
  body.closeSubpath();
  painter.drawPath(body);
  // The metal shutter and the paper label.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xC0, 0xC0, 0xC8));
  painter.drawRect(QRectF(14, 5, 19, 13));
  painter.setBrush(QColor(0x30, 0x30, 0x38));
  // A slot in the shutter, painted over it in the body's colour.
  painter.drawRect(QRectF(26, 8, 4, 8));
  painter.setBrush(QColor(0xF8, 0xF8, 0xF0));
  painter.drawRect(QRectF(10, 24, 28, 17));
  painter.setPen(QPen(QColor(0x40, 0x60, 0xC0), 1));
  // Three ruled lines on the label, at y 29, 33 and 37.
  for (int y = 29; y <= 37; y += 4) {
    painter.drawLine(QPointF(13, y), QPointF(35, y));
  }
  return pixmap;
}

QPixmap CrossedBug(qreal devicePixelRatio) {
  QPixmap pixmap = Canvas(48, 48, devicePixelRatio);
  QPainter painter(&pixmap);
  Smooth(painter);
  // Six legs and two feelers, then the body over them.
  painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 3; ++k) {
    // Legs leave the body at y 19, 26 and 33. The front pair slopes up 3 pixels, the middle pair
    // runs straight out and the back pair slopes down 3.
    const double y = 19 + 7 * k;
    painter.drawLine(QPointF(24, y), QPointF(12, y - 3 + 3 * k));
    painter.drawLine(QPointF(24, y), QPointF(36, y - 3 + 3 * k));
  }
  painter.drawLine(QPointF(22, 12), QPointF(18, 6));
  painter.drawLine(QPointF(26, 12), QPointF(30, 6));
  painter.setBrush(QColor(0x30, 0x90, 0x30));
  painter.drawEllipse(QRectF(17, 14, 14, 22));
  painter.setBrush(QColor(0x20, 0x50, 0x20));
  painter.drawEllipse(QRectF(19, 9, 10, 8));
  // No entry for it.
  painter.setPen(QPen(QColor(0xD0, 0x10, 0x10), 4));
  painter.setBrush(Qt::NoBrush);
  // The ring and slash come last, so they lie over the bug.
  painter.drawEllipse(QRectF(4, 4, 40, 40));
  painter.drawLine(QPointF(10, 38), QPointF(38, 10));
  return pixmap;
}

// The background as drawn, before it is stretched over the page.
constexpr QSize OsBackgroundSize(326, 214);

QPixmap DrawOsBackground(qreal devicePixelRatio) {
  // This pixmap is not cleared first, because the sky fills all of it. It gets no pixel ratio
  // here; OsBackground sets one after stretching.
  QPixmap pixmap(OsBackgroundSize * devicePixelRatio);
  QPainter painter(&pixmap);
  // Drawn in its own units over every device pixel: when the ratio is not whole, the last
  // column and row would otherwise be only partly painted.
  painter.scale(pixmap.width() / qreal(OsBackgroundSize.width()),
                pixmap.height() / qreal(OsBackgroundSize.height()));
  Smooth(painter);
  // The gradient's stops crowd between 50% and 64% of the height, about y 107 to 137 of 214.
  QLinearGradient sky(0, 0, 0, OsBackgroundSize.height());
  sky.setColorAt(0.0, QColor(0xF6, 0xF2, 0xFF));
  sky.setColorAt(0.50, QColor(0xDA, 0xD4, 0xF2));
  sky.setColorAt(0.64, QColor(0x50, 0x4C, 0xA8));
  sky.setColorAt(1.0, QColor(0x14, 0x12, 0x48));
  painter.fillRect(QRect(QPoint(0, 0), OsBackgroundSize), sky);
  // Soft clouds above, a gentle hill line below.
  painter.setPen(Qt::NoPen);
  // Alpha 150 of 255 lets the sky show through; the four ellipses overlap in pairs into two
  // clouds.
  painter.setBrush(QColor(255, 255, 255, 150));
  painter.drawEllipse(QRectF(40, 70, 90, 22));
  painter.drawEllipse(QRectF(80, 62, 70, 24));
  painter.drawEllipse(QRectF(210, 84, 80, 18));
  painter.drawEllipse(QRectF(236, 78, 54, 18));
  QPainterPath hill;
  hill.moveTo(0, 170);
  // The hill's top is one cubic curve from (0, 170) to (326, 160); the path then closes along the
  // bottom edge at y 214.
  hill.cubicTo(90, 150, 200, 190, 326, 160);
  hill.lineTo(326, 214);
  hill.lineTo(0, 214);
  hill.closeSubpath();
  painter.setBrush(QColor(0x0C, 0x0A, 0x30, 140));
  painter.drawPath(hill);
  return pixmap;
}

}  // namespace

QPixmap OsBackground(QSize pageSize, qreal devicePixelRatio) {
  // Only the last result is kept. A call with another page size or ratio redraws it and replaces
  // it.
  static QPixmap stretched;
  // For example, a 600 x 400 page at ratio 1.5 needs 900 x 600 device pixels.
  const QSize size = pageSize * devicePixelRatio;
  // The ratio is compared as well, because two ratios can round to the same pixel size and the
  // result must carry the caller's ratio.
  if (stretched.isNull() || stretched.size() != size ||
      stretched.devicePixelRatio() != devicePixelRatio) {
    // Smoothly, as a label that scales its contents would stretch it.
    stretched =
        QPixmap::fromImage(DrawOsBackground(devicePixelRatio)
                               .toImage()
                               .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Without this, the scaled image would be laid out at one device pixel per page pixel, twice
    // the page's size at ratio 2.
    stretched.setDevicePixelRatio(devicePixelRatio);
  }
  return stretched;
}

QPixmap OsLogo(qreal devicePixelRatio) {
  QPixmap pixmap = Canvas(96, 56, devicePixelRatio);
  QPainter painter(&pixmap);
  Smooth(painter);
  // The glow's centre matches the disc's centre, (28, 28). Its radius of 28 is against the disc's
  // 26, so the outer colour is nearly reached at the disc's edge.
  QRadialGradient glow(QPointF(28, 28), 28);
  glow.setColorAt(0, QColor(0x90, 0x40, 0x90));
  glow.setColorAt(1, QColor(0x40, 0x00, 0x40));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(QRectF(2, 2, 52, 52));
  const QRectF shield(16, 10, 24, 34);
  painter.setBrush(QColor(0xF8, 0xF4, 0xFF));
  painter.drawPath(ShieldPath(shield));
  DrawCheck(painter, shield, QColor(0x40, 0x00, 0x40), 3);
  // A swoosh that runs out to the right.
  painter.setPen(QPen(QColor(0x60, 0x60, 0xD0), 4, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  QPainterPath swoosh;
  // The swoosh starts at (44, 44) beside the shield and rises to (92, 10), using the canvas's
  // width of 96.
  swoosh.moveTo(44, 44);
  swoosh.cubicTo(60, 40, 76, 28, 92, 10);
  painter.drawPath(swoosh);
  return pixmap;
}

QPixmap OsPicture(qreal devicePixelRatio) {
  QPixmap pixmap = Canvas(56, 56, devicePixelRatio);
  QPainter painter(&pixmap);
  Smooth(painter);
  // A little monitor on its stand, a shield on its screen.
  painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
  painter.setBrush(QColor(0xD8, 0xD4, 0xC8));
  // The bezel comes first, then the screen 5 pixels inside it, the neck at y 40 to 46 and the foot
  // at y 46 to 52.
  painter.drawRoundedRect(QRectF(4, 4, 48, 36), 3, 3);
  painter.setBrush(QColor(0x20, 0x30, 0x90));
  painter.drawRect(QRectF(9, 9, 38, 26));
  painter.setBrush(QColor(0xD8, 0xD4, 0xC8));
  painter.drawRect(QRectF(22, 40, 12, 6));
  painter.drawRoundedRect(QRectF(12, 46, 32, 6), 2, 2);
  // The shield's middle, (28, 22), is also the screen's middle, so it sits centred on it.
  const QRectF shield(20, 11, 16, 22);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xFF, 0xD8, 0x30));
  painter.drawPath(ShieldPath(shield));
  return pixmap;
}

QPixmap NortonPicture(int index, qreal devicePixelRatio) {
  // Indexes 0 to 2 pick a picture; any other index, a negative one too, gets the crossed-out bug.
  switch (index) {
    case 0:
      return Shield(devicePixelRatio);
    case 1:
      return Padlock(devicePixelRatio);
    case 2:
      return Floppy(devicePixelRatio);
    default:
      return CrossedBug(devicePixelRatio);
  }
}

QPixmap ForumIcon(qreal devicePixelRatio) {
  QPixmap pixmap = Canvas(32, 32, devicePixelRatio);
  QPainter painter(&pixmap);
  Smooth(painter);
  // Two speech bubbles talking to each other.
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
  painter.setBrush(QColor(0xFF, 0xE0, 0x80));
  painter.drawRoundedRect(QRectF(1, 2, 20, 14), 5, 5);
  QPainterPath tail;
  tail.moveTo(6, 15);
  tail.lineTo(4, 21);
  tail.lineTo(11, 15.5);
  painter.drawPath(tail);
  painter.setBrush(QColor(0x90, 0xC8, 0xFF));
  // The second bubble is drawn later and so covers the first bubble's lower right corner, from x
  // 11 to 21 and y 13 to 16.
  painter.drawRoundedRect(QRectF(11, 13, 20, 14), 5, 5);
  QPainterPath tail2;
  tail2.moveTo(26, 26);
  tail2.lineTo(28, 31);
  tail2.lineTo(21, 26.5);
  painter.drawPath(tail2);
  return pixmap;
}

}  // namespace ormbel::ui::pictures
