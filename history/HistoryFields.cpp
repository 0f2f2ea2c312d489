#include "HistoryFields.h"

#include <QDateTime>

THistoryValues HistoryValues(const THistoryEntry& entry)
{
    const THistoryAttempt& a = entry.Attempt;
    return {std::to_string(entry.Id), entry.Started, entry.Ended, a.Program, a.Version, a.Port, a.Device,
            entry.Result, entry.Message, a.Mode, a.Callsign, a.Identifier, a.Setup, a.Configuration, a.Profile};
}

std::string CsvRecord(const THistoryValues& values)
{
    std::string record;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            record += ',';
        const std::string& field = values[i] ? *values[i] : std::string();
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            record += field;
            continue;
        }
        record += '"';
        for (const char c : field)
            record += c == '"' ? std::string("\"\"") : std::string(1, c);
        record += '"';
    }
    return record + "\r\n";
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
    return entry.Ended ? entry.Result.value_or(std::string()) : std::string("unfinished");
}

std::string ShownName(const THistoryEntry& entry)
{
    return entry.Attempt.Callsign.value_or(entry.Attempt.Identifier.value_or(std::string()));
}

QString LocalTimeText(const std::string& utc)
{
    return QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
