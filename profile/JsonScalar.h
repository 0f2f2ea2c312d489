#pragma once
// One JSON scalar as text. Qt writes JSON only as whole documents, so the scalar is written as the one
// element of an array and the brackets are dropped: every escape and number format stays Qt's.

#include <QByteArray>
#include <QJsonValue>

// `value` (a string, number, boolean or null) as compact JSON text: "\"K5\"", "12", "null".
QByteArray JsonScalarText(const QJsonValue& value);
