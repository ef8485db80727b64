#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <string>

class QLabel;
class QWidget;

// The game's look in one place: colours, fonts, positions in twips, the hand pointer.
namespace ormbel::ui {

// Colours as the game's designs write them: &H00BBGGRR&, blue in the high byte.
inline constexpr quint32 Black = 0x00000000;
inline constexpr quint32 Green = 0x0000FF00;
inline constexpr quint32 DarkGrey = 0x00404040;
inline constexpr quint32 Yellow = 0x0000FFFF;
inline constexpr quint32 Grey = 0x00808080;
inline constexpr quint32 Red = 0x000000FF;
inline constexpr quint32 ActionFore = 0x00C0E0FF;  // labels that buy, install, join, connect

QColor Colour(quint32 bgr);
// "#rrggbb", for style sheets.
QString ColourName(quint32 bgr);

// Twips are laid out at 15 to the pixel.
inline constexpr double TwipsPerPixel = 15.0;
int Px(double twips);
QRect TwipRect(double left, double top, double width, double height);
QSize TwipSize(double width, double height);

// Arial at a point size as the designs give it; sized in pixels (96 per inch) so the
// twip layouts fit whatever the screen's DPI.
QFont Arial(double points, bool bold = false, bool underline = false);

// The pointing hand of every label that reacts to the mouse: 32 x 32, two colours,
// hot spot at the fingertip (7, 1).
const QCursor& HandCursor();
QIcon AppIcon();

// Game text (UTF-8, CR LF line breaks) as Qt text.
QString Text(const std::string& text);

// A yellow label straight on the window's black, sized to its text; its owner places it.
QLabel* YellowLabel(QWidget* parent, const char* name, const QString& text, double points,
                    bool bold = false, const QString& toolTip = {});
// Shows a new text in a label sized to its text, and sizes it again.
void SetFigureText(QLabel* label, const std::string& text);

// A label's fore colour, back colour (or a transparent back) and font in one go.
void Paint(QLabel* label, quint32 fore, quint32 back);
void PaintTransparent(QLabel* label, quint32 fore);

// A rectangle with a dotted green border that frames a panel or list; it takes no
// mouse input and stays below the controls it frames.
QFrame* DottedFrame(QWidget* parent, const QRect& geometry);

// The look of every window: a black background. Built once and shared by all windows.
const QPalette& WindowLook();

// A fixed-size window of the given client size with a black background, the game's
// icon, no minimise or maximise button, and a close button only where asked for.
enum class CloseButton { Shown, Hidden };
void SetUpWindow(QWidget* window, const QString& caption, QSize clientSize,
                 CloseButton closeButton);
void CentreOnScreen(QWidget* window);

}  // namespace ormbel::ui
