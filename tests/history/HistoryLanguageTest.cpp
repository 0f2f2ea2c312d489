// The history in the operator's language: what people read is translated where it is shown, what the
// database keeps stays English, so that a history written in German reads the same in French, in
// --json and in CSV. The translations come from a small German catalogue of the tests' own.

#include <cerrno>
#include <memory>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include "HistoryFields.h"
#include "HistoryRecorder.h"
#include "OpenFailureGuidance.h"
#include "PortError.h"
#include "SerialPortException.h"

namespace {

// The application and the German catalogue for the time of one test.
class HistoryLanguage : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(German.load(QStringLiteral(K5_TEST_CATALOGUE)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&German));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&German); }

    int Argc = 1;
    char Name[14] = "history_tests";
    char* Argv[2] = {Name, nullptr};
    QCoreApplication Application{Argc, Argv};
    QTranslator German;
};

const ESerialPortException Missing(PortErrorMessage(peCannotOpen), ENOENT);

}  // namespace

TEST_F(HistoryLanguage, TheDatabaseKeepsTheEnglishResultAndMessage)
{
    // What the operator reads is German ...
    EXPECT_EQ(ProgramResultMessage(prOpenFailed, QStringLiteral("COM9")).toStdString(),
              "Der Port \"COM9\" ließ sich nicht öffnen");
    EXPECT_EQ(ProgramResultLabel(prOpenFailed).toStdString(), "Öffnen gescheitert");
    EXPECT_EQ(OpenFailureGuidance(Missing, QStringLiteral("/dev/ttyGone"), {}).value(0).toStdString(),
              "Port lässt sich nicht öffnen: /dev/ttyGone (" + Missing.SystemReason() + ")");
    // ... what is recorded is not.
    const std::string detail = ProgramResultDetail(prOpenFailed, QStringLiteral("COM9"), Missing).toStdString();
    EXPECT_EQ(detail, "There was an error opening the COM port named \"COM9\" (Cannot open port: No such file or "
                      "directory)");

    QTemporaryDir folder;
    const std::string history = folder.filePath(QStringLiteral("history.sqlite")).toStdString();
    {
        THistoryRecorder recorder(history, {"command line", "1.1", "COM9", "/dev/ttyS8", "radio", "TEST", std::nullopt,
                                            std::string(177, 'A'), "K5P:TNNNNNNN", std::nullopt, {}});
        recorder.End(prOpenFailed, detail, {});
        EXPECT_EQ(recorder.TakeFailure(), "");
    }
    const std::vector<THistoryEntry> kept = THistoryReader(history).Newest(0, 1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Result, "open failed");
    EXPECT_EQ(kept[0].Message, detail);
    EXPECT_EQ(HistoryValues(kept[0])[7], "open failed");
    EXPECT_EQ(ResultLabel(ShownResult(kept[0])).toStdString(), "Öffnen gescheitert");
}

TEST_F(HistoryLanguage, AStoredResultReadsAsItsLabel)
{
    struct Case {
        const char* Stored;
        const char* Shown;
    };
    const Case cases[] = {
        {"open failed", "Öffnen gescheitert"},
        {"invalid response", "ungültige Antwort"},
        {"unfinished", "nicht beendet"},
        {"success", "success"},  // the catalogue has no word for it: the English stands
        {"interrupted", "interrupted"},
        {"melted\x1b[2K", "melted\\x1b[2K"},  // another version's word, shown as text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        EXPECT_EQ(ResultLabel(c.Stored).toStdString(), c.Shown);
    }
}

TEST_F(HistoryLanguage, TheTraceIsReadInTheOperatorsLanguage)
{
    THistoryTrace traced;
    traced.Entry.Id = 7;
    traced.Entry.Started = "2026-12-16T07:41:09.512Z";
    traced.Entry.Ended = "2026-12-16T07:41:13.000Z";
    traced.Entry.Result = "invalid response";
    traced.Entry.Attempt.Port = "COM9";
    traced.Trace = TExchangeTrace{true, "/dev/ttyS8", 1200, {{0, '$'}}, {{30, 'x'}}, 4000, prInvalidResponse};

    const TTraceText text = AttemptTraceText(traced);
    ASSERT_FALSE(text.Lines.empty());
    EXPECT_EQ(text.Lines.front(), "Versuch 7, " + LocalTimeText(traced.Entry.Started).toStdString() +
                                      ", Port COM9: ungültige Antwort");
    EXPECT_EQ(text.Lines.at(text.Lines.size() - 2), "   4000 ms  beendet: ungültige Antwort");
    // The catalogue's singular, not English's.
    EXPECT_EQ(text.Lines.back(), "Keines davon ist das \"$\" des Echos: 1 Byte kam zurück, zuletzt bei 30 ms, "
                                 "beginnend mit \"x\".");
    traced.Trace->Received.push_back({40, 'y'});
    EXPECT_EQ(AttemptTraceText(traced).Lines.back(), "Keines davon ist das \"$\" des Echos: 2 Bytes kamen zurück, "
                                                     "zuletzt bei 40 ms, beginnend mit \"x\".");
}
