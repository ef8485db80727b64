/*
 * Gathers the Qt look shared by the game's windows: colours given as 0xBBGGRR values, lengths in
 * twips converted to pixels, Arial fonts sized from points, a drawn hand cursor and app icon,
 * label and frame helpers, and the setup and centring of fixed-size black windows. The cursor, the
 * icon and the palette are each built once on first use and kept in function statics. Labels are
 * sized to their text, and figure labels are resized only when their shown text changes.
 */
#include "core/ui_style.h"

#include <QBitmap>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <cmath>

namespace ormbel::ui {

QColor Colour(quint32 bgr) {
  // The low byte is red: 0x0000FF gives pure red, and 0xFF0000 gives pure blue.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QString ColourName(quint32 bgr) {
  return Colour(bgr).name(QColor::HexRgb);
}

int Px(double twips) {
  // Rounds to the nearest whole pixel, with halves going away from zero.
  return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

QRect TwipRect(double left, double top, double width, double height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

QSize TwipSize(double width, double height) {
  return QSize(Px(width), Px(height));
}

QFont Arial(double points, bool bold, bool underline) {
  QFont font(QStringLiteral("Arial"));
  // Points become pixels at 96 per inch, so 9 points give 12 pixels and 15 points give 20.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  font.setUnderline(underline);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

namespace {

// '#' is the black outline, '.' the white inside, anything else is see-through.
constexpr std::array<const char*, 32> HandPicture = {
    "                                ", "       ##                       ",
    "      #..#                      ", "      #..#                      ",
    "      #..#                      ", "      #..#                      ",
    "      #..###                    ", "      #..#..###                 ",
    "      #..#..#..##               ", "      #..#..#..#.#              ",
    "  ##  #..#..#..#..#             ", " #..# #...........#             ",
    " #...##...........#             ", "  #..#............#             ",
    "   #..............#             ", "   #.............#              ",
    "    #............#              ", "    #...........#               ",
    "     #..........#               ", "     #.........#                ",
    "      #........#                ", "      ##########                ",
    "                                ", "                                ",
    "                                ", "                                ",
    "                                ", "                                ",
    "                                ", "                                ",
    "                                ", "                                ",
};

}  // namespace

const QCursor& HandCursor() {
  static const QCursor cursor = [] {
    // A cursor bitmap bit of 1 is black, the mask says which pixels show at all.
    QBitmap bitmap(32, 32);
    QBitmap mask(32, 32);
    // Both bitmaps start at all 0, so any pixel the picture leaves blank stays see-through.
    bitmap.fill(Qt::color0);
    mask.fill(Qt::color0);
    QPainter ink(&bitmap);
    QPainter shape(&mask);
    ink.setPen(Qt::color1);
    shape.setPen(Qt::color1);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const char c = HandPicture[y][x];
        if (c == '#' || c == '.') {
          // Both kinds of pixel enter the mask, but only '#' sets a bitmap bit; a masked pixel
          // whose bit is 0 shows white.
          shape.drawPoint(x, y);
        }
        if (c == '#') {
          ink.drawPoint(x, y);
        }
      }
    }
    ink.end();
    shape.end();
    // The hot spot (7, 1) is the first '#' of the picture's second row, the tip of the pointing
    // finger.
    return QCursor(bitmap, mask, 7, 1);
  }();
  return cursor;
}

QIcon AppIcon() {
  static const QIcon icon = [] {
    QPixmap pixmap(32, 32);
    pixmap.fill(Colour(Black));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 2-pixel dotted green square inset by one pixel, then a bold yellow O centred on the black
    // fill.
    painter.setPen(QPen(Colour(Green), 2, Qt::DotLine));
    painter.drawRect(1, 1, 29, 29);
    painter.setPen(Colour(Yellow));
    painter.setFont(Arial(15, true));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("O"));
    painter.end();
    return QIcon(pixmap);
  }();
  return icon;
}

QString Text(const std::string& text) {
  QString result = QString::fromStdString(text);
  // Panel texts join their lines with CR LF, and each such pair becomes a single LF here.
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return result;
}

void Paint(QLabel* label, quint32 fore, quint32 back) {
  label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                           .arg(ColourName(fore), ColourName(back)));
}

void PaintTransparent(QLabel* label, quint32 fore) {
  label->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background: transparent; }").arg(ColourName(fore)));
}

QLabel* YellowLabel(QWidget* parent, const char* name, const QString& text, double points,
                    bool bold, const QString& toolTip) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(Arial(points, bold));
  PaintTransparent(label, Yellow);
  label->setToolTip(toolTip);
  label->adjustSize();
  return label;
}

void SetFigureText(QLabel* label, const std::string& text) {
  const QString shown = Text(text);
  // Comparing first skips setText and adjustSize when the same figure comes again, so an unchanged
  // label is not resized.
  if (label->text() != shown) {
    label->setText(shown);
    label->adjustSize();
  }
}

QFrame* DottedFrame(QWidget* parent, const QRect& geometry) {
  auto* frame = new QFrame(parent);
  frame->setGeometry(geometry);
  frame->setStyleSheet(QStringLiteral("QFrame { border: 1px dotted %1; background: transparent; }")
                           .arg(ColourName(Green)));
  // The frame lets clicks pass through and sits below its siblings, so it only decorates the
  // labels inside it.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame->lower();
  return frame;
}

const QPalette& WindowLook() {
  static const QPalette look = [] {
    QPalette palette;
    palette.setColor(QPalette::Window, Colour(Black));
    return palette;
  }();
  return look;
}

void SetUpWindow(QWidget* window, const QString& caption, QSize clientSize,
                 CloseButton closeButton) {
  // A QDialog keeps the dialog window type, and any other widget becomes a top-level window. The
  // title always shows and the size stays fixed, while the system menu and the close button appear
  // only for CloseButton::Shown.
  Qt::WindowFlags flags = qobject_cast<QDialog*>(window) != nullptr ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (closeButton == CloseButton::Shown) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  window->setWindowFlags(flags);
  window->setWindowTitle(caption);
  window->setWindowIcon(AppIcon());
  window->setFixedSize(clientSize);
  // Without autoFillBackground the palette's black Window colour would not be painted behind the
  // widgets.
  window->setAutoFillBackground(true);
  window->setPalette(WindowLook());
}

void CentreOnScreen(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, the window stays where it is.
  if (screen == nullptr) {
    return;
  }
  // frameGeometry includes the title bar, so the whole window is centred, not just its client
  // area.
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace ormbel::ui
