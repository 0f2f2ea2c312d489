// nimbrel-k5 encode with --profile and --save-profile, run as processes: a saved setup encodes again
// to the same setup string, whatever the locale's decimal separator; refused and unreadable files
// end with their own exit codes and one line naming the file and the key.

#include "Profile.h"
#include "ProfileCases.h"
#include "Processes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

TFinishedRun Cli(const QStringList& arguments, const QProcessEnvironment& environment = ProgramEnvironment())
{
    return RunCli(arguments, environment);
}

QProcessEnvironment Locale(const QString& name, const QString& localePath = {})
{
    return ProgramEnvironment({}, name, localePath);
}

// Runs the programmer with its files limited to `bytes` and SIGXFSZ ignored, so that a write beyond
// the limit fails with EFBIG as a write onto a full disk fails with ENOSPC.
TFinishedRun CliWithFileSizeLimit(const QStringList& arguments, rlim_t bytes)
{
    QProcess process;
    process.setProcessEnvironment(Locale("C"));
    process.setChildProcessModifier([bytes] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    });
    process.start(NIMBREL_K5_CLI, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

std::string Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(unreadable)";
}

class Profile : public ::testing::Test {
protected:
    QString File(const QString& name) const { return Folder.filePath(name); }
    QString Write(const QString& name, const std::string& text) const { return WriteTestFile(Folder, name, text); }
    QStringList Entries() const { return QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }
    QTemporaryDir Folder;
};

// Settings as options, per setup worth keeping.
const std::pair<const char*, QStringList> Setups[] = {
    {"start state with a callsign", {"--callsign", "TEST"}},
    {"serial", {"--mode", "serial", "--delimiter", "tab", "--baud", "300 Inverted", "--identifier", "LAUNCH \"7\"",
                "--delay", "$FF", "--channel", "2=pressure", "--channel", "8=on"}},
    {"manual channels 1-7 and 8",
     {"--callsign", "TEST", "--dot", "60", "--channel", "1=manual:0:5:0:5000", "--channel", "2=manual:0.5:4.5:0:100",
      "--channel", "3=manual:1:2:100:0", "--channel", "4=manual:0.25:4.75:10:650", "--channel",
      "5=manual:0:5:0:1023", "--channel", "6=manual:0.001:5:7:9", "--channel", "7=manual:2e-1:4.5e0:300:200",
      "--channel", "8=manual:100:20000:0:1000"}},
};

} // namespace

TEST_F(Profile, SavedSetupsEncodeAgainToTheSameStrings)
{
    for (const auto& [name, options] : Setups) {
        SCOPED_TRACE(name);
        const QString path = File(QString::fromLatin1(name) + ".k5p");
        const auto saved = Cli(QStringList{"encode", "--save-profile", path} + options);
        ASSERT_EQ(saved.ExitCode, 0) << saved.Err;
        const auto direct = Cli(QStringList{"encode"} + options);
        EXPECT_EQ(saved.Out, direct.Out) << "--save-profile prints what encode prints";

        const auto opened = Cli({"encode", "--profile", path});
        EXPECT_EQ(opened.ExitCode, 0) << opened.Err;
        EXPECT_EQ(opened.Out, direct.Out);

        // Saved again from the profile, the file is the same byte for byte.
        const auto again = Cli({"encode", "--profile", path, "--save-profile", path + "2"});
        ASSERT_EQ(again.ExitCode, 0) << again.Err;
        QFile first(path), second(path + "2");
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        EXPECT_EQ(first.readAll(), second.readAll());
    }
}

TEST_F(Profile, FileKeepsItsLayoutAndKeyOrder)
{
    const QString path = File("site.k5p");
    ASSERT_EQ(Cli({"encode", "--callsign", "TEST", "--channel", "2=off", "--channel", "3=manual:0.5:4.5:0:100",
                   "--save-profile", path})
                  .ExitCode,
              0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), ValidProfile);
}

