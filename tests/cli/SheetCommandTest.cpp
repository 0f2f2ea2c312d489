// nimbrel-k5 sheet: the flight sheet of a recorded attempt, written as a PDF and read back with pdftotext
// as a person reads the printed page.

#include "ExitCodes.h"
#include "GeneratedLocales.h"
#include "PortFolder.h"
#include "Processes.h"
#include "ProgrammingHistory.h"
#include "ReferenceSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class SheetCommand : public testing::Test {
protected:
    QString History() const { return Folder.filePath("history.sqlite"); }

    QProcessEnvironment Environment(const QString& locale = "C", const QString& language = "en") const
    {
        QProcessEnvironment environment =
            ProgramEnvironment(QString::fromStdString(Ports.Path().string()), locale, LocalePath());
        environment.insert("NIMBREL_K5_HISTORY", History());
        environment.insert("LANGUAGE", language);
        environment.insert("TZ", "UTC");
        return environment;
    }

    QString LocalePath() const { return QString::fromStdString(Locales.Path().string()); }

    TFinishedRun Run(const QStringList& arguments, const QProcessEnvironment& environment) const
    {
        return RunCli(arguments, environment);
    }
    TFinishedRun Run(const QStringList& arguments) const { return Run(arguments, Environment()); }

    // Records an attempt that ended with `result`; answers its id.
    std::int64_t Record(const THistoryAttempt& attempt, const std::string& result) const
    {
        THistoryWriter writer(History().toStdString());
        const std::int64_t id = writer.Begin(attempt);
        writer.End(id, result, "", {});
        return id;
    }

    // The text of the PDF at `path` as pdftotext reads it, its layout kept; and its page size.
    static std::string PdfText(const QString& path)
    {
        return RunToEnd("pdftotext", {"-layout", path, "-"}).Out;
    }
    static std::string PageSize(const QString& path)
    {
        const std::string info = RunToEnd("pdfinfo", {path}).Out;
        const std::size_t at = info.find("Page size:");
        return at == std::string::npos
                   ? std::string()
                   : QString::fromStdString(info.substr(at, info.find('\n', at) - at)).simplified().toStdString();
    }

    // A sonde programmed with the simulator through COM3: channel 1 standard, channel 2 fitted, with the
    // date and the reference instrument (a control in its name) of its calibration record.
    void ProgramSonde() const
    {
        TSimProcess sim;
        ASSERT_FALSE(sim.DevicePath().empty());
        std::filesystem::create_symlink(sim.DevicePath(), Ports.Path() / "COM3");
        const TFinishedRun program =
            Run({"program", "--port", "COM3", "--tick-ms", "1", "--callsign", "DL1ABC", "--channel",
                 "2=manual:0.5:4.5:0:100", "--calibration", "2=date:2026-12-01", "--calibration",
                 "2=reference:Fluke 87V\x1b[2J", "--sonde", "K5-0042", "--operator", "A. Meier", "--station",
                 "Lindenberg", "--flight", "L-2027-004", "--note", "spare battery"});
        ASSERT_EQ(program.ExitCode, ExitSuccess) << program.Err;
        std::filesystem::remove(Ports.Path() / "COM3");
    }

    QTemporaryDir Folder;
    TTempFolder Ports;
    TGeneratedLocales Locales{{"de_DE.UTF-8", "en_US.UTF-8"}};
};

const THistoryAttempt SerialAttempt{"command line", "1.1", "COM1\x1b[2K\r", "/dev/ttyS0", "serial", std::nullopt,
                                    "K5\x01", ReferenceSetup, ReferenceConfiguration, std::nullopt};

}  // namespace

