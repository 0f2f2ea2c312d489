// The install into a temporary DESTDIR: the files an operator's desktop needs, valid for the
// desktop's own checkers, naming each other consistently, and programs that run from there.

#include "ReferenceSetup.h"
#include "InstalledFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Destination = std::make_unique<QTemporaryDir>();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DESTDIR", Destination->path());
        const auto run = RunToEnd(K5_CMAKE, {"--install", K5_BUILD_DIR, "--prefix", "/usr"}, environment);
        ASSERT_EQ(run.ExitCode, 0) << run.Out << run.Err;
    }
    static void TearDownTestSuite() { Destination.reset(); }

    static QString Prefix() { return Destination->path() + "/usr"; }
    static QString File(const QString& relative) { return Prefix() + "/" + relative; }
    static QString Text(const QString& relative)
    {
        QFile file(File(relative));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static inline std::unique_ptr<QTemporaryDir> Destination;
};

const QString Id = QStringLiteral(K5_APP_ID);

TEST_F(Installed, HoldsExactlyTheExpectedFilesBelowThePrefix)
{
    EXPECT_EQ(FilesBelow(Destination->path()).join("\n").toStdString(),
              ("usr/" + ExpectedInstalledFiles().join("\nusr/")).toStdString());
    for (const char* program : {"nimbrel-k5-programmer", "nimbrel-k5", "nimbrel-k5-sim"})
        EXPECT_TRUE(QFileInfo(File(QStringLiteral("bin/") + program)).isExecutable()) << program;
}

