// nimbrel-k5 history: the recorded programming attempts, newest first.

#include "CommandLine.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "NetworkOptions.h"

#include "HistoryFields.h"
#include "JsonScalar.h"
#include "NetworkHistory.h"
#include "ProgramResult.h"
#include "ProgrammingHistory.h"
#include "ShownQText.h"
#include "ShownText.h"
#include "StationSync.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>
#include <limits>
#include <optional>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HistoryCommand)
};

// Attempts are read this many at a time, so that a long history is never held whole.
constexpr std::int64_t PageSize = 1000;

// Without the option the limit is the largest 64-bit value, so in practice the page loops end on a
// short page. 0 is accepted and prints no attempts. Text that is not a whole number, or is too
// large for 64 bits, clears isNumber and is refused together with negative numbers.
std::int64_t Limit(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option))
        return std::numeric_limits<std::int64_t>::max();
    bool isNumber = false;
    const qlonglong limit = parser.value(option).toLongLong(&isNumber);
    if (!isNumber || limit < 0)
        throw TUsageError(
            Texts::tr("invalid value for --limit: '%1' (expected a whole number from 0)")
                .arg(parser.value(option))
                .toStdString());
    return limit;
}

// Time, result (in the user's words), port, callsign or identifier and configuration string, separated by
// tabs; each shown with its controls escaped, so that a recorded field can neither act on the terminal nor add a field or
// a line.
std::string EntryLine(const THistoryEntry& entry)
{
    // Escaping is done field by field, before the tabs are put in; escaping the joined line would
    // turn the separators themselves into visible text.
    return LocalTimeText(entry.Started).toStdString() + "\t" + ShownText(ResultLabel(ShownResult(entry)).toStdString()) + "\t" +
           ShownText(entry.Attempt.Port) + "\t" + ShownText(ShownName(entry)) + "\t" +
           ShownText(entry.Attempt.Configuration);
}

// Called anew wherever the option is needed, both to add it to a parser and to ask for it, since
// the parser matches by name. It serves history and sonde alike.
QCommandLineOption NetworkOption()
{
    return QCommandLineOption(QStringLiteral("network"),
                              QCoreApplication::translate("HistoryCommand", "Print the station network's attempts, "
                                                                            "every station's, with the station first."));
}

// The station network's record in the same three forms, the station first: its own column in plain lines
// and CSV, the key "network_station" in --json. Answers the exit code.
int PrintNetworkAttempts(const char* command, const std::optional<std::string>& sonde, std::int64_t limit, bool json,
                         bool csv)
{
    // Declared outside the try block so that the array can be closed after the last page, once the
    // loop has ended without an exception.
    TJsonArrayStream array(std::cout);
    try {
        TConnectionPlan plan;
        // The empty text means that no connection was given on the command line, so the setting
        // decides. The plan is required by the call but not read here.
        const std::unique_ptr<TPgConnection> connection = ConnectToNetwork({}, plan);
        // A limit of 2500 asks for 1000, 1000 and 500 entries at offsets 0, 1000 and 2000. The
        // subtraction cannot overflow, because offset is at least 0 and below limit here.
        for (std::int64_t offset = 0; offset < limit; offset += PageSize) {
            const std::int64_t wanted = std::min(PageSize, limit - offset);
            const std::vector<TNetworkEntry> page = NetworkNewest(*connection, sonde, offset, wanted);
            // The header waits for the first page and is left out when that page is empty, so a
            // query without matches prints no CSV at all. The station's column name goes in front,
            // as the station does in each record below.
            if (csv && offset == 0 && !page.empty())
                std::cout << CsvTextField(NetworkStationKey) << "," << HistoryCsvHeader();
            for (const TNetworkEntry& entry : page) {
                // substr(1) drops the entry's opening brace so that the station becomes the first
                // member: an entry {A,B} comes out as {station,A,B}. This relies on
                // HistoryEntryJson starting with "{" directly followed by a member.
                if (json)
                    array.Append("{" + JsonStringText(NetworkStationKey) + ":" + JsonStringText(entry.Station) + "," +
                                 HistoryEntryJson(entry.Entry).substr(1));
                else if (csv)
                    std::cout << CsvTextField(entry.Station) << "," << CsvRecord(HistoryValues(entry.Entry));
                else
                    std::cout << ShownText(entry.Station) << "\t" << EntryLine(entry.Entry) << "\n";
            }
            // A page shorter than asked for is the last one. With 2300 attempts and no limit the
            // third page has 300 and ends the loop; with exactly 2000 it takes a third, empty page
            // to find the end.
            if (static_cast<std::int64_t>(page.size()) < wanted)
                break;
        }
    } catch (const ENetworkSetting& e) {
        // Both handlers return without reaching array.End(), so a JSON array interrupted midway
        // stays unclosed and does not parse as a complete list.
        std::cerr << "nimbrel-k5 " << command << ": " << e.what() << "\n";
        return ExitSyncNotConfigured;
    } catch (const EPgError& e) {
        std::cerr << "nimbrel-k5 " << command << ": " << SyncFailureText(e) << "\n";
        return NetworkExitCode(e);
    }
    if (json)
        array.End();
    return ExitSuccess;
}

}  // namespace

