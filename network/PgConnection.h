#pragma once
// A small wrapper over libpq: a connection and a statement's result own their handles, every value
// travels as a parameter of its statement and never as SQL text, and every failure becomes an EPgError
// that says what kind of failure it was. No Qt here.

#include "Exception.h"

#include <optional>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

// What went wrong, as the station's operator has to act on it.
enum class EPgFailure {
    NoServer,  // no server answered at the address, or the connection broke off
    Login,     // the server refused the role or its password
    Tls,       // TLS could not be set up or the server's certificate was not the one expected
    Refused,   // the database refused a statement: a row not the station's own, a right it lacks
    Other,     // anything else libpq or the server said
};

// Message: libpq's or the server's own text, on one line.
class EPgError : public Exception {
public:
    EPgError(EPgFailure kind, const std::string& message) : Exception(message), FailureKind(kind) {}
    EPgFailure Kind() const { return FailureKind; }

private:
    EPgFailure FailureKind;
};

// The kind of a failed connection, from libpq's message.
EPgFailure ConnectionFailureKind(const std::string& message);

// The rows a statement answered; columns and rows are numbered from 0.
class TPgResult {
public:
    explicit TPgResult(pg_result* result) : Result(result) {}
    ~TPgResult();
    TPgResult(TPgResult&& other) noexcept : Result(other.Result) { other.Result = nullptr; }
    TPgResult(const TPgResult&) = delete;
    TPgResult& operator=(const TPgResult&) = delete;
    TPgResult& operator=(TPgResult&&) = delete;

    int Rows() const;
    // The column's text, or nothing for NULL.
    std::optional<std::string> Value(int row, int column) const;
    std::string Text(int row, int column) const { return Value(row, column).value_or(std::string()); }
    // How many rows an INSERT or UPDATE changed.
    long Changed() const;

private:
    pg_result* Result;
};

using TPgParameters = std::vector<std::optional<std::string>>;

class TPgConnection {
public:
    // Connects with the libpq connection string `connection`. Raises EPgError.
    explicit TPgConnection(const std::string& connection);
    ~TPgConnection();
    TPgConnection(const TPgConnection&) = delete;
    TPgConnection& operator=(const TPgConnection&) = delete;

    // Runs one statement with `parameters` as $1, $2, ... (text; nothing is NULL). Raises EPgError.
    TPgResult Execute(const std::string& sql, const TPgParameters& parameters = {});
    // Runs `sql`, which may hold several statements without parameters (the schema). Raises EPgError.
    void ExecuteScript(const std::string& sql);

    // The server as people are told of it: host (or socket folder), port and database.
    std::string ServerName() const;
    std::string Role() const;

private:
    [[noreturn]] void Fail(pg_result* result) const;

    pg_conn* Connection = nullptr;
};

// `name` as an SQL identifier in double quotes, for the printed schema.
std::string QuotedIdentifier(const std::string& name);
