#pragma once

#include <QDialogButtonBox>

class QPushButton;

// One of Qt's standard buttons ("Close", "Cancel", ...) on its own, for a window that lays out its buttons
// itself: its text and icon as the platform gives them, in the user's language from Qt's own catalogue.
QPushButton* StandardButton(QDialogButtonBox::StandardButton which, QWidget* parent = nullptr);
