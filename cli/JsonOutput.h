#pragma once
// --json: a command's result as one JSON document on standard output, for scripts. Objects keep
// their keys in the order they were inserted (a QCborMap), so documents read like their description.

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCommandLineOption>
#include <QStringList>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// --json, its help in the user's language: made when a command builds its parser, after the program
// installed its translations.
QCommandLineOption JsonOption();

// `value` as compact JSON text: maps become objects in insertion order, arrays arrays, and every
// scalar is written by Qt's JSON classes.
QByteArray JsonText(const QCborValue& value);

// Prints `value` as JSON and a line break on standard output.
void PrintJson(const QCborValue& value);

// Prints the document of an outcome that has no result of its own to give, a failure or an interruption:
// {"result": RESULT, "message": MESSAGE}, MESSAGE being what standard error says of it.
void PrintOutcomeJson(const QString& result, const QString& message);

// A JSON array printed element by element as it is made, for lists too long to hold whole; the same
// text PrintJson prints for the whole array. "[" comes with the first element (or at the end), so a
// list that fails before its first element prints nothing.
class TJsonArrayStream {
public:
    explicit TJsonArrayStream(std::ostream& out);
    // `element`, the JSON text of one value.
    void Append(std::string_view element);
    // "]" and the line break; "[]" for an empty list.
    void End();
    // Whether "[" has been printed.
    bool Begun() const { return Started; }

private:
    std::ostream& Out;
    bool Started = false;
};

QCborArray JsonStrings(const std::vector<std::string>& texts);
QCborArray JsonStrings(const QStringList& texts);
