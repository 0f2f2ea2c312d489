// history --json prints the attempts as it reads them, page by page: the streamed text must be the one
// document the whole array gives.

#include "Commands.h"
#include "JsonOutput.h"
#include "JsonScalar.h"
#include "Processes.h"

#include "HistoryFields.h"
#include "ProgrammingHistory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// An attempt as a map for JsonText, the way whole documents are written.
QCborMap WholeDocumentEntry(const THistoryEntry& entry)
{
    const THistoryValues values = HistoryValues(entry);
    QCborMap object{{HistoryKeys[0], static_cast<qint64>(entry.Id)}};
    for (std::size_t i = 1; i < values.size(); ++i)
        object.insert(QString::fromLatin1(HistoryKeys[i]),
                      values[i] ? QCborValue(QString::fromStdString(*values[i])) : QCborValue());
    QCborArray channels;
    for (const TAttemptChannel& c : entry.Attempt.Channels) {
        const auto text = [](const std::string& t) { return t.empty() ? QCborValue() : QCborValue(QString::fromStdString(t)); };
        channels.append(QCborMap{{"channel", c.Channel},
                                 {"calculation", QString::fromStdString(c.Calculation)},
                                 {"multiplier", c.Multiplier},
                                 {"offset", c.Offset},
                                 {"divisor", c.Divisor},
                                 {"date", text(c.Record.Date)},
                                 {"by", text(c.Record.By)},
                                 {"reference", text(c.Record.Reference)},
                                 {"certificate", text(c.Record.Certificate)},
                                 {"note", text(c.Record.Note)}});
    }
    object.insert(QStringLiteral("channels"), channels);
    return object;
}

// The channels of the `i`th attempt: none, a standard one, or a standard and a manual one whose record
// holds texts JSON must escape and an empty field.
std::vector<TAttemptChannel> ChannelsOf(int i)
{
    const TAttemptChannel temperature{1, "temperature", -50, 50971, 117, {}};
    const TAttemptChannel manual{3, "manual", 38, -3887, 311,
                                 {"2026-12-01", "Fluke \"87\"\\V", "DKD\t4711", "A. M\xC3\xBCller\x1b[2K", ""}};
    switch (i % 3) {
    case 0: return {};
    case 1: return {temperature};
    default: return {temperature, manual};
    }
}

// The JSON string is written without Qt for valid UTF-8: it must be Qt's text for every character
// (each code point but the surrogates, in runs of 128 with quotes and backslashes among them), and for
// texts that are not UTF-8, which go to Qt.
TEST(JsonStringText, WritesQtsTextForEveryCharacter)
{
    for (char32_t first = 0; first <= 0x10FFFF; first += 128) {
        QString run = "\"\\";
        for (char32_t c = first; c < first + 128; ++c)
            if (c < 0xD800 || c > 0xDFFF)
                run += QString::fromUcs4(&c, 1);
        const std::string utf8 = run.toStdString();
        ASSERT_EQ(JsonStringText(utf8), JsonScalarText(run).toStdString()) << "from U+" << std::hex << static_cast<unsigned>(first);
    }
    for (const std::string notUtf8 : {"\xFF", "a\xC0\xAF", "\xED\xA0\x80", "\xE2\x80", "\xF4\x90\x80\x80"}) {
        SCOPED_TRACE(notUtf8);
        EXPECT_EQ(JsonStringText(notUtf8), JsonScalarText(QString::fromUtf8(notUtf8)).toStdString());
    }
}

TEST(JsonArrayStream, PrintsTheWholeArraysText)
{
    const QCborValue elements[] = {QCborMap{{"id", 1}, {"port", "COM1\x1b"}, {"profile", QCborValue()}},
                                   QCborValue("two"), QCborArray{1, 2}};
    for (std::size_t count = 0; count <= std::size(elements); ++count) {
        SCOPED_TRACE(count);
        std::ostringstream out;
        TJsonArrayStream stream(out);
        QCborArray whole;
        for (std::size_t i = 0; i < count; ++i) {
            stream.Append(JsonText(elements[i]).toStdString());
            whole.append(elements[i]);
        }
        stream.End();
        EXPECT_EQ(out.str(), JsonText(whole).toStdString() + "\n");
    }
}

// 0 rows, 1 row, a row of each kind of channels, and more than two pages of the command's 1000, with texts
// that JSON must escape.
TEST(HistoryJson, StreamedAsTheWholeDocument)
{
    for (const int rows : {0, 1, 3, 2500}) {
        SCOPED_TRACE(rows);
        QTemporaryDir folder;
        const QString history = folder.filePath("history.sqlite");
        {
            THistoryWriter writer(history.toStdString());
            for (int i = 0; i < rows; ++i)
                writer.End(writer.Begin({"command line", "1.1", "COM1\x1b[2K\"\\" + std::to_string(i), "/dev/ttyS0",
                                         "radio", "DL" + std::to_string(i), std::nullopt, std::string(177, 'A'),
                                         "K5P:TNNNNNNN",
                                         i % 2 == 0 ? std::optional<std::string>("/home/op/Grüße\t.k5p") : std::nullopt,
                                         ChannelsOf(i)}),
                           "success", "", {});
        }
        QCborArray whole;
        for (const THistoryEntry& entry : THistoryReader(history.toStdString()).Newest(0, rows))
            whole.append(WholeDocumentEntry(entry));

        QProcessEnvironment environment = ProgramEnvironment();
        environment.insert("NIMBREL_K5_HISTORY", history);
        const TFinishedRun run = RunCli({"history", "--json"}, environment);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, JsonText(whole).toStdString() + "\n");
    }
}

}  // namespace
