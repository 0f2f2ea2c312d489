// The Debian packages as the build makes them: the command line's, which needs nothing of a desktop,
// and the desktop program's on top of it. Their control fields, the installed files and nothing
// else, the libraries they need declared, hardened programs, and nothing for Debian's package checker
// to complain of.

#include "InstalledFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string Trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

struct TPackage {
    QString Name;
    QStringList Files;
    std::string Depends;  // a pattern the whole Depends field matches
};

const std::vector<TPackage>& Packages()
{
    static const std::vector<TPackage> packages{
        // Found by dpkg-shlibdeps in the programs, with versions.
        {"nimbrel-k5", CommandLineFiles(), ".*libc6 \\(>= [^)]+\\).*libqt6core6 \\(>= [^)]+\\).*libqt6serialport6.*libsqlite3-0 \\(>= [^)]+\\).*"},
        {"nimbrel-k5-programmer", DesktopFiles(),
         "nimbrel-k5 \\(= " K5_VERSION "\\), .*libqt6svg6 \\(>= [^)]+\\).*libqt6widgets6 \\(>= [^)]+\\).*"},
    };
    return packages;
}

// The packages are made once per test run, by the test fixture that runs CPack into K5_PACKAGE_DIR
// before any of these tests: packing takes seconds, and every test runs as a process of its own.
class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Architecture = QString::fromStdString(Trimmed(RunToEnd("dpkg", {"--print-architecture"}).Out));
        Unpacking = std::make_unique<QTemporaryDir>();
    }
    static void TearDownTestSuite() { Unpacking.reset(); }

    static QString Deb(const QString& name)
    {
        return QStringLiteral(K5_PACKAGE_DIR "/") + name + "_" K5_VERSION "_" + Architecture + ".deb";
    }
    static std::string Field(const QString& name, const char* field)
    {
        return Trimmed(RunToEnd("dpkg-deb", {"--field", Deb(name), field}).Out);
    }
    // The package's files unpacked below a folder of their own.
    static QString Unpacked(const QString& name)
    {
        const QString root = Unpacking->filePath(name);
        if (!QFileInfo::exists(root)) {
            EXPECT_EQ(RunToEnd("dpkg-deb", {"--extract", Deb(name), root}).ExitCode, 0);
        }
        return root;
    }

    static inline QString Architecture;
    static inline std::unique_ptr<QTemporaryDir> Unpacking;
};

bool Matches(const std::string& pattern, const std::string& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromStdString(pattern)))
        .match(QString::fromStdString(text))
        .hasMatch();
}