TEST_F(Profile, OptionsApplyOnTopOfTheProfileInTheirOrder)
{
    const QString path = Write("base.k5p", ValidProfile);
    const auto run = Cli({"encode", "--profile", path, "--callsign", "XX1", "--channel", "3=off", "--channel",
                          "3=humidity", "--channel", "1=off"});
    const auto expected = Cli({"encode", "--callsign", "XX1", "--channel", "1=off", "--channel", "3=humidity"});
    ASSERT_EQ(expected.ExitCode, 0) << expected.Err;
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, expected.Out);
}

TEST_F(Profile, RefusedFilesExit65NamingFileAndKey)
{
    for (const auto& refused : RefusedProfiles()) {
        SCOPED_TRACE(refused.Why);
        const QString path = Write("refused.k5p", refused.Text);
        const auto run = Cli({"encode", "--profile", path, "--save-profile", File("out.k5p")});
        EXPECT_EQ(run.ExitCode, 65);
        EXPECT_EQ(run.Out, "");
        const std::string prefix = path.toStdString() + ": " + (refused.Key.empty() ? "" : refused.Key + ": ");
        EXPECT_EQ(run.Err.substr(0, prefix.size()), prefix) << run.Err;
        EXPECT_GT(run.Err.size(), prefix.size() + 1) << "a reason follows";
        if (!refused.Reason.empty()) {
            EXPECT_EQ(run.Err, prefix + refused.Reason + "\n");
        }
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_FALSE(QFile::exists(File("out.k5p")));
    }
}

TEST_F(Profile, UnreadableFilesExit66)
{
    // Exactly 1 MiB is read; one byte more is refused unread.
    std::string largest = ValidProfile;
    largest.resize(1024 * 1024, ' ');
    const auto accepted = Cli({"encode", "--profile", Write("largest.k5p", largest)});
    EXPECT_EQ(accepted.ExitCode, 0) << accepted.Err;

    struct Case {
        const char* Why;
        QString Path;
        std::string Reason;
    };
    const Case cases[] = {
        {"missing", File("missing.k5p"), "No such file or directory"},
        {"a folder", Folder.path(), "not a regular file"},
        {"a device", "/dev/zero", "not a regular file"},
        {"too large", Write("large.k5p", largest + " "), "larger than 1 MiB, not a profile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        for (const QStringList& command : {QStringList{"encode"}, QStringList{"program", "--port", "/dev/null"}}) {
            const auto run = Cli(command + QStringList{"--profile", c.Path});
            EXPECT_EQ(run.ExitCode, 66);
            EXPECT_EQ(run.Err, c.Path.toStdString() + ": " + c.Reason + "\n");
        }
    }
}

TEST_F(Profile, RefusedSettingsOrAFailedSaveWriteNothing)
{
    const QString path = File("site.k5p");
    const auto refused = Cli({"encode", "--callsign", "A B", "--save-profile", path});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_FALSE(QFile::exists(path));

    // A profile whose texts the settings rules refuse still opens: they are judged at encoding.
    const auto opened = Cli({"encode", "--profile", Write("bad.k5p", ValidProfileWith("\"TEST\"", "\"A B\""))});
    EXPECT_EQ(opened.ExitCode, 2);
    EXPECT_EQ(opened.Err, "Please fix the following error:\n\n   Callsign may only contain alphanumeric characters\n");

    const QString gone = File("gone/site.k5p");
    const auto failed = Cli({"encode", "--callsign", "TEST", "--save-profile", gone});
    EXPECT_EQ(failed.ExitCode, 73);
    EXPECT_EQ(failed.Out, "");
    EXPECT_EQ(failed.Err, gone.toStdString() + ": No such file or directory\n");
}

