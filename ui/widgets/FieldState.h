#pragma once
// The state a field shows, in one step: refused or normal, enabled or not, each with its hint. The
// colour, the error icon, the tool tip, the status tip and the screen reader's description come
// from the one state, so they never disagree.
//
//   ShowFieldState(TxDelayEdit, {.Refused = true}, CoreHint(error->Hint));   // red, icon, the error's hint
//   ShowFieldState(MorseTimeEdit, {.Enabled = false}, ShownHint(MorseTimeEdit));  // grey, hint kept

#include "Hints.h"

#include <optional>

class QWidget;

struct TFieldState {
    // Refused: the error red with the error icon (ShowRefusedSign). A disabled field is never shown
    // refused: the operator cannot mend it there.
    bool Refused = false;
    // Enabled or not; unset, the field stays as it is.
    std::optional<bool> Enabled;
};

// Enables `field` or not (as `state` says) and paints it: refused red with its icon; otherwise an edit field's own
// white while enabled and the button face while disabled, a panel the button face. `hint` becomes the
// tool tip, status tip and accessible description of `hinted` (the field itself unless another
// control carries its hint, as a channel's tick does for the panel behind it).
void ShowFieldState(QWidget* field, TFieldState state, const TShownHint& hint, QWidget* hinted = nullptr);
