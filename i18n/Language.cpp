#include "Language.h"

#include "TextConversion.h"
#include "TransmissionSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifndef _WIN32
#include <clocale>
#endif

namespace {

// The program's own translations are built into it; Qt's come with Qt (on Windows, in the
// installation's translations folder).
constexpr const char* ProgramCatalogue = "nimbrel-k5";
constexpr const char* ProgramCatalogueFolder = ":/i18n";
constexpr const char* QtCatalogue = "qtbase";

// Qt's own texts of every program's --help, carried in the program's catalogue under Qt's context: a
// system's Qt catalogue may lack them (Debian 12's French one lacks the help lines and sets its colons
// apart with a plain blank), and the version line then reads alike in all three programs whatever Qt
// catalogue the system has. The program's catalogue is installed after Qt's: its entries win.
[[maybe_unused]] constexpr const char* QtHelpTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
};

// Installs the catalogue `name` of the user's first language that has one, else of `fallback` when
// that is given.
void InstallCatalogue(const QString& name, const QString& folder, const QLocale& fallback = QLocale::c())
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder) ||
        (fallback != QLocale::c() && translator->load(fallback, name, QStringLiteral("_"), folder)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// Where Qt's catalogues are: Qt's own folder on Linux; on Windows the installation's translations
// folder beside the programs, which Qt would look for above them.
QString QtCatalogueFolder()
{
#ifdef _WIN32
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

void InstallTranslations()
{
    InstallCatalogue(QString::fromLatin1(QtCatalogue), QtCatalogueFolder());
    // A user whose language the program lacks (or the C locale) reads English, whose catalogue gives the
    // singular of the counted texts: "1 attempt".
    InstallCatalogue(QString::fromLatin1(ProgramCatalogue), QString::fromLatin1(ProgramCatalogueFolder),
                     QLocale(QLocale::English));
}

void KeepSystemTextsInEnglish()
{
#ifndef _WIN32
    // strerror, and Qt's texts of a failed file operation made from it, follow LC_MESSAGES.
    std::setlocale(LC_MESSAGES, "C");
#endif
}

QString CoreText(const std::string& source)
{
    return QCoreApplication::translate(CoreContext, source.c_str());
}

QString CoreText(const TText& text)
{
    if (!text.Marked)
        return QString::fromStdString(text.Source);
    const std::string pattern = (text.Count ? CountedShown(CoreContext, text.Source.c_str(), text.Singular, *text.Count)
                                            : QCoreApplication::translate(CoreContext, text.Source.c_str()))
                                    .toStdString();
    std::vector<std::string> pieces;
    for (const TText& arg : text.Args)
        pieces.push_back(CoreText(arg).toStdString());
    return QString::fromStdString(FillPlaceholders(pattern, pieces));
}

QString CountedShown(const char* context, const char* plural, const char* singular, long long count)
{
    const QString translated = QCoreApplication::translate(context, plural, nullptr, static_cast<int>(count));
    // Untranslated, Qt gives the plural source whatever the count; English has its own singular.
    if (translated != QString::fromStdString(FillPlaceholders(plural, {}, count)))
        return translated;
    return QString::fromStdString(FillPlaceholders(EnglishWording(plural, singular, count), {}, count));
}

QString ErrorListShown(const std::vector<std::string>& messages)
{
    std::vector<std::string> shown;
    for (const std::string& message : messages)
        shown.push_back(CoreText(message).toStdString());
    return QString::fromStdString(ErrorListText(CoreText(ErrorListHeading(messages.size())).toStdString(), shown));
}

QString SeparatorAdviceShown(const std::vector<std::string>& texts)
{
    QString advice;
    for (const TText& line : SeparatorAdviceLines(texts, UserDecimalSeparator()))
        advice += CoreText(line) + u'\n';
    return advice;
}