TEST_F(Package, EachHoldsItsFilesAndDeclaresItsNeeds)
{
    for (const TPackage& package : Packages()) {
        SCOPED_TRACE(package.Name.toStdString());
        ASSERT_TRUE(QFileInfo::exists(Deb(package.Name)));
        struct Expected {
            const char* Name;
            std::string Value;  // a pattern the whole value matches
        };
        const Expected fields[] = {
            {"Package", package.Name.toStdString()},
            {"Version", K5_VERSION},
            {"Architecture", Architecture.toStdString()},
            {"Section", "electronics"},
            {"Priority", "optional"},
            {"Maintainer", K5_MAKER " <[^>]+@[^>]+>"},
            {"Homepage", "https://" K5_WEB_ADDRESS},
            {"Depends", package.Depends},
        };
        for (const Expected& field : fields) {
            SCOPED_TRACE(field.Name);
            const std::string value = Field(package.Name, field.Name);
            EXPECT_TRUE(Matches(field.Value, value)) << value;
        }

        // The files, owned by root, and no maintainer scripts: Debian's triggers refresh the menus.
        const QString contents = QString::fromStdString(RunToEnd("dpkg-deb", {"--contents", Deb(package.Name)}).Out);
        QStringList files;
        for (const QString& line : contents.split('\n', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(line.contains(" root/root ")) << line.toStdString();
            if (!line.startsWith('d'))
                files << line.section(" ./usr/", 1);
        }
        files.sort();
        QStringList expected = package.Files;
        expected.sort();
        EXPECT_EQ(files.join("\n").toStdString(), expected.join("\n").toStdString());
        const QString control = QString::fromStdString(RunToEnd("dpkg-deb", {"--info", Deb(package.Name)}).Out);
        for (const char* script : {"preinst", "postinst", "prerm", "postrm"})
            EXPECT_FALSE(control.contains(script)) << control.toStdString();
    }
}

// A launch site's machine without a desktop installs the command line alone: of Qt it pulls in only
// Core and Serial Port.
TEST_F(Package, CommandLineNeedsNothingOfTheDesktop)
{
    const QString depends = QString::fromStdString(Field("nimbrel-k5", "Depends"));
    QStringList qtLibraries;
    static const QRegularExpression qtLibrary("\\blibqt6[a-z0-9-]+");
    for (auto found = qtLibrary.globalMatch(depends); found.hasNext();)
        qtLibraries << found.next().captured();
    EXPECT_EQ(qtLibraries.join(' ').toStdString(), "libqt6core6 libqt6serialport6") << depends.toStdString();
    EXPECT_FALSE(depends.contains(QRegularExpression("gui|widgets"))) << depends.toStdString();
}

TEST_F(Package, DebiansCheckerFindsNeitherErrorsNorWarnings)
{
    QStringList debs;
    for (const TPackage& package : Packages())
        debs << Deb(package.Name);
    const auto checked = RunToEnd("lintian", QStringList{"--tag-display-limit", "0"} + debs);
    EXPECT_FALSE(QRegularExpression("^[EW]: ", QRegularExpression::MultilineOption)
                     .match(QString::fromStdString(checked.Out))
                     .hasMatch())
        << checked.Out << checked.Err;
}

// Every installed program with Debian's hardening: position-independent, stack protector, read-only
// relocations bound at start (Debian 12's flags bring no control-flow protection). Fortification is
// read from the compile commands: hardening-check cannot see it in a program whose C library calls
// were all proven safe when compiled or cannot be checked when run (nimbrel-k5-sim), and its manual
// calls that a false alarm.
TEST_F(Package, EveryProgramIsHardened)
{
    QStringList programs;
    for (const TPackage& package : Packages())
        for (const QString& file : package.Files)
            if (file.startsWith("bin/"))
                programs << Unpacked(package.Name) + "/usr/" + file;
    ASSERT_EQ(programs.size(), 3);
    const auto checked = RunToEnd("hardening-check", QStringList{"--nocfprotection", "--nofortify"} + programs);
    EXPECT_EQ(checked.ExitCode, 0) << checked.Out << checked.Err;
    for (const char* feature : {"Position Independent Executable", "Stack protected", "Read-only relocations",
                                "Immediate binding"})
        EXPECT_EQ(QString::fromStdString(checked.Out).count(QString(feature) + ": yes"), 3) << feature << checked.Out;

    QFile commands(K5_BUILD_DIR "/compile_commands.json");
    ASSERT_TRUE(commands.open(QIODevice::ReadOnly));
    const QJsonArray units = QJsonDocument::fromJson(commands.readAll()).array();
    ASSERT_FALSE(units.isEmpty());
    for (const QJsonValue unit : units) {
        const QString command = unit[QLatin1String("command")].toString();
        EXPECT_TRUE(command.contains(" -D_FORTIFY_SOURCE=2 ") && command.contains(QRegularExpression(" -O[1-3s] ")))
            << command.toStdString();
    }
}

// The example profiles in the documentation program a sonde as they stand.
TEST_F(Package, ExampleProfilesEncode)
{
    const QString root = Unpacked("nimbrel-k5") + "/usr";
    const std::pair<const char*, const char*> examples[] = {{"radio.k5p", "K5P:TUCNNNNN"}, {"serial.k5p", "K5S:TPUVNNNF"}};
    for (const auto& [example, configuration] : examples) {
        SCOPED_TRACE(example);
        const QString path = root + "/share/doc/nimbrel-k5/examples/" + example;
        const auto run = RunInstalled(root + "/bin/nimbrel-k5", {"encode", "--profile", path});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_TRUE(QString::fromStdString(run.Out).endsWith(QString("\n") + configuration + "\n")) << run.Out;
    }
}

} // namespace
