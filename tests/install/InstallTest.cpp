// The install into a temporary DESTDIR: the files an operator's desktop needs, valid for the
// desktop's own checkers, naming each other consistently, and programs that run from there.

#include "ReferenceSetup.h"
#include "InstalledFiles.h"

#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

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
        return QRegularExpression(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::MultilineOption)
            .match(entry)
            .captured(1);
    };
    EXPECT_EQ(key("Exec"), "nimbrel-k5-programmer %f");
    EXPECT_EQ(key("Icon"), Id);
    EXPECT_EQ(key("MimeType"), "application/x-nimbrel-k5-profile;");
    EXPECT_EQ(key("Categories"), "Science;Electronics;");
    EXPECT_EQ(key("StartupWMClass"), K5_APPLICATION_TITLE);

    QXmlStreamReader mime(Text("share/mime/packages/" + Id + ".xml"));
    QStringList mimeFacts;
    while (!mime.atEnd())
        if (mime.readNext() == QXmlStreamReader::StartElement)
            for (const char* attribute : {"type", "pattern"})
                if (mime.attributes().hasAttribute(attribute))
                    mimeFacts << mime.name().toString() + "=" + mime.attributes().value(attribute).toString();
    EXPECT_FALSE(mime.hasError()) << mime.errorString().toStdString();
    EXPECT_EQ(mimeFacts.join(" ").toStdString(),
              "mime-type=application/x-nimbrel-k5-profile sub-class-of=application/json glob=*.k5p match=string");

    QXmlStreamReader metainfo(Text("share/metainfo/" + Id + ".metainfo.xml"));
    QStringList binaries, releases, categories;
    std::map<QString, QStringList> keywords;  // by language, "" for English
    QString launchable;
    while (!metainfo.atEnd()) {
        if (metainfo.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (metainfo.name() == u"binary")
            binaries << metainfo.readElementText();
        else if (metainfo.name() == u"category")
            categories << metainfo.readElementText();
        else if (metainfo.name() == u"keyword")
            keywords[metainfo.attributes().value("xml:lang").toString()] << metainfo.readElementText();
        else if (metainfo.name() == u"launchable")
            launchable = metainfo.readElementText();
        else if (metainfo.name() == u"release")
            releases << metainfo.attributes().value("version").toString();
    }
    EXPECT_FALSE(metainfo.hasError()) << metainfo.errorString().toStdString();
    EXPECT_EQ(launchable, Id + ".desktop");
    EXPECT_EQ(releases.value(0), K5_VERSION);
    // The command line's programs come with their own package, which the desktop program's needs.
    EXPECT_EQ(binaries, QStringList{"nimbrel-k5-programmer"});
    // Menus and software centres find the program by the same words.
    EXPECT_EQ(categories.join(';') + ';', key("Categories"));
    for (const QString& language : QStringList{""} + QString(K5_LANGUAGES).split(' ', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(language.toStdString());
        const QString suffix = language.isEmpty() ? QString() : "[" + language + "]";
        EXPECT_EQ(keywords[language].join(';') + ';', key(("Keywords" + suffix).toUtf8()));
        for (const char* name : {"Name", "GenericName", "Comment"})
            EXPECT_FALSE(key((name + suffix).toUtf8()).isEmpty()) << name;
    }
    for (const char* word : {"radiosonde", "weather balloon", "sonde", "serial"})
        EXPECT_TRUE(keywords[""].contains(word)) << word;
}

// The desktop ties the running window to its menu entry by the window's X11 class.
TEST_F(Installed, RunningWindowHasTheEntrysWindowClass)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("LC_ALL", "C");
    const auto run = RunToEnd("xvfb-run", {"-a", "sh", "-c", R"(
        "$0" & program=$!
        window=$(timeout 30 xdotool search --sync --onlyvisible --pid $program | head -n 1)
        xprop -id "$window" WM_CLASS
        kill $program; wait $program)",
                                           File("bin/nimbrel-k5-programmer")},
                              environment);
    const QString entryClass = QRegularExpression("^StartupWMClass=(.*)$", QRegularExpression::MultilineOption)
                                   .match(Text("share/applications/" + Id + ".desktop"))
                                   .captured(1);
    EXPECT_EQ(run.Out, "WM_CLASS(STRING) = \"nimbrel-k5-programmer\", \"" + entryClass.toStdString() + "\"\n") << run.Err;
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

