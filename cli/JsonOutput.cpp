#include "JsonOutput.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>

const QCommandLineOption JsonOption("json", "Print the result as one JSON document on standard output.");

QByteArray JsonText(const QCborValue& value)
{
    if (value.isMap()) {
        QByteArrayList members;
        for (const auto& [key, member] : value.toMap())
            members << JsonText(key.toString()) + ":" + JsonText(member);
        return "{" + members.join(',') + "}";
    }
    if (value.isArray()) {
        QByteArrayList elements;
        for (const QCborValue& element : value.toArray())
            elements << JsonText(element);
        return "[" + elements.join(',') + "]";
    }
    // A scalar as the one element of an array, without the brackets.
    const QByteArray array = QJsonDocument(QJsonArray{value.toJsonValue()}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

void PrintJson(const QCborValue& value)
{
    // Not flushed here: the program's end flushes standard output and reports a failure with the
    // system's reason, which a stream that failed earlier no longer knows.
    std::cout << JsonText(value).toStdString() << "\n";
}

QCborArray JsonStrings(const std::vector<std::string>& texts)
{
    QCborArray array;
    for (const std::string& text : texts)
        array.append(QString::fromStdString(text));
    return array;
}

QCborArray JsonStrings(const QStringList& texts)
{
    return QCborArray::fromStringList(texts);
}
