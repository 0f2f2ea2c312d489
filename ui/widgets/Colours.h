#pragma once
// The colours of the window and its dialogs, taken from the application palette:
// window colour = Base (background of edit fields), button-face = Button (background of dialogs,
// disabled fields, channels not in use), red = #FF0000 (a field in error), grey text = the disabled
// Text colour.

#include <QColor>

class QAction;
class QWidget;

namespace Colours {

QColor Window();
QColor ButtonFace();
inline QColor Red() { return QColor(255, 0, 0); }
QColor WindowText();
QColor GreyText();

} // namespace Colours

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (alike) to 21 (black and white).
double Contrast(const QColor& a, const QColor& b);
// The least contrast of text against its background (WCAG 2, level AA, normal text).
inline constexpr double ReadableContrast = 4.5;

// Paints `control`'s background in `colour`, enabled or not: an edit field, combo box or list
// (Base role) as well as a panel or label (Window role, filled). Its text keeps the colour it takes
// from its parent where that reads on `colour`, else is black or white, whichever reads better (black
// on the error red). A refused field's red and its second sign come together from ShowFieldState
// (FieldState.h).
void SetBackground(QWidget* control, const QColor& colour);
// Whether `control` paints its face with the Base role (edit fields, combo boxes, lists: their own
// white) rather than the Window role (panels, labels).
bool PaintsWithBase(const QWidget* control);

// A refused text field's sign beside its colour, for an operator who cannot tell red: an error icon at
// the field's end (the text field of an editable combo box), which a screen reader reads as "Invalid
// entry". `refused` false takes it away. Controls without a text field get none.
void ShowRefusedSign(QWidget* control, bool refused);
// The icon ShowRefusedSign put on `control`, or nullptr.
QAction* RefusedSign(const QWidget* control);
// The colour SetBackground gave, read back from the role the control paints with.
QColor Background(const QWidget* control);

// The colour of a panel's text, taken over by its labels and fields while they are enabled; disabled
// they show the grey text colour.
void SetTextColour(QWidget* panel, const QColor& colour);
QColor TextColour(const QWidget* control);
