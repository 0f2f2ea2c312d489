#pragma once
// Room for texts longer than the design's, as another language writes them: the windows are built
// at the design's positions, and a text that needs more room than its control has there gets it,
// while what stands beside it, below it and around it makes way.

#include <QSize>

class QWidget;

// The room the text of `control` needs: a label's size hint (a word-wrapped label: the height its
// text wraps to at its width), a button's text with what the style draws beside it (the indicator of
// a radio button or check box; a push button's icon, frame and margins), a group box's title. Empty
// for a control without a text.
QSize TextRoom(const QWidget* control);

// Gives every text of `window`, built and grown with the user's font, the room it needs. A control
// placed at a design position grows to its text; siblings it now covers move right (the whole row
// beyond them) or down (the whole column); each parent placing its children grows as far as they now
// reach, keeping its left margin on the right too, and stretches the children that reached its right
// margin and keeps centred ones centred; fixed sizes and layouts' fixed or limited sizes up to the
// window follow. Nothing moves where every text fits. Called again wherever a window's texts change.
void MakeRoomForTexts(QWidget* window);
