// The sonde's identity on the command line: program and check --sonde keep it with the attempt,
// history --sonde and sonde read it back, a site may require it, and a callsign or identifier another
// sonde got lately is refused; run as processes against the simulator, on real history files.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>

#include "Processes.h"

namespace {

// A history and a settings folder of the test's own.
class SondeIdentity : public ::testing::Test {
protected:
    // Writes the site's settings (lines of the settings file's [Site] group).
    void SetSite(const std::string& lines)
    {
        // Adjacent string literals form the path, so K5_MAKER and K5_PROGRAM_NAME have to be
        // literals. The folder "config" has to stay the one Environment() passes as
        // XDG_CONFIG_HOME, or the program would not find these settings. A failed assertion here
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(QDir().mkpath(Folder.filePath("config/" K5_MAKER)));
        QFile file(Folder.filePath("config/" K5_MAKER "/" K5_PROGRAM_NAME ".conf"));
        // Truncating makes a later call replace the whole group: after SharedNameHours=0, a call
        // with SharedNameHours=1 leaves only the 1. The file is closed when the helper returns, so
        // the next process reads the complete text.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString("[Site]\n" + lines));
    }

    QProcessEnvironment Environment() const
    {
        // Both paths lie in the temporary folder, so no run reads or changes the history or user
        // settings of whoever runs the tests.
        QProcessEnvironment environment = ProgramEnvironment();
        environment.insert("NIMBREL_K5_HISTORY", History);
        environment.insert("XDG_CONFIG_HOME", Folder.filePath("config"));
        return environment;
    }

    // Every call is a process of its own, so one run hands something to the next only through the
    // history file, the settings file and the simulator.
    TFinishedRun Run(const QStringList& arguments) const { return RunToEnd(NIMBREL_K5_CLI, arguments, Environment()); }

    // `program` on the simulated sonde with a short tick and the callsign TEST, plus `more`.
    TFinishedRun Program(const QStringList& more) const
    {
        // `more` comes last, so a test can pass --callsign a second time: the later one takes the
        // place of TEST, as the DL1ABC rows of the history show.
        return Run(QStringList{"program", "--port", Sim.Port(), "--tick-ms", "1", "--callsign", "TEST"} + more);
    }

    QJsonArray HistoryJson(const QStringList& more = {}) const
    {
        // The array comes newest attempt first. Output that is not JSON gives an empty array, so
        // callers assert the size before they index. The exit code is only expected, not asserted,
        // because an ASSERT cannot stand in a function that returns a value.
        const TFinishedRun run = Run(QStringList{"history", "--json"} + more);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).array();
    }

    // Folder has to be declared before History, whose initialiser asks it for a path; members are
    // initialised in the order of declaration.
    QTemporaryDir Folder;
    const QString History = Folder.filePath("history.sqlite");
    TSimProcess Sim;
};

}  // namespace

