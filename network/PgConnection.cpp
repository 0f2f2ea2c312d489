/*
 * Wraps a libpq connection and its results so that handles are freed on each path and failures
 * surface as EPgError. The constructor connects and sorts a failure by the words of its message,
 * as no SQLSTATE is read there; later statements go through Fail, which sorts by SQLSTATE and the
 * connection's status. A successful Execute hands its result to a TPgResult, while a failed one is
 * freed by Fail before it throws.
 */
#include "PgConnection.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace {

// libpq's and the server's messages end with a line break and may run over several lines.
std::string OneLine(const char* message)
{
    // The end is trimmed first, or the last line break would turn into a trailing space:
    // "failed\n\tIs it running?\n" becomes "failed  Is it running?", with two spaces for the break
    // and the tab.
    std::string text = message ? message : "";
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

bool Mentions(const std::string& lower, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* word) { return lower.find(word) != std::string::npos; });
}

}  // namespace

EPgFailure ConnectionFailureKind(const std::string& message)
{
    std::string lower = message;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The first matching group wins, so a message that mentions both a certificate and a password
    // counts as Tls. "FATAL: password authentication failed" has no word of the first group and
    // ends as Login.
    if (Mentions(lower, {"ssl", "certificate", "tls"}))
        return EPgFailure::Tls;
    if (Mentions(lower, {"password", "authentication failed", "pg_hba.conf", "does not exist", "not permitted to log in"}))
        return EPgFailure::Login;
    if (Mentions(lower, {"connection refused", "no such file or directory", "is the server running",
                         "could not translate host name", "timeout expired", "network is unreachable", "no route to host",
                         "server closed the connection", "the database system is"}))
        return EPgFailure::NoServer;
    return EPgFailure::Other;
}

TPgResult::~TPgResult()
{
    PQclear(Result);
}

int TPgResult::Rows() const
{
    return PQntuples(Result);
}

std::optional<std::string> TPgResult::Value(int row, int column) const
{
    // PQgetvalue gives an empty string for NULL as well, so only this test keeps the two apart.
    if (PQgetisnull(Result, row, column))
        return std::nullopt;
    return std::string(PQgetvalue(Result, row, column), static_cast<std::size_t>(PQgetlength(Result, row, column)));
}

long TPgResult::Changed() const
{
    // PQcmdTuples answers with text, which is empty for commands that count no rows; strtol turns
    // that into 0.
    return std::strtol(PQcmdTuples(Result), nullptr, 10);
}

TPgConnection::TPgConnection(const std::string& connection)
{
    Connection = PQconnectdb(connection.c_str());
    if (PQstatus(Connection) != CONNECTION_OK) {
        // The message is copied before PQfinish frees the connection that holds it. A failed
        // connection still has to be finished, and the destructor does not run when a constructor
        // throws.
        const std::string message = OneLine(PQerrorMessage(Connection));
        PQfinish(Connection);
        Connection = nullptr;
        throw EPgError(ConnectionFailureKind(message), message);
    }
}

TPgConnection::~TPgConnection()
{
    PQfinish(Connection);
}

void TPgConnection::Fail(pg_result* result) const
{
    // Takes over the result: text and code are copied out before PQclear frees them. A null
    // result, as when libpq could not send the statement, leaves the code empty and takes the
    // connection's message.
    const std::string message = OneLine(result ? PQresultErrorMessage(result) : PQerrorMessage(Connection));
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string code = state ? state : "";
    PQclear(result);
    // Class 42501 is a right the role lacks, row-level security's refusal among them; class 08 and a
    // connection that broke off mean the server is gone.
    if (PQstatus(Connection) == CONNECTION_BAD || code.rfind("08", 0) == 0 || code.rfind("57P", 0) == 0)
        throw EPgError(EPgFailure::NoServer, message);
    // Class 23 is a broken constraint, and P0001 is a plain RAISE EXCEPTION in PL/pgSQL, such as
    // the one in the schema's complete_once trigger.
    if (code == "42501" || code.rfind("23", 0) == 0 || code == "P0001")
        throw EPgError(EPgFailure::Refused, message);
    throw EPgError(EPgFailure::Other, message);
}

TPgResult TPgConnection::Execute(const std::string& sql, const TPgParameters& parameters)
{
    std::vector<const char*> values;
    values.reserve(parameters.size());
    // The pointers lead into the caller's strings, which outlive the call; a null pointer is sent
    // as NULL.
    for (const std::optional<std::string>& parameter : parameters)
        values.push_back(parameter ? parameter->c_str() : nullptr);
    PGresult* result = PQexecParams(Connection, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                    nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        Fail(result);
    return TPgResult(result);
}

void TPgConnection::ExecuteScript(const std::string& sql)
{
    // PQexec stops at the first statement that fails and returns only the last result, so this one
    // check covers the whole script.
    PGresult* result = PQexec(Connection, sql.c_str());
    if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
        Fail(result);
    PQclear(result);
}

std::string TPgConnection::ServerName() const
{
    return std::string(PQhost(Connection)) + ":" + PQport(Connection) + "/" + PQdb(Connection);
}

std::string TPgConnection::Role() const
{
    return PQuser(Connection);
}

std::string QuotedIdentifier(const std::string& name)
{
    // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    std::string quoted = "\"";
    for (const char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}
