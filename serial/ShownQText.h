#pragma once
// ShownText for the texts of the Qt layers: the messages that name a port or a device, the window's
// labels and boxes. Here, below the layers that show text, because serial is the lowest of them with Qt.

#include "ShownText.h"

#include <QString>

// ShownText(text) as a QString: ShownQText("COM1\r") == "COM1\\x0d".
inline QString ShownQText(const QString& text)
{
    return QString::fromStdString(ShownText(text.toStdString()));
}
