/*
 * Turns history entries into what is exported and shown: CSV records on one side, labels and trace
 * text on the other. Values and header keys both come from the key columns in table order, so
 * position i means the same column in each. Text passes through Neutralised first and CsvField
 * second on its way into a record. AttemptTraceText puts a heading and the channel lines above the
 * trace's own lines.
 */
#include "HistoryFields.h"

#include "ShownQText.h"
#include "ShownText.h"

#include <QCoreApplication>
#include <QDateTime>

#include <string_view>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(History)
};

} // namespace

THistoryValues HistoryValues(const THistoryEntry& entry)
{
    THistoryValues values;
    const auto columns = HistoryKeyColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        values[i] = columns[i]->Value(entry);
    return values;
}

namespace {

// Whether the value under HistoryKeys[index] is a text: every key but the id and the two times.
bool IsTextKey(std::size_t index)
{
    const EHistoryColumnRole role = HistoryKeyColumns()[index]->Role;
    return role != EHistoryColumnRole::Id && role != EHistoryColumnRole::StartTime && role != EHistoryColumnRole::EndTime;
}

// The text with a leading "'" when a spreadsheet would read it as a formula.
std::string Neutralised(const std::string& text)
{
    // Only the first character counts: "=1+2" becomes "'=1+2", while "a=1" stays as it is.
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos ? "'" + text
                                                                                                      : text;
}

}  // namespace

namespace {

// One field as it stands, enclosed in double quotes where it must be.
std::string CsvField(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    // A quote inside the field is doubled, so a"b comes out as "a""b".
    for (const char c : field)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

}  // namespace

std::string CsvRecord(const THistoryValues& values)
{
    std::string record;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            record += ',';
        const std::string value = values[i].value_or(std::string());
        record += CsvField(IsTextKey(i) ? Neutralised(value) : value);
    }
    return record + "\r\n";
}

std::string CsvTextField(const std::string& text)
{
    return CsvField(Neutralised(text));
}

std::string HistoryCsvHeader()
{
    THistoryValues keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = HistoryKeys[i];
    return CsvRecord(keys);
}

std::string ShownResult(const THistoryEntry& entry)
{
    // The end time decides, not the result: a result on an entry without an end is ignored, and an
    // ended entry without a result gives an empty text.
    return entry.Ended ? entry.Result.value_or(std::string()) : std::string(UnfinishedResult);
}

QString ResultLabel(const std::string& result)
{
    if (result == UnfinishedResult)
        return Texts::tr(UnfinishedResult);
    for (const TProgramResult known : {prSuccess, prOpenFailed, prWriteFailed, prNoResponse, prInvalidResponse, prNone})
        if (ProgramResultName(known).toStdString() == result)
            return ProgramResultLabel(known);
    return ShownQText(result);
}

std::string ShownName(const THistoryEntry& entry)
{
    // A callsign that is present but empty still wins over the identifier.
    return entry.Attempt.Callsign.value_or(entry.Attempt.Identifier.value_or(std::string()));
}

QString LocalTimeText(const std::string& utc)
{
    // Qt knows the text as UTC only by its suffix: 2026-12-01T10:00:00.000Z shows as 2026-12-01
    // 11:00:00 in a zone one hour ahead. A text that doesn't parse gives an empty string.
    return QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TTraceText AttemptTraceText(const THistoryTrace& traced)
{
    const THistoryEntry& entry = traced.Entry;
    const std::string heading = Texts::tr("Attempt %1, %2, port %3: %4")
                                    .arg(QString::number(entry.Id), LocalTimeText(entry.Started),
                                         ShownQText(entry.Attempt.Port), ResultLabel(ShownResult(entry)))
                                    .toStdString();
    std::vector<std::string> above{heading};
    for (const TAttemptChannel& channel : entry.Attempt.Channels)
        above.push_back(AttemptChannelLine(channel));
    if (!traced.Trace) {
        above.push_back(
            Texts::tr(traced.Damaged ? DamagedTraceText : NoTraceText).toStdString());
        return {above, std::nullopt};
    }
    TTraceText text = TraceText(*traced.Trace);
    text.Lines.insert(text.Lines.begin(), above.begin(), above.end());
    // The mark is a line position, so it moves down by the lines put above: with a heading and two
    // channels, 4 becomes 7.
    if (text.Marked)
        *text.Marked += above.size();
    return text;
}
