#pragma once
// What the two port dialogs share of their look.

#include <QFont>

// A fixed dialog with a title and no title-bar buttons.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// Tahoma at `pixels` pixels (the system's nearest face where Tahoma is missing).
inline QFont DialogFont(int pixels)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}