// The bytes may wait in a buffer until the flush, and a full disk shows only there: the save fails
// with the system's reason, the old file stays byte for byte and no temporary file is left.
TEST_F(Profile, SaveThatCannotWriteEverythingKeepsTheOldFile)
{
    const QString path = Write("site.k5p", ValidProfile);
    const QStringList before = Entries();
    for (const rlim_t limit : {rlim_t{0}, rlim_t{100}}) {
        SCOPED_TRACE(limit);
        const auto run = CliWithFileSizeLimit({"encode", "--callsign", "XX1", "--save-profile", path}, limit);
        EXPECT_EQ(run.ExitCode, 73);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, path.toStdString() + ": File too large\n");
        EXPECT_EQ(Contents(path), ValidProfile);
        EXPECT_EQ(Entries(), before);
    }
    const auto json = CliWithFileSizeLimit({"encode", "--json", "--callsign", "XX1", "--save-profile", path}, 100);
    EXPECT_EQ(json.ExitCode, 73);
    EXPECT_EQ(json.Out, R"({"errors":[")" + path.toStdString() + R"(: File too large"]})" "\n");
}

// The same on a real full file system: a tmpfs of 64 KiB, filled up.
TEST_F(Profile, SaveOnAFullFileSystemKeepsTheOldFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString small = File("small");
    ASSERT_TRUE(QDir().mkdir(small));
    const QByteArray mountPoint = QFile::encodeName(small);
    if (mount("k5-full", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    const struct Unmount {
        const QByteArray& Point;
        ~Unmount() { umount2(Point.constData(), MNT_DETACH); }
    } unmount{mountPoint};

    const QString path = WriteTestFile(Folder, "small/site.k5p", ValidProfile);
    std::ofstream filler(QFile::encodeName(small + "/filler").toStdString(), std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
    const auto run = Cli({"encode", "--callsign", "XX1", "--save-profile", path});
    EXPECT_EQ(run.ExitCode, 73);
    EXPECT_EQ(run.Err, path.toStdString() + ": No space left on device\n");
    EXPECT_EQ(Contents(path), ValidProfile);
    EXPECT_EQ(QDir(small).entryList(QDir::Files), (QStringList{"filler", "site.k5p"}));
}

// Saving replaces a file by a new one; what is not a regular file (a device node, a FIFO, a folder,
// standard output) is refused and left as it is, also through a link.
TEST_F(Profile, SavingOverWhatIsNotARegularFileIsRefused)
{
    const QString fifo = File("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = File("null");
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    ASSERT_TRUE(QFile::link(fifo, File("link")));
    ASSERT_TRUE(QDir().mkdir(File("folder")));

    QStringList targets{fifo, File("link"), File("folder"), "/dev/stdout"};
    if (root)
        targets << device;
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        struct stat before {};
        ASSERT_EQ(stat(QFile::encodeName(target).constData(), &before), 0);
        const QStringList entries = Entries();
        const auto run = Cli({"encode", "--callsign", "TEST", "--save-profile", target});
        EXPECT_EQ(run.ExitCode, 73);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, target.toStdString() + ": not a regular file\n");
        struct stat after {};
        ASSERT_EQ(stat(QFile::encodeName(target).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(Entries(), entries);
    }

    // A link to a regular file saves into that file.
    const QString site = Write("site.k5p", "");
    ASSERT_TRUE(QFile::link(site, File("site-link.k5p")));
    ASSERT_EQ(Cli({"encode", "--callsign", "TEST", "--save-profile", File("site-link.k5p")}).ExitCode, 0);
    EXPECT_TRUE(QFileInfo(File("site-link.k5p")).isSymLink());
    EXPECT_NE(Contents(site).find("\"callsign\": \"TEST\""), std::string::npos);
}

// The name is resolved once and that very object checked and read: a FIFO swapped in for the file
// between the check and the read is never opened (opening it would block the reader for good).
TEST_F(Profile, ReadingNeverOpensAFifoSwappedInForTheFile)
{
    const QByteArray file = QFile::encodeName(Write("site.k5p", ValidProfile));
    const QByteArray fifo = QFile::encodeName(File("fifo"));
    const QByteArray name = QFile::encodeName(File("swapped.k5p"));
    const QByteArray spare = QFile::encodeName(File("spare"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    ASSERT_EQ(symlink(file.constData(), name.constData()), 0);
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        for (bool toFifo = true; !done; toFifo = !toFifo) {
            if (symlink(toFifo ? fifo.constData() : file.constData(), spare.constData()) == 0)
                rename(spare.constData(), name.constData());
            // A reader caught opening the FIFO is let go with an empty read, which the test then sees.
            if (const int writer = open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
                close(writer);
        }
    });
    int read = 0, refused = 0;
    std::vector<std::string> faults;
    for (int i = 0; i < 4000; ++i) {
        try {
            ReadProfile(File("swapped.k5p"), ".");
            ++read;
        } catch (const Exception& e) {
            if (e.Message().ends_with(": not a regular file"))
                ++refused;
            else
                faults.push_back(e.Message());
        }
    }
    done = true;
    swapper.join();
    EXPECT_EQ(faults.size(), 0u) << faults.front();
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(Profile, KeyTwiceInOneObjectIsRefusedByName)
{
    const QString path = Write("merged.k5p", ValidProfileWith(R"("callsign": "TEST",)",
                                                             R"("callsign": "TEST", "callsign": "DL1ABC",)"));
    const auto run = Cli({"encode", "--profile", path});
    EXPECT_EQ(run.ExitCode, 65);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, path.toStdString() + ": transmission.callsign: the key appears twice\n");
}

// A locale whose decimal separator is the comma, compiled into a temporary folder for LOCPATH.
class CommaLocale : public Profile {
protected:
    static void SetUpTestSuite()
    {
        Locales = new QTemporaryDir;
        QProcess localedef;
        localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", Locales->filePath("de_DE.UTF-8")});
        localedef.waitForFinished(60000);
        Built = localedef.exitStatus() == QProcess::NormalExit && localedef.exitCode() == 0;
    }
    static void TearDownTestSuite()
    {
        delete Locales;
        Locales = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(Built) << "localedef could not build de_DE.UTF-8 (package locales)"; }
    static QProcessEnvironment Comma() { return Locale("de_DE.UTF-8", Locales->path()); }

    static inline QTemporaryDir* Locales = nullptr;
    static inline bool Built = false;
};

TEST_F(CommaLocale, VoltsReadBackTheSameUnderEitherSeparator)
{
    const QStringList comma{"--callsign", "TEST", "--channel", "3=manual:0,5:4,5:0:100"};
    const QStringList point{"--callsign", "TEST", "--channel", "3=manual:0.5:4.5:0:100"};
    const auto expected = Cli(QStringList{"encode"} + point);
    ASSERT_EQ(expected.ExitCode, 0) << expected.Err;
    ASSERT_EQ(Cli(QStringList{"encode"} + comma, Comma()).Out, expected.Out) << "the comma locale is in effect";

    // Written under the comma locale: "." in the file, and the C locale reads the same volts.
    const QString fromComma = File("comma.k5p");
    ASSERT_EQ(Cli(QStringList{"encode", "--save-profile", fromComma} + comma, Comma()).ExitCode, 0);
    QFile file(fromComma);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(file.readAll().indexOf(R"({ "x1": "0.5", "x2": "4.5", "y1": "0", "y2": "100" })"), -1);
    EXPECT_EQ(Cli({"encode", "--profile", fromComma}).Out, expected.Out);

    // And the other way round.
    const QString fromPoint = File("point.k5p");
    ASSERT_EQ(Cli(QStringList{"encode", "--save-profile", fromPoint} + point).ExitCode, 0);
    EXPECT_EQ(Cli({"encode", "--profile", fromPoint}, Comma()).Out, expected.Out);
    // Saved again under the comma locale, the file is unchanged.
    ASSERT_EQ(Cli({"encode", "--profile", fromPoint, "--save-profile", fromComma}, Comma()).ExitCode, 0);
    QFile a(fromPoint), b(fromComma);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}