// Installed straight into a user's prefix, as with --prefix ~/.local: the desktop's caches of that
// prefix know the profile type, by name and by content, and the program that opens it, at once.
TEST(InstalledForAUser, DesktopKnowsProfilesAtOnce)
{
    QTemporaryDir prefix;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DESTDIR");
    const auto run = RunToEnd(K5_CMAKE, {"--install", K5_BUILD_DIR, "--prefix", prefix.path()}, environment);
    ASSERT_EQ(run.ExitCode, 0) << run.Out << run.Err;
    const QString share = prefix.filePath("share");
    EXPECT_TRUE(QFileInfo::exists(share + "/icons/hicolor/icon-theme.cache"));
    QFile associations(share + "/applications/mimeinfo.cache");
    ASSERT_TRUE(associations.open(QIODevice::ReadOnly));
    EXPECT_TRUE(associations.readAll().contains("application/x-nimbrel-k5-profile=" + Id.toUtf8() + ".desktop;"));

    // A profile that lost its name is known by its first bytes; an empty file by its name.
    qputenv("XDG_DATA_DIRS", (share + ":/usr/share").toUtf8());
    qputenv("XDG_DATA_HOME", prefix.filePath("nothing").toUtf8());
    const QString profile = prefix.filePath("share/doc/nimbrel-k5/examples/radio.k5p");
    const QString unnamed = prefix.filePath("launch");
    ASSERT_TRUE(QFile::copy(profile, unnamed));
    QFile empty(prefix.filePath("empty.k5p"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    const QMimeDatabase types;
    for (const QString& file : {profile, unnamed, empty.fileName()})
        EXPECT_EQ(types.mimeTypeForFile(file).name(), "application/x-nimbrel-k5-profile") << file.toStdString();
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

// The lines of a rendered page from the heading HEADING to the next heading as deep or shallower.
std::string PageSection(const std::string& page, const QString& heading)
{
    const QString text = QString::fromStdString(page);
    const auto indent = heading.size() - heading.trimmed().size();
    const QRegularExpression start("^" + QRegularExpression::escape(heading) + "$",
                                   QRegularExpression::MultilineOption);
    const auto found = start.match(text);
    if (!found.hasMatch())
        return {};
    const QRegularExpression next(QString("^ {0,%1}\\S").arg(indent), QRegularExpression::MultilineOption);
    const auto end = next.match(text, found.capturedEnd());
    return text.mid(found.capturedEnd(), end.hasMatch() ? end.capturedStart() - found.capturedEnd() : -1)
        .toStdString();
}

// Each option line of a --help: the option and the first words of what it says ("  --port <NAME>  Serial
// port: COMn, ..." gives "--port" and "Serial port: COMn,").
std::vector<std::pair<QString, QString>> HelpEntries(const std::string& help)
{
    std::vector<std::pair<QString, QString>> entries;
    static const QRegularExpression optionLine("^  (-\\S.*?)  +(\\S+( \\S+){0,2})", QRegularExpression::MultilineOption);
    for (auto lines = optionLine.globalMatch(QString::fromStdString(help)); lines.hasNext();) {
        const auto line = lines.next();
        entries.emplace_back(line.captured(1).split(", ").last().section(' ', 0, 0), line.captured(2));
    }
    return entries;
}

// The options' list of each page is what the program's --help says, option by option under the
// program's OPTIONS or the command's own heading, so that an option added to --help is on the page
// with its words, not just named somewhere in the prose.
TEST_F(Installed, ManualPagesListTheOptionsAsTheHelpSaysThem)
{
    struct Listing {
        QString Program;
        QStringList Arguments;
        QString Heading;
    };
    QList<Listing> listings{{"nimbrel-k5-programmer", {"--help"}, "OPTIONS"},
                            {"nimbrel-k5-sim", {"--help"}, "OPTIONS"}};
    for (const QString& command : HelpCommands(RunInstalled(File("bin/nimbrel-k5"), {"--help"}).Out))
        listings.append({"nimbrel-k5", {command, "--help"}, "   nimbrel-k5 " + command});
    ASSERT_GT(listings.size(), 10);

    for (const Listing& listing : listings) {
        SCOPED_TRACE((listing.Program + " " + listing.Arguments.join(" ")).toStdString());
        const auto help = RunInstalled(File("bin/" + listing.Program), listing.Arguments);
        ASSERT_EQ(help.ExitCode, 0) << help.Err;
        const auto section = PageSection(RenderPage(File("share/man/man1/" + listing.Program + ".1.gz")).Out,
                                         listing.Heading);
        ASSERT_NE(section, "") << "no heading " << listing.Heading.toStdString();
        const auto entries = HelpEntries(help.Out);
        EXPECT_GE(entries.size(), 2u) << help.Out;
        for (const auto& [option, words] : entries) {
            SCOPED_TRACE(option.toStdString());
            EXPECT_TRUE(PageMentions(section, option)) << section;
            QString spaced = QRegularExpression::escape(words);
            spaced.replace("\\ ", "\\s+");
            EXPECT_TRUE(QRegularExpression(spaced).match(QString::fromStdString(section)).hasMatch())
                << words.toStdString() << " not in:\n" << section;
        }
    }
}

} // namespace
