#pragma once
// What the main window and its information dialogs share of their look.

#include <QFont>
#include <QSize>
#include <QString>

#include <initializer_list>

class QLabel;
class QWidget;

// A fixed dialog with a title and no title-bar buttons: the windows of an attempt and of the port
// search, which only their work ends.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// The windows are designed in pixels of a 96-dpi screen whose default font is 8 points (11 pixels).
// On this machine that default is the user's application font: at the size the platform gives when
// the user chose none, the design's pixels stay pixels; a larger font or a finer screen grows them.

// Tahoma, preferred (the nearest face the system has where Tahoma is missing), in the size a design
// font of `pixels` pixels has beside the user's application font, in points.
QFont TahomaFont(int pixels, bool bold = false);

// How much the design's pixels grow on this machine: the design's default font in the user's size on
// the primary screen, against 11 pixels; never below 1.
qreal FontGrowth();

// Grows `window`, built at the design's pixel positions and sizes, by FontGrowth(): its own size, the
// positions and sizes of the children it places itself, fixed and minimum sizes, and its layouts'
// margins and spacing. A label sized to its text keeps that size, now in the larger font.
void GrowWithFont(QWidget* window);

// Whether `widget`'s parent places it through a layout (not at a design position).
bool LaidOut(const QWidget* widget);

// A label with `text` in Tahoma `pixels`, named `name`, at x,y sized to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int pixels, int x, int y);

// Button-face background and Tahoma 11, the face of every information dialog.
void SetDialogFace(QWidget* dialog);

// A dialog built at fixed positions gets its design size, `design`, and grows wider only where a
// child reaches closer than `margin` to its right edge (a text in this machine's font wider than the
// design's); the `centred` children then move by half the growth and stay centred.
void FitFixedDialog(QWidget* dialog, QSize design, int margin, std::initializer_list<QWidget*> centred);