TEST_F(SondeIdentity, ProgramKeepsTheIdentityAndHistoryAndSondeReadItBack)
{
    SetSite("Operator=Ada\nStation=Lindenberg\n");
    // The label arrives as a scanner might send it, with a blank in front and a carriage return
    // behind. The note carries a comma and quotes so that the CSV check further down has something
    // to escape.
    ASSERT_EQ(Program({"--callsign", "DL1ABC", "--sonde", " K5-0117\r", "--flight", "LIN-4", "--note", "red, \"2\""})
                  .ExitCode,
              0);
    ASSERT_EQ(Program({"--callsign", "DL2ABC", "--sonde", "K5-0118", "--operator", "Bo"}).ExitCode, 0);
    // This goes through Run because Program would add the simulator's port. Opening the missing
    // port ends with 3, yet the attempt is recorded, which gives K5-0117 a second and newer row
    // that failed.
    ASSERT_EQ(Run({"program", "--port", Folder.filePath("ttyGone"), "--callsign", "TEST", "--sonde", "K5-0117"}).ExitCode, 3);
    ASSERT_EQ(Program({"--callsign", "DL3ABC"}).ExitCode, 0);

    const QJsonArray all = HistoryJson();
    // With the newest first, index 3 is the DL1ABC attempt, 2 is Bo's, 1 is the failed open and 0
    // is the attempt without a sonde.
    ASSERT_EQ(all.size(), 4);
    const QJsonObject first = all[3].toObject();
    EXPECT_EQ(first["sonde"], "K5-0117") << "without the spaces and line end a scanner adds";
    EXPECT_EQ(first["operator"], "Ada");
    EXPECT_EQ(first["station"], "Lindenberg");
    EXPECT_EQ(first["flight"], "LIN-4");
    EXPECT_EQ(first["note"], "red, \"2\"");
    EXPECT_EQ(all[2].toObject()["operator"], "Bo") << "--operator before the site's";
    EXPECT_TRUE(all[2].toObject()["flight"].isNull());
    EXPECT_TRUE(all[0].toObject()["sonde"].isNull());

    const QJsonArray ofSonde = HistoryJson({"--sonde", "K5-0117"});
    ASSERT_EQ(ofSonde.size(), 2);
    EXPECT_EQ(ofSonde[0].toObject()["result"], "open failed");
    EXPECT_EQ(ofSonde[1].toObject()["result"], "success");
    const TFinishedRun csv = Run({"history", "--sonde", "K5-0117", "--csv"});
    // Three line ends are the header and two rows; the note holds no line break, so counting them
    // counts rows.
    EXPECT_EQ(std::count(csv.Out.begin(), csv.Out.end(), '\n'), 3) << csv.Out;
    // A field with a comma or quotes is put in quotes and its own quotes are doubled: red, "2"
    // becomes "red, ""2""". The row ends with CR and LF.
    EXPECT_NE(csv.Out.find(",K5-0117,Ada,Lindenberg,LIN-4,\"red, \"\"2\"\"\"\r\n"), std::string::npos) << csv.Out;
    const TFinishedRun limited = Run({"history", "--sonde", "K5-0117", "--limit", "1"});
    // The match has to cover the whole output, so a second row after the newest one would fail it.
    EXPECT_TRUE(std::regex_match(limited.Out, std::regex("[^\t]+\topen failed\t[^\t]+ttyGone\tTEST\tK5P:TNNNNNNN\n")))
        << limited.Out;

    const TFinishedRun sonde = Run({"sonde", "K5-0117"});
    ASSERT_EQ(sonde.ExitCode, 0) << sonde.Err;
    const std::string setup = first["setup"].toString().toStdString();
    // The setup text goes into a pattern, so each character special to regular expressions gets a
    // backslash first: a "." becomes "\." and matches only itself. Without that, brackets or plus
    // signs in the setup would change the pattern.
    EXPECT_TRUE(std::regex_match(sonde.Out, std::regex("[^\n]+\topen failed\t[^\n]+\n"
                                                       "[^\n]+\tsuccess\t[^\n]+\tDL1ABC\tK5P:TNNNNNNN\n"
                                                       "Last successful setup, \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d: " +
                                                       std::regex_replace(setup, std::regex("[.^$|()\\[\\]{}*+?\\\\/]"),
                                                                          "\\$&") +
                                                       "\n")))
        << sonde.Out;
    const TFinishedRun json = Run({"sonde", "K5-0117", "--json"});
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object();
    EXPECT_EQ(document["sonde"], "K5-0117");
    // The failed open is newer, but the last success is still the first attempt: a failure does
    // not displace it.
    EXPECT_EQ(document["last_success"], first["id"]);
    EXPECT_EQ(document["attempts"].toArray(), ofSonde);
    EXPECT_EQ(Run({"sonde", "K5-0117", "--csv"}).Out, csv.Out);

    // With --json an unknown sonde is told twice, as a sentence on the error stream and as a
    // result object on the output.
    const TFinishedRun unknown = Run({"sonde", "K5-9999", "--json"});
    EXPECT_EQ(unknown.ExitCode, 67);
    EXPECT_EQ(unknown.Err, "nimbrel-k5 sonde: no attempt of sonde \"K5-9999\" in the programming history\n");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(unknown.Out)).object()["result"], "unknown sonde");
    // The label holds a real escape byte, which a terminal would obey; the message has to show it
    // as the four characters \x1b.
    EXPECT_EQ(Run({"sonde", "K5\x1b[2K"}).Err,
              "nimbrel-k5 sonde: no attempt of sonde \"K5\\x1b[2K\" in the programming history\n")
        << "a label from outside shown escaped";
    for (const QStringList& wrong : {QStringList{"sonde"}, QStringList{"sonde", "a", "b"},
                                     QStringList{"sonde", "a", "--json", "--csv"}})
        EXPECT_EQ(Run(wrong).ExitCode, 64) << wrong.join(' ').toStdString();
}

