/*
 * Writes command results as JSON text on standard output, either as one whole value or as an array
 * streamed element by element. Maps and arrays are walked here because Qt's own JSON objects sort
 * their keys.
 */
#include "JsonOutput.h"

#include "JsonScalar.h"

#include <iostream>

#include <QCoreApplication>

QCommandLineOption JsonOption()
{
    return QCommandLineOption(
        QStringLiteral("json"),
        QCoreApplication::translate("JsonOutput", "Print the result as one JSON document on standard output."));
}

QByteArray JsonText(const QCborValue& value)
{
    // Recurses into members and elements, so nested maps keep their order too. Keys are expected
    // to be strings.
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
    return JsonScalarText(value.toJsonValue());
}

void PrintJson(const QCborValue& value)
{
    // Not flushed here: the program's end flushes standard output and reports a failure with the
    // system's reason, which a stream that failed earlier no longer knows.
    std::cout << JsonText(value).toStdString() << "\n";
}

void PrintOutcomeJson(const QString& result, const QString& message)
{
    PrintJson(QCborMap{{"result", result}, {"message", message}});
}

TJsonArrayStream::TJsonArrayStream(std::ostream& out) : Out(out) {}

void TJsonArrayStream::Append(std::string_view element)
{
    // The separator comes before the element, so elements a and b followed by End() give [a,b].
    Out << (Started ? "," : "[") << element;
    Started = true;
}

void TJsonArrayStream::End()
{
    Out << (Started ? "]\n" : "[]\n");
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
