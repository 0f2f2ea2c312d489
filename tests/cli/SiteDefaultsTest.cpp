// The machine's settings file sets what every user starts with: nimbrel-k5 takes its port without
// --port and its profile without --profile, a user's own setting wins unless the machine locks the key,
// a locked key's option is refused, and the support report says which values came from the site. Run
// as processes against the simulator, the two settings files real files found through the XDG folders.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Processes.h"

namespace {

class SiteDefaults : public ::testing::Test {
protected:
    // Writes `lines` as the settings file under `folder` ("machine" for the system scope, "user").
    void Write(const QString& folder, const std::string& lines)
    {
        ASSERT_TRUE(QDir().mkpath(Folder.filePath(folder + "/" K5_MAKER)));
        QFile file(Folder.filePath(folder + "/" K5_MAKER "/" K5_PROGRAM_NAME ".conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(lines));
    }

    TFinishedRun Run(const QStringList& arguments) const
    {
        QProcessEnvironment environment = ProgramEnvironment();
        environment.insert("NIMBREL_K5_HISTORY", Folder.filePath("history.sqlite"));
        environment.insert("XDG_CONFIG_HOME", Folder.filePath("user"));
        environment.insert("XDG_CONFIG_DIRS", Folder.filePath("machine"));
        return RunToEnd(NIMBREL_K5_CLI, arguments, environment);
    }

    // The newest attempt of the history.
    QJsonObject NewestAttempt() const
    {
        const TFinishedRun run = Run({"history", "--json"});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).array().first().toObject();
    }

    // A profile whose callsign is SITE1.
    QString SiteProfile() const
    {
        const QString path = Folder.filePath("site.k5p");
        const TFinishedRun saved = Run({"encode", "--callsign", "SITE1", "--save-profile", path});
        EXPECT_EQ(saved.ExitCode, 0) << saved.Err;
        return path;
    }

    QTemporaryDir Folder;
    TSimProcess Sim;
};

}  // namespace

TEST_F(SiteDefaults, ProgramTakesTheSitesPortProfileOperatorAndStation)
{
    Write("machine", "[Site]\nPort=" + Sim.DevicePath() + "\nProfile=" + SiteProfile().toStdString() +
                         "\nOperator=Ada\nStation=Lindenberg\n");
    const TFinishedRun run = Run({"program", "--tick-ms", "1"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const QJsonObject attempt = NewestAttempt();
    EXPECT_EQ(attempt["port"], Sim.Port());
    EXPECT_EQ(attempt["callsign"], "SITE1");
    EXPECT_EQ(attempt["operator"], "Ada");
    EXPECT_EQ(attempt["station"], "Lindenberg");
}

TEST_F(SiteDefaults, TheUsersOwnValueWinsUnlessTheMachineLocksTheKey)
{
    struct TCase {
        std::string Machine;
        const char* Expected;
    } cases[] = {
        {"[Site]\nOperator=Ada\n", "Bo"},
        {"[Site]\nOperator=Ada\nLocked=Site/Station\n", "Bo"},
        {"[Site]\nOperator=Ada\nLocked=Site/Operator\n", "Ada"},
        {"[Site]\nOperator=Ada\nLocked=Site/Station, Site/Operator\n", "Ada"},
    };
    Write("user", "[Site]\nOperator=Bo\n");
    for (const TCase& c : cases) {
        Write("machine", c.Machine);
        const TFinishedRun run = Run({"program", "--port", Sim.Port(), "--tick-ms", "1", "--callsign", "TEST"});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(NewestAttempt()["operator"], c.Expected) << c.Machine;
    }
}

TEST_F(SiteDefaults, AnOptionOfALockedKeyIsRefusedAndNothingIsSent)
{
    Write("machine", "[Site]\nPort=" + Sim.DevicePath() +
                         "\nOperator=Ada\nStation=Lindenberg\nLocked=Site/Port, Site/Operator, Site/Station\n");
    const QString machineFile = Folder.filePath("machine/" K5_MAKER "/" K5_PROGRAM_NAME ".conf");
    const QStringList refused[] = {
        {"program", "--port", "/dev/ttyS0"},
        {"program", "--operator", "Bo"},
        {"program", "--station", "Hohenpeissenberg"},
        {"check", "--port", Sim.Port()},
        {"check", "--sonde", "--station", "Hohenpeissenberg"},
    };
    for (const QStringList& arguments : refused) {
        const TFinishedRun run = Run(arguments + QStringList{"--tick-ms", "1"});
        EXPECT_EQ(run.ExitCode, 64) << arguments.join(' ').toStdString();
        const std::string option = arguments.at(arguments.size() - 2).toStdString();
        EXPECT_EQ(run.Err, "nimbrel-k5 " + arguments.first().toStdString() + ": " + option +
                               ": Set for every user of this machine and locked in " + machineFile.toStdString() +
                               "\n")
            << arguments.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(Folder.filePath("history.sqlite"))) << "no attempt began";
}

TEST_F(SiteDefaults, WithoutAPortFromEitherFileTheCommandAsksForOne)
{
    Write("user", "[Site]\nOperator=Bo\n");
    for (const char* command : {"program", "check"}) {
        const TFinishedRun run = Run({command});
        EXPECT_EQ(run.ExitCode, 64);
        EXPECT_NE(run.Err.find("missing --port NAME"), std::string::npos) << run.Err;
    }
}

TEST_F(SiteDefaults, TheSupportReportSaysWhichValuesCameFromTheSite)
{
    Write("machine", "[Site]\nPort=/dev/ttyUSB7\nOperator=Ada\nStation=Lindenberg\nLocked=Site/Port\n");
    Write("user", "[Site]\nOperator=Bo\nPort=/dev/ttyS0\n");
    const TFinishedRun run = Run({"report", "-"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string machineFile =
        Folder.filePath("machine/" K5_MAKER "/" K5_PROGRAM_NAME ".conf").toStdString();
    const std::string section = "== Site settings ==\nThe machine's settings file: " + machineFile +
                                "\nSite/Operator=Bo (the user's own)\nSite/Station=Lindenberg (from the site)\n"
                                "Site/SondeRequired is not set\nSite/SharedNameHours is not set\n"
                                "Site/Port=/dev/ttyUSB7 (from the site, locked)\nSite/Profile is not set\n";
    EXPECT_NE(run.Out.find(section), std::string::npos) << run.Out;
}

// The machine's settings name the station network's server for every user, as they name the port: the
// command reaches for that server (here none answers) instead of having none configured.
TEST_F(SiteDefaults, TheMachinesNetworkConnectionIsEveryUsersServer)
{
    EXPECT_EQ(Run({"sync"}).ExitCode, 30) << "no server configured";
    Write("machine", "[Network]\nConnection=host=" + Folder.filePath("no-server").toStdString() + "\n");
    const TFinishedRun run = Run({"sync"});
    EXPECT_EQ(run.ExitCode, 31) << run.Err;
}
