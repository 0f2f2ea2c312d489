/*
 * Takes the used channels of a setup as plain records, stores them in the history's `channels`
 * table and reads them back, then turns a record into key and value pairs or a line of text.
 * EquationColumns and CalibrationRecordFields together fix the column order, and the CREATE TABLE,
 * INSERT and SELECT texts are all built from it. Binding and reading go by position, so both
 * follow that same order. The table must exist before rows are written or read.
 */
#include "AttemptChannels.h"

#include "CalibrationRules.h"
#include "Language.h"
#include "ShownQText.h"
#include "Sqlite.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(History)
};

// The table's columns in order: the attempt, the channel and its equation, then the record's fields
// under their keys. Names are written quoted: "by" and "offset" are words of SQL.
struct TColumn {
    const char* Name;
    const char* Type;
};
// The order counts: WriteAttemptChannels binds these by the fixed numbers 1 to 6, the reader takes
// them as 1 to 5 and AttemptChannelValues picks names by index, so a column moved or added here
// must be followed in all three.
constexpr TColumn EquationColumns[] = {
    {"attempt", "INTEGER NOT NULL REFERENCES attempts (id)"},
    {"channel", "INTEGER NOT NULL"},
    {"calculation", "TEXT NOT NULL"},
    {"multiplier", "INTEGER NOT NULL"},
    {"offset", "INTEGER NOT NULL"},
    {"divisor", "INTEGER NOT NULL"},
};
constexpr const char* RecordColumnType = "TEXT";
constexpr std::size_t ColumnCount = std::size(EquationColumns) + CalibrationRecordFields.size();

std::vector<TColumn> Columns()
{
    std::vector<TColumn> columns(std::begin(EquationColumns), std::end(EquationColumns));
    for (const TCalibrationRecordField& field : CalibrationRecordFields)
        columns.push_back({field.Key, RecordColumnType});
    return columns;
}

std::string Quoted(const char* name)
{
    return std::string("\"") + name + "\"";
}

// The columns' names quoted and separated by commas.
std::string ColumnList()
{
    std::string list;
    for (const TColumn& column : Columns())
        list += (list.empty() ? "" : ", ") + Quoted(column.Name);
    return list;
}

// A type missing from CalculationNames gives an empty word, which the NOT NULL column still
// accepts.
const char* CalculationWord(int32_t calcType)
{
    for (const TCalculationName& calculation : CalculationNames)
        if (calculation.CalcType == calcType)
            return calculation.Name;
    return "";
}

}  // namespace

std::vector<TAttemptChannel> AttemptChannels(TChannelConfigs channels)
{
    std::vector<TAttemptChannel> used;
    for (std::size_t k = 0; k < channels.size(); ++k) {
        const TBaseChannelConfig& config = *channels[k];
        if (!config.Used)
            continue;
        // The number comes from the position among all channels, not among the used ones: with
        // only indexes 0 and 2 in use, the result holds channels 1 and 3.
        used.push_back({static_cast<int>(k + 1), CalculationWord(config.CalcType), config.GetMultiplier(),
                        config.GetOffset(), config.GetDivisor(), config.RecordInForce()});
    }
    return used;
}

void CreateAttemptChannelsTable(TSqliteDatabase& database)
{
    std::string sql = "CREATE TABLE channels (";
    for (const TColumn& column : Columns())
        sql += Quoted(column.Name) + " " + column.Type + ", ";
    // Each column above ends in a comma, so the key clause has to close the list. The key admits
    // one row per channel of an attempt; a second is refused.
    database.Execute((sql + "PRIMARY KEY (\"attempt\", \"channel\"))").c_str());
}

