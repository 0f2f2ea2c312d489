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

// Tahoma at `pixels` pixels (the nearest face the system has where Tahoma is missing).
QFont TahomaFont(int pixels, bool bold = false);

// A label with `text` in Tahoma `pixels`, named `name`, at x,y sized to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int pixels, int x, int y);

// Button-face background and Tahoma 11, the face of every information dialog.
void SetDialogFace(QWidget* dialog);

// A dialog built at fixed positions gets its design size, `design`, and grows wider only where a
// child reaches closer than `margin` to its right edge (a text in this machine's font wider than the
// design's); the `centred` children then move by half the growth and stay centred.
void FitFixedDialog(QWidget* dialog, QSize design, int margin, std::initializer_list<QWidget*> centred);