// The newest successful attempt, programmed for real, read back from the page in English: what it sends,
// each channel's calculation and equation, the strings and the finder's box with the contact.
TEST_F(SheetCommand, ReadsBackTheNewestSuccessfulAttemptInEnglish)
{
    ProgramSonde();
    Record(SerialAttempt, "no response");  // newer, but not a success
    const QString target = Folder.filePath("sheet.pdf");
    const TFinishedRun run =
        Run({"sheet", "--pdf", target, "--contact", "Weather Station Lindenberg\n+49 33677 60"});
    ASSERT_EQ(run.ExitCode, ExitSuccess) << run.Err;
    EXPECT_EQ(run.Out, "The flight sheet of attempt 1 is in " + target.toStdString() + ".\n");

    const std::string text = PdfText(target);
    for (const char* line : {"Flight Sheet", "attempt 1 in the programming history", "Sonde and flight", "Sonde:",
                             "K5-0042", "Operator:", "A. Meier", "Station:", "Lindenberg", "Flight:", "L-2027-004",
                             "Note:", "spare battery", "Port:",
                             "COM3", "Mode:", "Morse code over the radio", "Callsign:", "DL1ABC", "Delay:",
                             "15000 ms", "Channel 1:", "sent: Standard temperature (Kelvin), (-50 x reading + 50971) / 117",
                             "Channel 2:", "sent: manual, (38 x reading - 3887) / 311", "its calibration points were not kept with this attempt",
                             "Calibrated on: 2026-12-01", "Reference instrument: Fluke 87V\\x1b[2J",
                             "Sent: (38 x reading - 3887) / 311, the division truncated toward zero",
                             "Resolution: 0.1222 per converter step", "Representable: readings 103 to 1023",
                             "Channel 3:", "not sent", "Echo:", "verified", "Configuration string:", "K5P:T",
                             "If found, please contact:", "Weather Station Lindenberg", "+49 33677 60"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Contains(text, line)) << text;
    }
    EXPECT_EQ(PageSize(target), "Page size: 595.28 x 841.89 pts (A4)");
}

// In German with a German locale: the sheet's words, the date in the locale's words, on A4; in English
// with the United States' locale on Letter.
TEST_F(SheetCommand, SpeaksTheUsersLanguageOnTheLocalesPaper)
{
    THistoryAttempt radio = SerialAttempt;
    radio.Mode = "radio";
    radio.Port = "COM2";
    const std::int64_t id = Record(radio, "success");
    const QString target = Folder.filePath("sheet.pdf");

    const TFinishedRun german = Run({"sheet", QString::number(id), "--pdf", target}, Environment("de_DE.UTF-8", "de"));
    ASSERT_EQ(german.ExitCode, ExitSuccess) << german.Err;
    EXPECT_TRUE(Contains(german.Out, "Das Flugdatenblatt")) << german.Out;
    const std::string text = PdfText(target);
    for (const char* line : {"Flugdatenblatt", "Sonde und Flug", "Programmiert:", "Übertragung", "Kanäle", "Kanal 1:",
                             "gesendet: Standard-Temperatur (Kelvin), (-50 x reading + 50971) / 117", "nicht gesendet",
                             "Setup-String und Echo", "Falls gefunden, bitte melden bei:"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Contains(text, line)) << text;
    }
    EXPECT_FALSE(Contains(text, "Channel")) << text;
    EXPECT_EQ(PageSize(target), "Page size: 595.28 x 841.89 pts (A4)");

    // A fitted channel's record and budget from the history's channels, in German words and decimals.
    ProgramSonde();
    const TFinishedRun fitted = Run({"sheet", "--pdf", target}, Environment("de_DE.UTF-8", "de"));
    ASSERT_EQ(fitted.ExitCode, ExitSuccess) << fitted.Err;
    const std::string fittedText = PdfText(target);
    for (const char* line : {"Kalibriert am: 2026-12-01", "Referenzinstrument: Fluke 87V\\x1b[2J",
                             "Gesendet: (38 x reading - 3887) / 311, die Division zur Null hin",
                             "Auflösung: 0,1222 je Wandlerschritt"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Contains(fittedText, line)) << fittedText;
    }

    const TFinishedRun american = Run({"sheet", "--pdf", target}, Environment("en_US.UTF-8", "en"));
    ASSERT_EQ(american.ExitCode, ExitSuccess) << american.Err;
    EXPECT_TRUE(Contains(PdfText(target), "Channel 1:"));
    EXPECT_EQ(PageSize(target), "Page size: 612 x 792 pts (letter)");
}