void WriteAttemptChannels(TSqliteDatabase& database, std::int64_t attempt, const std::vector<TAttemptChannel>& channels)
{
    std::string parameters;
    for (std::size_t i = 1; i <= ColumnCount; ++i)
        parameters += (i > 1 ? ", ?" : "?") + std::to_string(i);
    TSqliteStatement insert(database, "INSERT INTO channels (" + ColumnList() + ") VALUES (" + parameters + ")");
    for (const TAttemptChannel& channel : channels) {
        insert.Bind(1, attempt);
        insert.Bind(2, static_cast<std::int64_t>(channel.Channel));
        insert.Bind(3, channel.Calculation);
        insert.Bind(4, static_cast<std::int64_t>(channel.Multiplier));
        insert.Bind(5, static_cast<std::int64_t>(channel.Offset));
        insert.Bind(6, static_cast<std::int64_t>(channel.Divisor));
        // Starts at 6, the last number bound above; the increment before use puts the first record
        // field at 7.
        int index = static_cast<int>(std::size(EquationColumns));
        for (const TCalibrationRecordField& field : CalibrationRecordFields) {
            const std::string& text = channel.Record.*field.Text;
            insert.BindOrNull(++index, text.empty() ? std::nullopt : std::optional(text));
        }
        insert.Step();
        // SQLite takes new bindings only after a reset. Old bindings survive it, so each parameter
        // is bound anew for every row, empty fields included.
        insert.Reset();
    }
}

class TAttemptChannelsReader::TStatement : public TSqliteStatement {
public:
    using TSqliteStatement::TSqliteStatement;
};

TAttemptChannelsReader::TAttemptChannelsReader(TSqliteDatabase& database)
    : Select(std::make_unique<TStatement>(database, "SELECT " + ColumnList() +
                                                        " FROM channels WHERE \"attempt\" = ?1 ORDER BY \"channel\""))
{
}

// Defined here because unique_ptr needs the complete TStatement to delete it, and the header only
// declares that class.
TAttemptChannelsReader::~TAttemptChannelsReader() = default;

std::vector<TAttemptChannel> TAttemptChannelsReader::Of(std::int64_t attempt)
{
    std::vector<TAttemptChannel> channels;
    // A read broken off by an exception would leave the statement in mid-run, where SQLite refuses
    // a bind.
    Select->Reset();
    Select->Bind(1, attempt);
    while (Select->Step()) {
        TAttemptChannel channel{static_cast<int>(Select->Integer(1)), Select->Text(2),
                                static_cast<std::int32_t>(Select->Integer(3)), static_cast<std::int32_t>(Select->Integer(4)),
                                static_cast<std::int32_t>(Select->Integer(5)), {}};
        // Result columns count from 0 while parameters count from 1, so the first record field is
        // at 6 here and at 7 when written.
        int column = static_cast<int>(std::size(EquationColumns));
        for (const TCalibrationRecordField& field : CalibrationRecordFields)
            channel.Record.*field.Text = Select->Text(column++);
        channels.push_back(std::move(channel));
    }
    return channels;
}

std::vector<TAttemptChannelValue> AttemptChannelValues(const TAttemptChannel& channel)
{
    std::vector<TAttemptChannelValue> values{
        {EquationColumns[1].Name, std::to_string(channel.Channel), true},
        {EquationColumns[2].Name, channel.Calculation, false},
        {EquationColumns[3].Name, std::to_string(channel.Multiplier), true},
        {EquationColumns[4].Name, std::to_string(channel.Offset), true},
        {EquationColumns[5].Name, std::to_string(channel.Divisor), true},
    };
    for (const TCalibrationRecordField& field : CalibrationRecordFields) {
        const std::string& text = channel.Record.*field.Text;
        // An empty field keeps its key with no value, so each channel yields the same keys.
        values.push_back({field.Key, text.empty() ? std::nullopt : std::optional(text), false});
    }
    return values;
}

std::string AttemptChannelLine(const TAttemptChannel& channel)
{
    // One arg call fills all five places, so a recorded text containing %4 isn't itself taken for
    // a place.
    QStringList parts{Texts::tr("Channel %1: %2, multiplier %3, offset %4, divisor %5")
                          .arg(QString::number(channel.Channel), ShownQText(channel.Calculation),
                               QString::number(channel.Multiplier), QString::number(channel.Offset),
                               QString::number(channel.Divisor))};
    for (const TCalibrationRecordField& field : CalibrationRecordFields)
        if (const std::string& text = channel.Record.*field.Text; !text.empty())
            parts << Texts::tr("%1: %2").arg(CoreText(field.Label), ShownQText(text));
    return parts.join(QStringLiteral("; ")).toStdString();
}
