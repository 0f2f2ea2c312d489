#pragma once
// The flight sheet: one page per successfully programmed sonde, printed and put with the payload and
// the launch record. It says which sonde was programmed when, by whom and where, how it transmits,
// what each channel sends and how it was calibrated, the setup string with the echo's verdict and the
// configuration string for Skyledger, and whom a finder of the sonde calls. Laid out here as placed
// texts and boxes on a page, in points; PDF writes that page (WriteFlightSheetPdf), and the window's
// printing paints the same page on the printer, so that both show the same sheet.

#include "CalibrationBudget.h"
#include "ConfigStringGenerator.h"
#include "Exception.h"
#include "ExchangeTrace.h"
#include "ProgrammingHistory.h"
#include "SetupLayout.h"
#include "Translatable.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The paper a sheet is laid out for.
enum class TSheetPaper { A4, Letter };

// Letter where the locale's country uses it (the United States' measures, Canada, Mexico, the
// Philippines and their neighbours in this), A4 everywhere else.
TSheetPaper PaperOfLocale(const QLocale& locale);

// The paper's size in points (1/72 inch): A4 595.28 x 841.89, Letter 612 x 792.
struct TPaperSize {
    double Width = 0;
    double Height = 0;
};
TPaperSize PaperSize(TSheetPaper paper);

// What a sheet tells of one successful attempt.
struct TFlightSheet {
    THistoryEntry Entry;  // the attempt as recorded; Id 0 when the history did not record it
    // What a manual channel's calibration was fitted to ("[0.500; 4.500] volts --> [0; 100]"), where the
    // attempt's programmer still knows it: the setup string keeps only the equation.
    std::array<std::optional<TText>, SetupLayout::ChannelCount> Calibrations;
    // The same calibration as a line, for the deviations of the channel's budget; nothing where the
    // points are not known, and the budget then says what is sent without them.
    std::array<std::optional<TCalibrationLine>, SetupLayout::ChannelCount> CalibrationLines;
    QString Contact;  // whom a finder of the sonde calls: lines as the operator wrote them
};

// Keeps in `sheet` what each manual channel of `channels` was fitted to, its volts read with the user's
// decimal separator.
void KeepCalibrations(TFlightSheet& sheet, const TChannelConfigs& channels);

// The faces a sheet's texts are set in: a sans-serif face, its bold, and a fixed-width face for the
// strings a person compares character by character.
enum class TSheetFace { Regular, Bold, Fixed };

// A text on the page: its baseline's left end `Y` points below the paper's top edge.
struct TSheetText {
    double X = 0;
    double Y = 0;
    TSheetFace Face = TSheetFace::Regular;
    double Size = 10;  // in points
    QString Text;
};

// A frame drawn on the page, its top left corner `Y` points below the paper's top edge.
struct TSheetFrame {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
};

struct TSheetPage {
    TPaperSize Paper;
    std::vector<TSheetText> Texts;
    std::vector<TSheetFrame> Frames;
};

// The sheet of `sheet` on `paper`, in the language the user reads (the dates and times in the user's
// locale), with the sonde, operator, station, flight and note where the attempt has them; each manual
// channel with its calibration record as the attempt's channels hold it (for an attempt from the
// history, its table `channels`) and its equation's budget lines: every text from outside (those, the
// port, the identifier, the record, the contact) is shown escaped (ShownText).
TSheetPage FlightSheetPage(const TFlightSheet& sheet, TSheetPaper paper);

// The pages as one PDF document titled `title`, its texts in the PDF's standard Helvetica and Courier
// faces (Western European characters as themselves, others as \uNNNN).
QByteArray SheetPdf(const std::vector<TSheetPage>& pages, const QString& title);

// The sheet was not written. Message: "PATH: reason", both escaped.
class EFlightSheetNotSaved : public Exception {
public:
    using Exception::Exception;
};

// Writes the sheet as a PDF to `path`, whole or not at all (WriteWholeFile): a failure leaves what was
// at `path` as it was. What is not a regular file or a new name, and the programming history's own
// files, are refused. Raises EFlightSheetNotSaved.
void WriteFlightSheetPdf(const QString& path, const TSheetPage& page);
