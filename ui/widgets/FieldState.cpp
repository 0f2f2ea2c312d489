/*
 * Derives the field's colour, error sign and hint from one resulting state.
 */
#include "FieldState.h"

#include "Colours.h"

#include <QWidget>

void ShowFieldState(QWidget* field, TFieldState state, const TShownHint& hint, QWidget* hinted)
{
    if (state.Enabled)
        field->setEnabled(*state.Enabled);
    // Read back after the change: it is also false while a parent is disabled, and then refused
    // stays off.
    const bool enabled = field->isEnabled();
    const bool refused = state.Refused && enabled;
    SetBackground(field, refused                            ? Colours::Red()
                         : enabled && PaintsWithBase(field) ? Colours::Window()
                                                            : Colours::ButtonFace());
    ShowRefusedSign(field, refused);
    SetHint(hinted ? hinted : field, hint);
}
