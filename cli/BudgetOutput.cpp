/*
 * Turns a calibration budget into lines of text, into JSON fields and into a table of sampled
 * readings. TableRows picks the points and PrintTable hands them to the printer for the format
 * asked for. The text forms are translated and use the user's decimal separator; CSV and JSON keep
 * full precision and a dot, so programs read the same output under any locale. A value the budget
 * cannot give is an empty cell in text and CSV and null in JSON.
 */
#include "BudgetOutput.h"

#include "CommandLine.h"
#include "JsonOutput.h"

#include "TextConversion.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BudgetOutput)
};

// A number as data: the shortest text that reads back as the same double, with ".".
std::string DataNumber(double value)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code needs no check. to_chars writes no terminating zero, hence the string is
    // built from the two ends.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

QCborValue NumberOrNull(double value)
{
    // JSON has no notation for infinity or NaN, so both become null.
    return std::isfinite(value) ? QCborValue(value) : QCborValue(nullptr);
}

QCborValue SpanJson(const std::optional<TReadingSpan>& span)
{
    if (!span)
        return QCborValue(nullptr);
    return QCborMap{{"first", span->First}, {"last", span->Last}};
}

QCborValue DeviationJson(const TCalibrationBudget& budget, const std::optional<TLargestDeviation>& deviation)
{
    if (!deviation)
        return QCborValue(nullptr);
    // The input is worked out again from the reading and the channel's kind, as the deviation does
    // not bring it along.
    return QCborMap{{"reading", deviation->Reading},
                    {"input", InputOfReading(budget.Kind, deviation->Reading)},
                    {"deviation", deviation->Value},
                    {"counts", static_cast<qint64>(deviation->Counts)}};
}

// Five columns of values and a last one for the note "outside", which has no heading and is laid
// out on its own.
constexpr std::size_t ColumnCount = 6;
using TRow = std::array<std::string, ColumnCount>;

// A frequency channel's input is the reading itself, so it is printed as a whole number and not
// with three decimals. The deviation needs both a calibration line and a divisor; without either
// its cell stays empty.
TRow TextRow(const TCalibrationBudget& budget, const TBudgetPoint& p, const std::string& separator)
{
    const bool voltage = budget.Kind == TChannelKind::Voltage;
    const bool line = budget.Line.has_value();
    return {std::to_string(p.Reading),
            voltage ? FormatDecimal(p.Input, 3, separator) : std::to_string(p.Reading),
            budget.Divides() ? FormatDecimal(p.Exact, 3, separator) : "",
            budget.Divides() ? std::to_string(p.Sent) : "",
            line && budget.Divides() ? FormatDecimal(p.Deviation, 3, separator) : "",
            p.Representable ? "" : Texts::tr("outside").toStdString()};
}

void PrintTextTable(std::ostream& out, const TCalibrationBudget& budget, const std::vector<TBudgetPoint>& rows)
{
    // tr gets its text from a variable here, which the catalogue tools cannot follow, so each
    // heading is also marked with QT_TRANSLATE_NOOP under the same context.
    const auto heading = [](const char* text) { return Texts::tr(text).toStdString(); };
    std::vector<TRow> table{
        {heading(QT_TRANSLATE_NOOP("BudgetOutput", "reading")),
         budget.Kind == TChannelKind::Voltage ? heading(QT_TRANSLATE_NOOP("BudgetOutput", "volts"))
                                              : heading(QT_TRANSLATE_NOOP("BudgetOutput", "Hz")),
         heading(QT_TRANSLATE_NOOP("BudgetOutput", "exact")), heading(QT_TRANSLATE_NOOP("BudgetOutput", "sent")),
         heading(QT_TRANSLATE_NOOP("BudgetOutput", "deviation")), ""}};
    const std::string separator = UserDecimalSeparator();
    for (const TBudgetPoint& p : rows)
        table.push_back(TextRow(budget, p, separator));
    // Widths in characters, not bytes: a heading may be translated into letters beyond ASCII.
    const auto width = [](const std::string& text) { return QString::fromStdString(text).size(); };
    std::array<qsizetype, ColumnCount> widths{};
    for (const TRow& row : table)
        for (std::size_t c = 0; c < ColumnCount; ++c)
            widths[c] = std::max(widths[c], width(row[c]));
    for (const TRow& row : table) {
        std::string line;
        // Aligns to the right: a cell of 3 characters in a column 7 wide gets 4 spaces before it,
        // and 6 from the second column on, where 2 separate it from its neighbour. The loop stops
        // short of the note column.
        for (std::size_t c = 0; c + 1 < ColumnCount; ++c)
            line += std::string(static_cast<std::size_t>(widths[c] - width(row[c])) + (c ? 2 : 0), ' ') + row[c];
        if (!row.back().empty())
            line += "  " + row.back();
        out << line << "\n";
    }
}