TEST_F(Installed, DesktopEntryAndMetainfoPassTheDesktopsCheckers)
{
    struct Check {
        QString Program;
        QStringList Arguments;
    };
    const Check checks[] = {
        {"desktop-file-validate", {File("share/applications/" + Id + ".desktop")}},
        {"appstreamcli", {"validate", "--no-net", "--no-color", File("share/metainfo/" + Id + ".metainfo.xml")}},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(check.Program.toStdString());
        const auto run = RunToEnd(check.Program, check.Arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
        // Hints and information may stay; warnings and errors may not.
        EXPECT_FALSE(QRegularExpression("(^|\\n)(W|E): |error|warning").match(QString::fromStdString(run.Out + run.Err)).hasMatch())
            << run.Out << run.Err;
    }
}

// The desktop entry, the metainfo and the MIME type name each other and the installed files.
TEST_F(Installed, EntryMetainfoAndMimeTypeNameTheInstalledFiles)
{
    const QString entry = Text("share/applications/" + Id + ".desktop");
    const auto key = [&entry](const char* name) {
        return QRegularExpression(QStringLiteral("^%1=(.*)$").arg(name), QRegularExpression::MultilineOption)
            .match(entry)
            .captured(1);
    };
    EXPECT_EQ(key("Exec"), "nimbrel-k5-programmer %f");
    EXPECT_EQ(key("Icon"), Id);
    EXPECT_EQ(key("MimeType"), "application/x-nimbrel-k5-profile;");

    QXmlStreamReader mime(Text("share/mime/packages/" + Id + ".xml"));
    QStringList mimeFacts;
    while (!mime.atEnd())
        if (mime.readNext() == QXmlStreamReader::StartElement)
            for (const char* attribute : {"type", "pattern"})
                if (mime.attributes().hasAttribute(attribute))
                    mimeFacts << mime.name().toString() + "=" + mime.attributes().value(attribute).toString();
    EXPECT_FALSE(mime.hasError()) << mime.errorString().toStdString();
    EXPECT_EQ(mimeFacts.join(" ").toStdString(),
              "mime-type=application/x-nimbrel-k5-profile sub-class-of=application/json glob=*.k5p");

    QXmlStreamReader metainfo(Text("share/metainfo/" + Id + ".metainfo.xml"));
    QStringList binaries, releases;
    QString launchable;
    while (!metainfo.atEnd()) {
        if (metainfo.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (metainfo.name() == u"binary")
            binaries << metainfo.readElementText();
        else if (metainfo.name() == u"launchable")
            launchable = metainfo.readElementText();
        else if (metainfo.name() == u"release")
            releases << metainfo.attributes().value("version").toString();
    }
    EXPECT_FALSE(metainfo.hasError()) << metainfo.errorString().toStdString();
    EXPECT_EQ(launchable, Id + ".desktop");
    EXPECT_EQ(releases.value(0), K5_VERSION);
    for (const QString& binary : binaries)
        EXPECT_TRUE(QFileInfo(File("bin/" + binary)).isExecutable()) << binary.toStdString();
    EXPECT_EQ(binaries.size(), 3);
}

// Run from the install, the programs work without anything of the build.
TEST_F(Installed, ProgramsRunFromTheInstall)
{
    struct Row {
        QString Program;
        QStringList Arguments;
        std::string Out;
    };
    const std::string setup = ReferenceSetup + "\n" + ReferenceConfiguration + "\n";
    const Row rows[] = {
        {"nimbrel-k5", {"--version"}, "nimbrel-k5 " K5_VERSION "\n"},
        {"nimbrel-k5", {"encode", "--callsign", "TEST"}, setup},
        {"nimbrel-k5-programmer", {"--version"}, "nimbrel-k5-programmer " K5_VERSION "\n"},
        {"nimbrel-k5-sim", {"--version"}, "nimbrel-k5-sim " K5_VERSION "\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.Program + " " + row.Arguments.join(" ")).toStdString());
        const auto run = RunInstalled(File("bin/" + row.Program), row.Arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, row.Out);
    }
}

// --- Manual pages ---------------------------------------------------------------------------------

// A page as a reader sees it, in plain ASCII on lines long enough that no option is broken.
TFinishedRun RenderPage(const QString& path)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    environment.insert("MANWIDTH", "1000");
    return RunToEnd("man", {"--warnings", "-l", path}, environment);
}

// The options a --help text lists: the first column of its option lines ("  -h, --help  ...").
QStringList HelpOptions(const std::string& help)
{
    QStringList options;
    static const QRegularExpression optionLine("^  (-\\S.*?)(  |$)", QRegularExpression::MultilineOption);
    for (auto lines = optionLine.globalMatch(QString::fromStdString(help)); lines.hasNext();)
        for (QString option : lines.next().captured(1).split(", "))
            options << option.section(' ', 0, 0);
    return options;
}

// The commands of nimbrel-k5 --help: the first word of each line below "Commands:".
QStringList HelpCommands(const std::string& help)
{
    QStringList commands;
    const QString text = QString::fromStdString(help);
    static const QRegularExpression commandLine("^  ([a-z]+)\\b", QRegularExpression::MultilineOption);
    const auto start = text.indexOf("Commands:");
    const auto end = text.indexOf("\n\n", start);
    for (auto lines = commandLine.globalMatch(text.mid(start, end - start)); lines.hasNext();)
        commands << lines.next().captured(1);
    return commands;
}

bool PageMentions(const std::string& page, const QString& word)
{
    return QRegularExpression("(^|[^\\w-])" + QRegularExpression::escape(word) + "($|[^\\w-])")
        .match(QString::fromStdString(page))
        .hasMatch();
}

TEST_F(Installed, ManualPagesRenderWithoutWarnings)
{
    for (const QString page : {"nimbrel-k5", "nimbrel-k5-programmer", "nimbrel-k5-sim"}) {
        SCOPED_TRACE(page.toStdString());
        const auto run = RenderPage(File("share/man/man1/" + page + ".1.gz"));
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Err, "");
        EXPECT_TRUE(PageMentions(run.Out, page.toUpper() + "(1)")) << "the page's own header";
    }
}

// Whatever a program's --help lists, its page describes: every command of nimbrel-k5 and every
// option of each program and command.
TEST_F(Installed, ManualPagesDescribeEveryOptionTheHelpLists)
{
    struct Help {
        QString Program;
        QStringList Arguments;
    };
    QList<Help> helps{{"nimbrel-k5-programmer", {"--help"}}, {"nimbrel-k5-sim", {"--help"}}};
    const auto commands = HelpCommands(RunInstalled(File("bin/nimbrel-k5"), {"--help"}).Out);
    ASSERT_TRUE(commands.contains("encode") && commands.contains("program")) << commands.join(" ").toStdString();
    for (const QString& command : commands)
        helps.append({"nimbrel-k5", {command, "--help"}});

    for (const Help& help : helps) {
        const std::string page = RenderPage(File("share/man/man1/" + help.Program + ".1.gz")).Out;
        const auto run = RunInstalled(File("bin/" + help.Program), help.Arguments);
        SCOPED_TRACE((help.Program + " " + help.Arguments.join(" ")).toStdString());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const QStringList options = HelpOptions(run.Out);
        EXPECT_TRUE(options.contains("--help")) << "no options read from:\n" << run.Out;
        for (const QString& option : options)
            EXPECT_TRUE(PageMentions(page, option)) << option.toStdString();
        if (help.Arguments.size() == 2) {
            EXPECT_TRUE(PageMentions(page, help.Arguments[0])) << "the command itself";
        }
    }
}

} // namespace