// Builds the object by hand in the order of HistoryKeys, with "channels" last. The array that
// history prints, the network's record and the sonde document all use this text, so a change here
// shows in all three.
std::string HistoryEntryJson(const THistoryEntry& entry)
{
    const THistoryValues values = HistoryValues(entry);
    // The first key takes the entry's Id as a bare number, which is why the loop starts at 1. The
    // other values are written as JSON strings, or as null where nothing was recorded.
    std::string object = "{" + JsonStringText(HistoryKeys[0]) + ":" + std::to_string(entry.Id);
    for (std::size_t i = 1; i < values.size(); ++i)
        object += "," + JsonStringText(HistoryKeys[i]) + ":" + (values[i] ? JsonStringText(*values[i]) : "null");
    object += "," + JsonStringText("channels") + ":[";
    for (std::size_t k = 0; k < entry.Attempt.Channels.size(); ++k) {
        std::string channel;
        // The first value brings the opening brace and later ones a comma, so a channel needs at
        // least one value to form an object. A value without text becomes null, one marked as a
        // number is written bare, and the rest are quoted.
        for (const TAttemptChannelValue& value : AttemptChannelValues(entry.Attempt.Channels[k]))
            channel += (channel.empty() ? "{" : ",") + JsonStringText(value.Key) + ":" +
                       (!value.Text ? "null" : value.Number ? *value.Text : JsonStringText(*value.Text));
        object += (k ? "," : "") + channel + "}";
    }
    return object + "]}";
}

int RunHistory(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr(
        "Prints the programming attempts recorded in the programming history, newest first, one per line: the "
        "local time, the result (\"unfinished\" for an attempt that never ended), the port, the callsign or "
        "identifier and the configuration string, separated by tabs. The history is the file named by "
        "NIMBREL_K5_HISTORY, else history.sqlite in the user's data folder."));
    const QCommandLineOption limitOption(
        QStringLiteral("limit"), Texts::tr("Print only the N newest attempts."),
        QStringLiteral("N"));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"),
        Texts::tr("Print CSV (RFC 4180) with a header row and every recorded field."));
    const QCommandLineOption sondeOption(
        QStringLiteral("sonde"),
        Texts::tr("Print only the attempts of the sonde with this label."),
        QStringLiteral("ID"));
    const QCommandLineOption networkOption = NetworkOption();
    parser.addOptions({limitOption, csvOption, sondeOption, networkOption, JsonOption()});
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;
    const bool json = parser.isSet(JsonOption());
    const bool csv = parser.isSet(csvOption);
    if (json && csv)
        throw TUsageError(JsonWithCsvRefusal());
    // Read before any history is opened, so a bad --limit is a usage error even where the history
    // cannot be read.
    const std::int64_t limit = Limit(parser, limitOption);
    // An absent --sonde gives nothing and selects all attempts; a given but empty one is still a
    // label to search for.
    const std::optional<std::string> sonde =
        parser.isSet(sondeOption) ? std::optional(parser.value(sondeOption).toStdString()) : std::nullopt;
    // Branches off before the reader is made, so the local history file is not opened for
    // --network.
    if (parser.isSet(networkOption))
        return PrintNetworkAttempts("history", sonde, limit, json, csv);

    // Lives outside the try block because the handler asks it whether part of the array is already
    // out.
    TJsonArrayStream array(std::cout);
    try {
        THistoryReader reader(HistoryPath());
        // Page by page from the newest, without counting the whole history first.
        for (std::int64_t offset = 0; offset < limit; offset += PageSize) {
            const std::int64_t wanted = std::min(PageSize, limit - offset);
            // Both queries must give the newest first and keep that order from page to page, or
            // the offsets would skip or repeat attempts.
            const std::vector<THistoryEntry> page =
                sonde ? reader.OfSonde(*sonde, offset, wanted) : reader.Newest(offset, wanted);
            if (csv && offset == 0 && !page.empty())
                std::cout << HistoryCsvHeader();
            for (const THistoryEntry& entry : page) {
                if (json)
                    array.Append(HistoryEntryJson(entry));
                else if (csv)
                    std::cout << CsvRecord(HistoryValues(entry));
                else
                    std::cout << EntryLine(entry) << "\n";
            }
            if (static_cast<std::int64_t>(page.size()) < wanted)
                break;
        }
    } catch (const EHistoryUnavailable& e) {
        std::cerr << "nimbrel-k5 history: " << e.what() << "\n";
        // Attempts already printed cannot be taken back: their array stays unclosed, so that no reader
        // takes the part for the whole history.
        if (json && !array.Begun())
            PrintOutcomeJson(UnreadableHistoryResult, QString::fromStdString(e.what()));
        return ExitNoInput;
    }
    // Reached when the pages ran out or the limit was met, so an empty history or --limit 0 still
    // gives a valid document, "[]".
    if (json)
        array.End();
    return ExitSuccess;
}