void PrintCsvTable(std::ostream& out, const TCalibrationBudget& budget, const std::vector<TBudgetPoint>& rows)
{
    // The heading is data and stays untranslated. No field needs quotes: numbers with a dot and
    // the words true and false hold no comma.
    out << "reading,input,exact,sent,deviation,representable\r\n";
    const bool divides = budget.Divides();
    const bool line = budget.Line && divides;
    for (const TBudgetPoint& p : rows)
        out << p.Reading << ',' << DataNumber(p.Input) << ',' << (divides ? DataNumber(p.Exact) : "") << ','
            << (divides ? std::to_string(p.Sent) : "") << ',' << (line ? DataNumber(p.Deviation) : "") << ','
            << (p.Representable ? "true" : "false") << "\r\n";
}

void PrintJsonTable(std::ostream& out, const TCalibrationBudget& budget, const std::vector<TBudgetPoint>& rows)
{
    TJsonArrayStream array(out);
    const bool divides = budget.Divides();
    // The exact value and the deviation become null when they are not finite. The value sent is an
    // integer and has no such mark, so the divisor decides for it.
    for (const TBudgetPoint& p : rows)
        array.Append(JsonText(QCborMap{{"reading", p.Reading},
                                       {"input", p.Input},
                                       {"exact", NumberOrNull(p.Exact)},
                                       {"sent", divides ? QCborValue(static_cast<qint64>(p.Sent)) : QCborValue(nullptr)},
                                       {"deviation", NumberOrNull(p.Deviation)},
                                       {"representable", p.Representable}})
                         .toStdString());
    array.End();
}

} // namespace

std::string BudgetText(const TCalibrationBudget& budget, const std::string& indent)
{
    std::string text;
    for (const TText& line : BudgetLines(budget, UserDecimalSeparator()))
        text += indent + CoreLine(line) + "\n";
    return text;
}

QCborMap BudgetJson(const TCalibrationBudget& budget)
{
    // Each key is present in every budget, with null where there is nothing to tell, so a reader
    // need not test for missing keys.
    return QCborMap{{"equation", QString::fromStdString(EquationText(budget.Equation))},
                    {"resolution", NumberOrNull(budget.Resolution)},
                    {"representable", SpanJson(budget.RepresentableSpan)},
                    {"calibrated", SpanJson(budget.CalibratedSpan)},
                    {"largest_deviation_calibrated", DeviationJson(budget, budget.InCalibratedSpan)},
                    {"largest_deviation", DeviationJson(budget, budget.OverWholeRange)}};
}

std::vector<TBudgetPoint> TableRows(const TCalibrationBudget& budget, int step)
{
    // `step` must be at least 1, since 0 would never leave the loop, and Points must hold the
    // point of reading r at index r. Reading 0 is taken first, so rows.back() below has an
    // element.
    std::vector<TBudgetPoint> rows;
    for (int32_t r = 0; r <= budget.TopReading; r += step)
        rows.push_back(budget.Points[r]);
    // Adds the top reading unless the steps landed on it: with top 1023, step 100 ends at 1000 and
    // 1023 follows, while step 341 reaches 1023 itself and adds nothing.
    if (rows.back().Reading != budget.TopReading)
        rows.push_back(budget.Points.back());
    return rows;
}

void PrintTable(std::ostream& out, const TCalibrationBudget& budget, const std::vector<TBudgetPoint>& rows,
                TTableFormat format)
{
    // Without a default the compiler can warn when a new format has no case here.
    switch (format) {
    case TTableFormat::Text:
        PrintTextTable(out, budget, rows);
        return;
    case TTableFormat::Csv:
        PrintCsvTable(out, budget, rows);
        return;
    case TTableFormat::Json:
        PrintJsonTable(out, budget, rows);
        return;
    }
}
