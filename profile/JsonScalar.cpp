/*
 * Turns single values into JSON text, copying valid UTF-8 byte by byte and leaving malformed input
 * to Qt's own conversion.
 */
#include "JsonScalar.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

QByteArray JsonScalarText(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Compact output has no padding, so one character goes from each end: "[12]" has size 4, and
    // mid(1, 2) gives "12".
    return array.mid(1, array.size() - 2);
}

std::string JsonStringText(std::string_view text)
{
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    // fromUtf8 puts U+FFFD for malformed bytes, so the result is valid UTF-8 even here.
    if (!bytes.isValidUtf8())
        return JsonScalarText(QString::fromUtf8(bytes)).toStdString();
    std::string json = "\"";
    json.reserve(text.size() + 2);
    for (const char c : text) {
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\b': json += "\\b"; break;
        case '\f': json += "\\f"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            // Where char is signed, UTF-8 bytes from 0x80 up are negative: without the cast they
            // would be escaped as controls.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[7];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                json += escape;
            } else {
                json += c;
            }
        }
    }
    return json + '"';
}
