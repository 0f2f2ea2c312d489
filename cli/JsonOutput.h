#pragma once
// --json: a command's result as one JSON document on standard output, for scripts. Objects keep
// their keys in the order they were inserted (a QCborMap), so documents read like their description.

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCommandLineOption>
#include <QStringList>

#include <string>
#include <vector>

extern const QCommandLineOption JsonOption;

// `value` as compact JSON text: maps become objects in insertion order, arrays arrays, and every
// scalar is written by Qt's JSON classes.
QByteArray JsonText(const QCborValue& value);

// Prints `value` as JSON and a line break on standard output.
void PrintJson(const QCborValue& value);

QCborArray JsonStrings(const std::vector<std::string>& texts);
QCborArray JsonStrings(const QStringList& texts);
