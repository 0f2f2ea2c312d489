#pragma once
// A group of radio buttons is one Tab stop, as the platform's dialogs have it: Tab enters the group
// at its checked button, the arrow keys move (and check) within it, and Tab leaves it. So Space
// after a Tab never changes a choice the user did not move to.
//
//   KeepTabStopOnChecked({CommaRBtn, TabRBtn});

#include <QList>

class QAbstractButton;

// From now on, whenever the focus is outside `group`, only its checked button takes the focus by
// Tab (the others still take it by a click or an arrow key), whether the user or the program
// checked it. Buttons in no button group yet are put in one, exclusive, of their own.
void KeepTabStopOnChecked(const QList<QAbstractButton*>& group);
