#pragma once
// ShownText for the texts of the Qt layers: the messages that name a port or a device, the window's
// labels and boxes. Here, below the layers that show text, because serial is the lowest of them with Qt.

#include "ShownText.h"

#include <QString>

// ShownText(text) as a QString: a port named "COM1" and CR is shown "COM1\x0d". From the bytes, so
// that what is not UTF-8 is shown byte by byte.
inline QString ShownQText(const std::string& text)
{
    return QString::fromStdString(ShownText(text));
}

inline QString ShownQText(const QString& text)
{
    return ShownQText(text.toStdString());
}