// Unlike history, this gathers all the sonde's attempts before printing. The JSON document names
// the last success ahead of the attempts, and an unknown label has to be reported without any
// other result before it.
int RunSonde(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr(
        "Prints every programming attempt of the sonde with the label ID recorded in the programming history, "
        "newest first, as history prints them, then its last successful setup: \"Last successful setup\", the "
        "local time and the setup string."));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"),
        Texts::tr("Print CSV (RFC 4180) with a header row and every recorded field."));
    parser.addOptions({csvOption, NetworkOption(), JsonOption()});
    parser.addPositionalArgument(QStringLiteral("ID"),
                                 Texts::tr("The label on the sonde."));
    if (!ParseCommandLine(parser, arguments, 1))
        return ExitSuccess;
    const bool json = parser.isSet(JsonOption());
    const bool csv = parser.isSet(csvOption);
    if (json && csv)
        throw TUsageError(JsonWithCsvRefusal());
    if (parser.positionalArguments().size() != 1)
        throw TUsageError(Texts::tr("give the sonde's label: sonde ID").toStdString());
    const std::string sonde = parser.positionalArguments().front().toStdString();
    // The network's attempts of the sonde, as history --network --sonde prints them.
    if (parser.isSet(NetworkOption()))
        return PrintNetworkAttempts("sonde", sonde, std::numeric_limits<std::int64_t>::max(), json, csv);

    std::vector<THistoryEntry> attempts;
    try {
        THistoryReader reader(HistoryPath());
        // No limit bounds this loop; the first page under PageSize ends it. A sonde with exactly
        // 1000 attempts costs a second, empty page.
        for (std::int64_t offset = 0;; offset += PageSize) {
            std::vector<THistoryEntry> page = reader.OfSonde(sonde, offset, PageSize);
            attempts.insert(attempts.end(), page.begin(), page.end());
            if (static_cast<std::int64_t>(page.size()) < PageSize)
                break;
        }
    } catch (const EHistoryUnavailable& e) {
        std::cerr << "nimbrel-k5 sonde: " << e.what() << "\n";
        // Nothing has been printed yet at this point, so the outcome can be given as a whole
        // document without first asking whether an array has begun.
        if (json)
            PrintOutcomeJson(UnreadableHistoryResult, QString::fromStdString(e.what()));
        return ExitNoInput;
    }
    if (attempts.empty()) {
        const QString message = Texts::tr("no attempt of sonde \"%1\" in the programming history")
                                    .arg(ShownQText(sonde));
        std::cerr << "nimbrel-k5 sonde: " << message.toStdString() << "\n";
        if (json)
            PrintOutcomeJson(UnknownSondeResult, message);
        return ExitUnknownAttempt;
    }
    // The attempts run from newest to oldest, so the first match is the latest success. The search
    // compares the recorded result with the name of prSuccess.
    const auto success = std::find_if(attempts.begin(), attempts.end(), [](const THistoryEntry& entry) {
        return entry.Result == ProgramResultName(prSuccess).toStdString();
    });
    if (json) {
        // The document gives the Id of the last success rather than a copy of it, or null if none
        // succeeded, for example "last_success":7 with attempt 7 among the attempts.
        std::string document = "{" + JsonStringText("sonde") + ":" + JsonStringText(sonde) + "," +
                               JsonStringText("last_success") + ":" +
                               (success != attempts.end() ? std::to_string(success->Id) : std::string("null")) + "," +
                               JsonStringText("attempts") + ":[";
        for (std::size_t i = 0; i < attempts.size(); ++i)
            document += (i > 0 ? "," : "") + HistoryEntryJson(attempts[i]);
        std::cout << document << "]}\n";
    } else if (csv) {
        // Needs no check for an empty list, which has already returned above.
        std::cout << HistoryCsvHeader();
        for (const THistoryEntry& entry : attempts)
            std::cout << CsvRecord(HistoryValues(entry));
    } else {
        for (const THistoryEntry& entry : attempts)
            std::cout << EntryLine(entry) << "\n";
        // Only the plain form ends with this line; CSV stays a header and records, so that each
        // row has the same columns.
        if (success != attempts.end())
            std::cout << Texts::tr("Last successful setup, %1: %2")
                             .arg(LocalTimeText(success->Started), ShownQText(success->Attempt.Setup))
                             .toStdString()
                      << "\n";
        else
            std::cout << Texts::tr("No attempt of this sonde succeeded.").toStdString()
                      << "\n";
    }
    return ExitSuccess;
}