// Texts from outside are shown escaped on the page: the port's and the sonde's controls, a control byte
// in the identifier of a setup string the history holds, the contact's bell and escape.
TEST_F(SheetCommand, ShowsTextsFromOutsideEscaped)
{
    THistoryAttempt attempt = SerialAttempt;
    attempt.Setup = Run({"encode", "--mode", "serial", "--identifier", "K5A"}).Out;
    attempt.Setup = attempt.Setup.substr(0, attempt.Setup.find('\n'));
    const std::size_t identifier = attempt.Setup.find("4B3541");  // "K5A"
    ASSERT_NE(identifier, std::string::npos) << attempt.Setup;
    attempt.Setup.replace(identifier, 6, "4B3501");
    attempt.Identity.Sonde = "K5\x1b[1m-7";
    const std::int64_t id = Record(attempt, "success");
    const QString target = Folder.filePath("sheet.pdf");
    const TFinishedRun run = Run({"sheet", QString::number(id), "--pdf", target, "--contact", "Op\x07" "erator\x1b[2J"});
    ASSERT_EQ(run.ExitCode, ExitSuccess) << run.Err;
    const std::string text = PdfText(target);
    for (const char* shown : {"COM1\\x1b[2K\\x0d", "Op\\x07erator\\x1b[2J", "K5\\x1b[1m-7", "Identifier:", "\"K5\\x01\"",
                              "text over the serial line"}) {
        SCOPED_TRACE(shown);
        EXPECT_TRUE(Contains(text, shown)) << text;
    }
    EXPECT_FALSE(Contains(text, "\x1b")) << "a control reached the page";
}

// Every refusal with its exit code and line, and nothing written: no such attempt, one that failed, no
// successful one at all, a history that does not read, a target that is no regular file or the history's
// own, no --pdf, a malformed id.
TEST_F(SheetCommand, RefusesWithItsExitCodeAndWritesNothing)
{
    const std::int64_t failed = Record(SerialAttempt, "no response");
    const QString target = Folder.filePath("sheet.pdf");
    const QString fifo = Folder.filePath("fifo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    struct TCase {
        QStringList Arguments;
        int ExitCode;
        std::string Error;
        bool Succeeded = false;  // a successful attempt is recorded first
    };
    const TCase cases[] = {
        {{"sheet", "--pdf", target}, ExitUnknownAttempt, "the programming history holds no successful attempt"},
        {{"sheet", "99", "--pdf", target}, ExitUnknownAttempt, "no attempt 99 in the programming history"},
        {{"sheet", QString::number(failed), "--pdf", target}, ExitUnknownAttempt,
         "attempt 1 did not program its sonde; a flight sheet is only for a successful attempt"},
        {{"sheet"}, ExitUsage, "missing --pdf FILE"},
        {{"sheet", "x", "--pdf", target}, ExitUsage, "invalid attempt 'x'"},
        {{"sheet", "--pdf", fifo}, ExitCannotCreate, "the flight sheet was not written: " + fifo.toStdString() + ": not a regular file", true},
        {{"sheet", "--pdf", Folder.path()}, ExitCannotCreate, "the flight sheet was not written: " + Folder.path().toStdString(), true},
        {{"sheet", "--pdf", History()}, ExitCannotCreate, "this file belongs to the programming history", true},
        {{"sheet", "--pdf", "/dev/null/sheet.pdf"}, ExitCannotCreate, "the flight sheet was not written: /dev/null/sheet.pdf: ", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        if (c.Succeeded)
            Record(SerialAttempt, "success");
        const TFinishedRun run = Run(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
        EXPECT_TRUE(Contains(run.Err, c.Error)) << run.Err;
        EXPECT_EQ(run.Out, "");
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    struct stat status {};
    ASSERT_EQ(stat(fifo.toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden).filter("sheet").size(), 0);

    const TFinishedRun unreadable = Run({"sheet", "--pdf", target}, [&] {
        QProcessEnvironment environment = Environment();
        environment.insert("NIMBREL_K5_HISTORY", "/dev/null/history.sqlite");
        return environment;
    }());
    EXPECT_EQ(unreadable.ExitCode, ExitNoInput);
    EXPECT_TRUE(Contains(unreadable.Err, "nimbrel-k5 sheet: /dev/null/history.sqlite: ")) << unreadable.Err;
}
