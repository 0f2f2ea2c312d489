// Text from outside in the command line's messages for people: port names, paths, identifiers and the
// words of a command line reach the terminal escaped, so none can erase, recolour or add a line.

#include "Processes.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What a terminal would obey: erase the line, return to its start, set the title, ring.
const QString Hostile = "\x1b[2K\r\x1b]0;t\x07";
const std::string Shown = R"(\x1b[2K\x0d\x1b]0;t\x07)";

TEST(OutsideText, CommandLineMessagesShowItEscaped)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("gone");
    const std::string shownMissing = missing.toStdString() + Shown;
    // A history that is no database, and one below a regular file, which cannot be created.
    const QString file = folder.filePath("file") + Hostile;
    QFile junk(file);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly) && junk.write(QByteArray(4096, 'x')) == 4096);
    junk.close();
    const std::string shownFile = folder.filePath("file").toStdString() + Shown;
    struct Case {
        const char* Name;
        QStringList Arguments;
        int ExitCode;
        std::string Err;  // the start of a line of standard error
        QString History = {};
    };
    const Case cases[] = {
        {"unknown command", {Hostile}, 64, "nimbrel-k5: unknown command '" + Shown + "'; try nimbrel-k5 --help"},
        {"word after --version", {"--version", Hostile}, 64, "nimbrel-k5: unexpected argument '" + Shown + "'"},
        {"usage error quoting a value", {"history", "--limit", Hostile}, 64,
         "nimbrel-k5 history: invalid value for --limit: '" + Shown + "' (expected a whole number from 0)"},
        {"port that does not open", {"program", "--port", missing + Hostile, "--tick-ms", "1", "--no-history", "--callsign", "T"}, 3,
         "There was an error opening the COM port named \"" + shownMissing + "\""},
        {"profile that cannot be read", {"encode", "--profile", missing + Hostile}, 66, shownMissing + ": "},
        {"history that cannot be read", {"history"}, 66, "nimbrel-k5 history: " + shownFile + ": ", file},
        {"history that cannot be written",
         {"program", "--port", missing, "--tick-ms", "1", "--callsign", "T"},
         3,
         "nimbrel-k5 program: Nothing was recorded in the programming history (" + shownFile + "/history.sqlite: ",
         file + "/history.sqlite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QProcessEnvironment environment = ProgramEnvironment();
        environment.insert("NIMBREL_K5_HISTORY", c.History.isEmpty() ? folder.filePath("history.sqlite") : c.History);
        const TFinishedRun run = RunCli(c.Arguments, environment);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
        EXPECT_EQ(run.Err.find_first_of("\x1b\r\x07"), std::string::npos) << run.Err;
        EXPECT_NE(("\n" + run.Err).find("\n" + c.Err), std::string::npos) << run.Err;
    }
}

// A script that echoes the message reads the same escaped name; the identifier decode prints is shown
// escaped and given exactly in JSON.
TEST(OutsideText, JsonCarriesMessagesAsShownAndFieldsExactly)
{
    const TFinishedRun program = RunCli({"program", "--json", "--port", "/nonexistent/k5" + Hostile, "--tick-ms", "1", "--callsign", "T",
                                         "--no-history"});
    EXPECT_EQ(program.ExitCode, 3);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(program.Out))["message"].toString().toStdString(),
              "There was an error opening the COM port named \"/nonexistent/k5" + Shown +
                  "\" (Cannot open port: No such file or directory)");

    const QString identifier = "K5\x1b[2K\r\x7f";
    const TFinishedRun encoded = RunCli({"encode", "--json", "--mode", "serial", "--identifier", identifier});
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    const QString setup = QJsonDocument::fromJson(QByteArray::fromStdString(encoded.Out))["setup"].toString();
    const TFinishedRun plain = RunCli({"decode", setup});
    EXPECT_NE(plain.Out.find("Identifier: \"K5\\x1b[2K\\x0d\\x7f\"\n"), std::string::npos) << plain.Out;
    const TFinishedRun json = RunCli({"decode", "--json", setup});
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json.Out))["identifier"].toString(), identifier);
}

}  // namespace