// A site that requires the sonde refuses an attempt without it before anything is sent or recorded;
// check --sonde takes the label as --sonde-id, which goes with --sonde only.
TEST_F(SondeIdentity, ASiteThatRequiresTheSondeRefusesAnAttemptWithoutIt)
{
    SetSite("SondeRequired=true\n");
    // Program already gives a port and a callsign, so the missing label is the only reason left to
    // refuse.
    const TFinishedRun refused = Program({"--json"});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err, "This site keeps the sonde with each attempt: give its label with --sonde.\n");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(refused.Out)).object()["result"], "refused");
    EXPECT_EQ(Program({"--sonde", "  "}).ExitCode, 2) << "blanks are no label";
    const TFinishedRun check = Run({"check", "--port", Sim.Port(), "--sonde", "--callsign", "TEST", "--tick-ms", "1"});
    EXPECT_EQ(check.ExitCode, 2);
    EXPECT_EQ(check.Err, "This site keeps the sonde with each attempt: give its label with --sonde-id.\n");
    // This has to be checked before the accepted runs below, which create the history file.
    EXPECT_FALSE(QFile::exists(History)) << "nothing recorded";

    const TFinishedRun checked =
        Run({"check", "--port", Sim.Port(), "--sonde", "--callsign", "TEST", "--sonde-id", "K5-1", "--tick-ms", "1"});
    EXPECT_EQ(checked.ExitCode, 0) << checked.Err;
    // The check above recorded TEST for K5-1, so using it again for K5-2 would end with 21 instead
    // of 0.
    ASSERT_EQ(Program({"--sonde", "K5-2", "--callsign", "DL2ABC"}).ExitCode, 0) << "TEST is K5-1's now";
    const QJsonArray rows = HistoryJson();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toObject()["sonde"], "K5-1");
    EXPECT_EQ(rows[0].toObject()["sonde"], "K5-2");
    EXPECT_EQ(Run({"check", "--port", Sim.Port(), "--sonde-id", "K5-1"}).ExitCode, 64) << "without --sonde";
}

// A callsign or identifier programmed into another sonde within the site's hours is refused with its
// own exit code, naming that sonde and when, unless --allow-shared-name; the same sonde again, an
// attempt without a sonde and a site that turned it off go ahead.
TEST_F(SondeIdentity, ANameAnotherSondeGotLatelyIsRefusedUnlessAllowed)
{
    // No settings file exists yet, so these refusals show that the check works without the site
    // setting any hours.
    ASSERT_EQ(Program({"--callsign", "DL1ABC", "--sonde", "K5-1"}).ExitCode, 0);
    ASSERT_EQ(Program({"--mode", "serial", "--identifier", "K5-ID", "--sonde", "K5-1"}).ExitCode, 0);

    const TFinishedRun radio = Program({"--callsign", "DL1ABC", "--sonde", "K5-2"});
    EXPECT_EQ(radio.ExitCode, 21);
    EXPECT_TRUE(std::regex_match(radio.Err, std::regex("nimbrel-k5 program: The callsign \"DL1ABC\" was programmed into "
                                                       "sonde \"K5-1\" at \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\. Two "
                                                       "sondes sending one name merge into one track; nothing was sent\\. "
                                                       "--allow-shared-name programs the sonde all the same\\.\n")))
        << radio.Err;
    EXPECT_EQ(radio.Out, "");
    // Program passes the callsign TEST here as well, but in serial mode the identifier is what is
    // compared and named.
    const TFinishedRun serial = Program({"--mode", "serial", "--identifier", "K5-ID", "--sonde", "K5-3", "--json"});
    EXPECT_EQ(serial.ExitCode, 21);
    EXPECT_NE(serial.Err.find("The identifier \"K5-ID\" was programmed into sonde \"K5-1\""), std::string::npos) << serial.Err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(serial.Out)).object();
    EXPECT_EQ(json["result"], "shared name");
    EXPECT_TRUE(json["message"].toString().startsWith("The identifier \"K5-ID\""));
    const TFinishedRun check =
        Run({"check", "--port", Sim.Port(), "--sonde", "--callsign", "DL1ABC", "--sonde-id", "K5-2", "--tick-ms", "1"});
    EXPECT_EQ(check.ExitCode, 21);
    EXPECT_TRUE(check.Err.starts_with("nimbrel-k5 check: The callsign \"DL1ABC\"")) << check.Err;
    EXPECT_EQ(HistoryJson().size(), 2) << "nothing sent, nothing recorded";

    struct Case {
        const char* Name;
        QStringList Arguments;
    };
    // The cases share one history and run in this order, each adding a successful attempt. The
    // allowed one comes last because it gives DL1ABC to a second sonde.
    const Case cases[] = {
        {"the same sonde", {"--callsign", "DL1ABC", "--sonde", "K5-1"}},
        {"no sonde", {"--callsign", "DL1ABC"}},
        {"another callsign", {"--callsign", "DL2ABC", "--sonde", "K5-2"}},
        {"allowed", {"--callsign", "DL1ABC", "--sonde", "K5-2", "--allow-shared-name"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Program(c.Arguments).ExitCode, 0) << c.Name;
    SetSite("SharedNameHours=0\n");
    EXPECT_EQ(Program({"--callsign", "DL1ABC", "--sonde", "K5-5"}).ExitCode, 0) << "turned off";
    // The earlier attempts are only moments old, so even a window of one hour still holds them and
    // K5-6 is refused.
    SetSite("SharedNameHours=1\n");
    EXPECT_EQ(Program({"--callsign", "DL1ABC", "--sonde", "K5-6"}).ExitCode, 21) << "within the site's hours";
}
