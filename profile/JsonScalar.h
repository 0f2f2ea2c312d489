#pragma once
// One JSON scalar as text. Qt writes JSON only as whole documents, so the scalar is written as the one
// element of an array and the brackets are dropped: every escape and number format stays Qt's.

#include <QByteArray>
#include <QJsonValue>

#include <string>
#include <string_view>

// `value` (a string, number, boolean or null) as compact JSON text: "\"K5\"", "12", "null".
QByteArray JsonScalarText(const QJsonValue& value);

// `text` (UTF-8) as a JSON string, the same text JsonScalarText writes for it: written here, without a
// document, when `text` is valid UTF-8 (what a long --json list needs fast), by JsonScalarText otherwise.
// Qt escapes '"', '\\' and the controls below U+0020 ("\\n", "\\u001b") and keeps every other
// character as UTF-8.
std::string JsonStringText(std::string_view text);
