// nimbrel-k5 sheet [ID] --pdf FILE: the flight sheet of a successful attempt as a PDF.

#include "CommandLine.h"
#include "Commands.h"

#include "FlightSheet.h"
#include "ProgramResult.h"
#include "ProgrammingHistory.h"
#include "ShownQText.h"

#include <QCoreApplication>

#include <iostream>
#include <variant>

namespace {

// The extraction tool sees just a variable here, so each literal passed in carries its own
// QT_TRANSLATE_NOOP mark with this same context.
QString Tr(const char* text)
{
    return QCoreApplication::translate("SheetCommand", text);
}

const QCommandLineOption& PdfOption()
{
    // Built on the first call and kept, so the help is translated then, and the same option serves
    // for registering, testing and reading.
    static const QCommandLineOption option(QStringLiteral("pdf"), Tr(QT_TRANSLATE_NOOP("SheetCommand", "write the sheet as a PDF to FILE")),
                                           QStringLiteral("FILE"));
    return option;
}

const QCommandLineOption& ContactOption()
{
    static const QCommandLineOption option(
        QStringLiteral("contact"),
        Tr(QT_TRANSLATE_NOOP("SheetCommand", "whom a finder of the sonde calls, printed in the sheet's \"If found\" box (a line break in TEXT "
           "starts a new line); without it the box has room to write by hand")),
        QStringLiteral("TEXT"));
    return option;
}

bool Succeeded(const THistoryEntry& entry)
{
    // An attempt without a recorded result does not count as a success. The comparison is with the
    // name of the result, as the history holds text.
    return entry.Result && QString::fromStdString(*entry.Result) == ProgramResultName(prSuccess);
}

// The newest successful attempt, read page by page so that a long history is not read whole.
std::optional<THistoryEntry> NewestSuccess(THistoryReader& history)
{
    constexpr std::int64_t Page = 200;
    // Steps through offsets 0, 200, 400 and so on until a success turns up. A page that is not
    // full is the last: 450 attempts end on a page of 50, while exactly 400 take a third read,
    // which comes back empty.
    for (std::int64_t offset = 0;; offset += Page) {
        const std::vector<THistoryEntry> entries = history.Newest(offset, Page);
        for (const THistoryEntry& entry : entries)
            if (Succeeded(entry))
                return entry;
        if (static_cast<std::int64_t>(entries.size()) < Page)
            return std::nullopt;
    }
}

// The attempt the sheet is for; what keeps it from having one is said on standard error and answered as
// the exit code.
std::variant<THistoryEntry, int> SheetAttempt(std::optional<std::int64_t> id)
{
    // Opening the history and reading it both lie inside the try, so an unavailable history gives
    // the same exit code from either.
    try {
        THistoryReader history(HistoryPath());
        if (!id) {
            if (std::optional<THistoryEntry> newest = NewestSuccess(history))
                return *newest;
            std::cerr << "nimbrel-k5 sheet: "
                      << Tr(QT_TRANSLATE_NOOP("SheetCommand", "the programming history holds no successful attempt")).toStdString() << "\n";
            return ExitUnknownAttempt;
        }
        // The id is known to be present from here on, which the uses of *id below rely on.
        const std::optional<THistoryTrace> traced = history.Traced(id);
        if (!traced) {
            std::cerr << "nimbrel-k5 sheet: "
                      << Tr(QT_TRANSLATE_NOOP("SheetCommand", "no attempt %1 in the programming history")).arg(*id).toStdString() << "\n";
            return ExitUnknownAttempt;
        }
        // An attempt asked for by id is refused when it failed; the newest success is not put in
        // its place, since the sheet would then describe another attempt.
        if (!Succeeded(traced->Entry)) {
            std::cerr << "nimbrel-k5 sheet: "
                      << Tr(QT_TRANSLATE_NOOP("SheetCommand", "attempt %1 did not program its sonde; a flight sheet is only for a successful attempt"))
                             .arg(*id)
                             .toStdString()
                      << "\n";
            return ExitUnknownAttempt;
        }
        // Copied into the answer, because the trace and the reader both end with this block.
        return traced->Entry;
    } catch (const EHistoryUnavailable& e) {
        std::cerr << "nimbrel-k5 sheet: " << e.what() << "\n";
        return ExitNoInput;
    }
}

}  // namespace

int RunSheet(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Tr(QT_TRANSLATE_NOOP("SheetCommand", "Writes the flight sheet of a successful attempt (the newest when no ID is given) as a one-page PDF, "
           "A4 or Letter as the locale uses: the sonde, when it was programmed, the transmission settings, what "
           "each channel sends and its equation, the setup string with the echo's verdict, the configuration "
           "string and an \"If found\" box. The file is written whole or not at all.")));
    parser.addPositionalArgument(QStringLiteral("ID"), Tr(QT_TRANSLATE_NOOP("SheetCommand", "the attempt's id, as history --json gives it")),
                                 QStringLiteral("[ID]"));
    parser.addOption(PdfOption());
    parser.addOption(ContactOption());
    if (!ParseCommandLine(parser, arguments, 1))
        return ExitSuccess;
    const std::optional<std::int64_t> id = AttemptId(parser.positionalArguments());
    // Tested before the history is opened, so a forgotten --pdf is reported as a usage error
    // whatever state the history is in.
    if (!parser.isSet(PdfOption()))
        throw TUsageError(Tr(QT_TRANSLATE_NOOP("SheetCommand", "missing --pdf FILE")).toStdString());
    const QString path = parser.value(PdfOption());

    const std::variant<THistoryEntry, int> attempt = SheetAttempt(id);
    // An int in the variant means that the reason is already on standard error, so nothing more is
    // said here.
    if (const int* exitCode = std::get_if<int>(&attempt))
        return *exitCode;
    TFlightSheet sheet;
    sheet.Entry = std::get<THistoryEntry>(attempt);
    // Without --contact this is an empty string, which stands for the box left open for
    // handwriting.
    sheet.Contact = parser.value(ContactOption());
    try {
        // The paper follows the default locale of the program. Just the failure to save is caught
        // here; other exceptions pass to the caller.
        WriteFlightSheetPdf(path, FlightSheetPage(sheet, PaperOfLocale(QLocale())));
    } catch (const EFlightSheetNotSaved& e) {
        std::cerr << "nimbrel-k5 sheet: "
                  << Tr(QT_TRANSLATE_NOOP("SheetCommand", "the flight sheet was not written: %1")).arg(QString::fromStdString(e.what())).toStdString()
                  << "\n";
        return ExitCannotCreate;
    }
    // The path is filled in last, so a percent sign in it cannot be mistaken for a place still to
    // be filled.
    std::cout << Tr(QT_TRANSLATE_NOOP("SheetCommand", "The flight sheet of attempt %1 is in %2.")).arg(sheet.Entry.Id).arg(ShownQText(path)).toStdString()
              << "\n";
    return ExitSuccess;
}
