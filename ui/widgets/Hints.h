#pragma once
// Hints: a control's hint has a short part, its tool tip, and a long part, its status tip; the windows
// give the two parts (TShownHint, or two texts). A single text is split at its first "|" (without one
// it serves as both). The application hint handler puts every status tip into the StatusBar1 of the
// active window.
//
//   SetHint(TxDelayEdit, CoreHint(NormalHint(TSettingsField::Delay)));
//   SetHint(TxDelayEdit, "Milliseconds between ...|Enter the number of ...");
//   Hint(TxDelayEdit)  == "Milliseconds between ...|Enter the number of ..."
//   InstallApplicationHint();   // once, by the main window's creation step

#include "Translatable.h"

#include <QString>

#include <string>

class QStatusBar;
class QWidget;

// A hint as the user reads it: the tool tip's short text and the status bar's long one.
struct TShownHint {
    QString Short;
    QString Long;
};

// Tool tip := short part, status tip and accessible description := long part; the whole text stays
// readable through Hint().
void SetHint(QWidget* control, const QString& hint);
// The same from the two parts, each a text of its own for the translator.
void SetHint(QWidget* control, const QString& shortPart, const QString& longPart);
void SetHint(QWidget* control, const TShownHint& hint);
// A hint of core's tables as the user reads it, each part translated.
TShownHint CoreHint(const THint& hint);
// The hint last given to SetHint, empty when none: its two parts, and in SetHint's "short|long" form.
TShownHint ShownHint(const QWidget* control);
QString Hint(const QWidget* control);

QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

// The child of `window` named "StatusBar1", letter case ignored (a QStatusBar or a QLabel), or
// nullptr. A QMainWindow's own status bar counts when it carries that name; a dialog owned by
// `window` is a window of its own and is not searched.
QWidget* FindStatusBar(QWidget* window);

// Makes `bar` its window's StatusBar1, without a size grip. A screen reader knows it by the name
// "Status" and reads its message as its description, which follows every message.
void MakeHintBar(QStatusBar* bar);

// Writes `text` into the StatusBar1 of `window`; false when there is no window or no such child.
bool ShowInStatusBar(QWidget* window, const QString& text);

// ApplicationHint: installs one handler on the application that takes every status tip (a control
// with a long hint entered, left, or a menu item hovered) and shows it with ShowInStatusBar in the
// active window, QDialog or QMainWindow alike, when the control is in that window (or in a menu). If no
// window is active, or the active window has no StatusBar1, nothing is shown. The bar is cleared when
// the control is left or its window hides, and follows SetHint while the control's hint shows.
// Calling it again does nothing; a QApplication must exist.
void InstallApplicationHint();
