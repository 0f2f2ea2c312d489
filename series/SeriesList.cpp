/*
 * Turns a CSV text, or a first label and a count, into the ordered sondes of a series. The CSV is
 * taken line by line: the first line that is neither blank nor a remark fixes which member each
 * cell position fills, and each later one becomes a sonde. The counted series derives its labels
 * from the first one by decimal addition on the text itself. Both refuse bad input by throwing, so
 * a caller gets a complete list or none.
 */
#include "SeriesList.h"

#include "ShownText.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace {

// The literals are marked with QT_TRANSLATE_NOOP where they are thrown, since the lookup here sees
// only a variable. The line number is filled in before the message, so a "%1" typed in a cell
// stays text instead of being taken as a place to fill.
ESeriesListRefused Refused(int line, const char* text, const std::string& argument = {})
{
    QString message = QCoreApplication::translate("SeriesList", text);
    if (!argument.empty())
        message = message.arg(QString::fromStdString(ShownText(argument)));
    return ESeriesListRefused(
        QCoreApplication::translate("SeriesList", "line %1: %2").arg(line).arg(message).toStdString());
}

std::string Trimmed(std::string_view text)
{
    // Takes unsigned char because std::isspace is undefined for negative values, which UTF-8 bytes
    // can be in a plain char. A carriage return counts as space, so lists with CRLF line ends read
    // the same.
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Every comma separates; quotes have no special meaning. "a,,b" gives three cells with an empty
// one in the middle, and "a," gives "a" and an empty cell.
std::vector<std::string> Cells(std::string_view line)
{
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(Trimmed(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos)
            return cells;
        start = comma + 1;
    }
}

}  // namespace

std::vector<TSeriesSonde> ReadSeriesList(std::string_view csv)
{
    // Which member each column fills: the sonde's label, or one of the optional values.
    enum class TColumn { Sonde, Callsign, Identifier, Delay };
    // The column at each cell position. It stays empty until the column line is read, so it also
    // tells whether that line is still to come.
    std::vector<TColumn> order;
    std::vector<TSeriesSonde> sondes;
    std::set<std::string> seen;
    int number = 0;
    // An `end` at the text's size puts `start` one past it, which ends the loop. A text ending in
    // a newline gives one more, empty line, which is passed over.
    for (std::size_t start = 0; start <= csv.size();) {
        std::size_t end = csv.find('\n', start);
        if (end == std::string_view::npos)
            end = csv.size();
        const std::string line = Trimmed(csv.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and remarks are passed over, so a refusal names the line as
        // an editor numbers it.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> cells = Cells(line);
        if (order.empty()) {
            for (const std::string& cell : cells) {
                const auto* found = std::find_if(std::begin(SeriesListColumns), std::end(SeriesListColumns),
                                                 [&cell](const char* name) { return cell == name; });
                if (found == std::end(SeriesListColumns))
                    throw Refused(number, QT_TRANSLATE_NOOP("SeriesList", "unknown column \"%1\"; the columns are sonde, callsign, identifier and delay"), cell);
                // The position in SeriesListColumns is the enum's value, so both must keep the
                // same order.
                const auto column = static_cast<TColumn>(found - std::begin(SeriesListColumns));
                if (std::find(order.begin(), order.end(), column) != order.end())
                    throw Refused(number, QT_TRANSLATE_NOOP("SeriesList", "the column \"%1\" is named twice"), cell);
                order.push_back(column);
            }
            if (std::find(order.begin(), order.end(), TColumn::Sonde) == order.end())
                throw Refused(number, QT_TRANSLATE_NOOP("SeriesList", "the first line names no column \"sonde\""));
            continue;
        }
        if (cells.size() > order.size())
            throw Refused(number, QT_TRANSLATE_NOOP("SeriesList", "more cells than the first line names columns"));
        TSeriesSonde sonde;
        // A line may have fewer cells than there are columns: the members it doesn't reach stay
        // unset, just as with empty cells.
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const std::optional<std::string> value = cells[k].empty() ? std::nullopt : std::optional(cells[k]);
            switch (order[k]) {
            case TColumn::Sonde: sonde.Sonde = value.value_or(std::string()); break;
            case TColumn::Callsign: sonde.Callsign = value; break;
            case TColumn::Identifier: sonde.Identifier = value; break;
            case TColumn::Delay: sonde.Delay = value; break;
            }
        }
        if (sonde.Sonde.empty())
            throw Refused(number, QT_TRANSLATE_NOOP("SeriesList", "no sonde on this line"));
        if (!seen.insert(sonde.Sonde).second)
            throw Refused(number, QT_TRANSLATE_NOOP("SeriesList", "the sonde \"%1\" is in the list twice"), sonde.Sonde);
        sondes.push_back(std::move(sonde));
    }
    if (sondes.empty())
        throw Refused(number, QT_TRANSLATE_NOOP("SeriesList", "the list names no sonde"));
    return sondes;
}

std::optional<std::string> CountedUp(const std::string& text, int steps)
{
    // Only the last run of digits counts, wherever it stands: "7-12B" counted up by 1 is "7-13B".
    const std::size_t last = text.find_last_of("0123456789");
    if (last == std::string::npos)
        return std::nullopt;
    std::size_t first = last;
    while (first > 0 && std::isdigit(static_cast<unsigned char>(text[first - 1])))
        --first;
    const std::string digits = text.substr(first, last + 1 - first);
    // Counted digit by digit, so that a number of any length counts without overflowing.
    std::string counted = digits;
    for (int step = 0; step < steps; ++step) {
        // Adds one from the right: trailing nines turn to zeros and the digit before them goes up,
        // so "0099" becomes "0100".
        std::size_t k = counted.size();
        while (k > 0 && counted[k - 1] == '9')
            counted[--k] = '0';
        // All digits were nines, so the number grows by a place: "99" became "00" and now "100".
        if (k == 0)
            counted.insert(counted.begin(), '1');
        else
            ++counted[k - 1];
    }
    return text.substr(0, first) + counted + text.substr(last + 1);
}

std::vector<TSeriesSonde> CountedSeries(const std::string& first, int count, const std::optional<std::string>& identifier)
{
    // Zero steps change nothing, so this only asks whether there is a digit. It is what lets the
    // loop below dereference CountedUp's result.
    if (!CountedUp(first, 0))
        throw ESeriesListRefused(QCoreApplication::translate("SeriesList", "the first sonde \"%1\" holds no number to count up")
                                     .arg(QString::fromStdString(ShownText(first)))
                                     .toStdString());
    if (count < 1)
        throw ESeriesListRefused(QCoreApplication::translate("SeriesList", "a series has at least one sonde").toStdString());
    std::vector<TSeriesSonde> sondes;
    for (int k = 0; k < count; ++k) {
        TSeriesSonde sonde;
        sonde.Sonde = *CountedUp(first, k);
        // An identifier without a digit can't be counted and is given to each sonde unchanged.
        if (identifier)
            sonde.Identifier = CountedUp(*identifier, k).value_or(*identifier);
        sondes.push_back(std::move(sonde));
    }
    return sondes;
}
