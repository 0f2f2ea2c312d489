/*
 * Lays out one programming attempt as a single page and turns such pages into a PDF, built here
 * byte by byte. FlightSheetPage sends the attempt through TSheetWriter, which collects placed
 * texts and frames measured from the top of the paper. SheetPdf makes PDF objects of them through
 * PageContent, where heights are flipped to PDF's bottom-up axis, and WriteFlightSheetPdf hands
 * the bytes to WriteWholeFile. KeepCalibrations copies the calibration points from the channel
 * configurations into the sheet, since the page takes them from there and not from the decoded
 * setup string.
 */
#include "FlightSheet.h"

#include "SupportReport.h"

#include "Language.h"
#include "SetupDecoder.h"
#include "TextConversion.h"
#include "ShownQText.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cmath>
#include <map>

namespace {

// Takes a variable, which the translation tools cannot read, so callers wrap their literals in
// QT_TRANSLATE_NOOP with this same context; a literal without it would not reach the catalogues.
QString Tr(const char* text)
{
    return QCoreApplication::translate("FlightSheet", text);
}

// The page's measures, in points.
constexpr double Margin = 50;
// Values start at x = 50 + 150 = 200 points.
constexpr double LabelWidth = 150;
constexpr double TitleSize = 18;
constexpr double HeadingSize = 12;
constexpr double TextSize = 9.5;
constexpr double LineStep = 12.5;
constexpr double HeadingStep = 24;
// A value longer than this many characters goes on below, so that it stays inside the page's margin
// in the widest of the faces' letters that texts usually hold.
constexpr int ValueCharacters = 70;
// The setup string goes in lines of this many characters of the fixed-width face.
constexpr int FixedCharacters = 59;
// A contact's line in the finder's box, in its larger face.
constexpr int ContactCharacters = 64;

// `text` in lines of at most `width` characters, broken at a space where a line has one.
QStringList Wrapped(const QString& text, int width)
{
    QStringList lines;
    QString rest = text;
    while (rest.size() > width) {
        // The search starts at index `width`, so a space just after a full line still allows a
        // line of exactly `width` characters. With width 10, "hello world again" gives "hello",
        // "world" and "again".
        qsizetype cut = rest.lastIndexOf(QLatin1Char(' '), width);
        // Without a space, or with one only at the very start, the line is cut hard at `width`.
        // The cut is thus at least 1 and the loop ends.
        if (cut <= 0)
            cut = width;
        lines << rest.left(cut);
        rest = rest.mid(cut).trimmed();
    }
    // Added even when empty, so the result has at least one line and Row prints its label beside
    // an empty value.
    lines << rest;
    return lines;
}

// Lays out the sheet from the top down.
class TSheetWriter {
public:
    explicit TSheetWriter(TPaperSize paper) { Page.Paper = paper; }

    void Title(const QString& text)
    {
        // Y moves down before the text is put, as Y is the baseline: the title stands at 50 + 18 =
        // 68 points, its letters reaching up towards the margin.
        Y += TitleSize;
        Put(Margin, TSheetFace::Bold, TitleSize, text);
        Y += 6;
    }
    void Line(const QString& text, TSheetFace face = TSheetFace::Regular)
    {
        Y += LineStep;
        Put(Margin, face, TextSize, text);
    }
    void Heading(const QString& text)
    {
        Y += HeadingStep;
        Put(Margin, TSheetFace::Bold, HeadingSize, text);
        Y += 2;
    }
    // A label and its value beside it; a long value goes on in further lines.
    void Row(const QString& label, const QString& value, TSheetFace face = TSheetFace::Regular)
    {
        // A full line of the fixed-width face, whose characters are 0.6 of the size wide, takes 59
        // x 0.6 x 9.5 = 336.3 points. From x = 200 it ends at 536.3, inside A4's right margin at
        // 545.28.
        const int width = face == TSheetFace::Fixed ? FixedCharacters : ValueCharacters;
        const QStringList lines = Wrapped(value, width);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            Y += LineStep;
            if (k == 0)
                Put(Margin, TSheetFace::Bold, TextSize, label);
            Put(Margin + LabelWidth, face, TextSize, lines[k]);
        }
    }
    // Lines inside a frame across the page, under a bold first line.
    void Framed(const QString& heading, const QStringList& lines)
    {
        Y += HeadingStep;
        // The frame's top is noted before the lines are laid out and its height taken after them,
        // so it grows with the text: two lines give 4 + 12.5 + 2 x 14.5 + 10 = 55.5 points.
        const double top = Y;
        Y += 4;
        Y += LineStep;
        Put(Margin + 8, TSheetFace::Bold, HeadingSize, heading);
        for (const QString& line : lines) {
            Y += LineStep + 2;
            Put(Margin + 8, TSheetFace::Regular, HeadingSize, line);
        }
        Y += 10;
        Page.Frames.push_back({Margin, top, Page.Paper.Width - 2 * Margin, Y - top});
    }

    TSheetPage Page;

private:
    void Put(double x, TSheetFace face, double size, const QString& text)
    {
        Page.Texts.push_back({x, Y, face, size, text});
    }

    // The baseline of the last text put, in points from the top of the paper. Each method advances
    // it, so the order of calls is the order on the page.
    double Y = Margin;
};

// When the attempt started: the date and time in the user's locale and time zone, and as recorded.
QString StartedText(const std::string& started)
{
    // A text that does not parse as an ISO date is shown as it was recorded instead of being
    // dropped.
    const QDateTime utc = QDateTime::fromString(QString::fromStdString(started), Qt::ISODateWithMs);
    if (!utc.isValid())
        return ShownQText(started);
    const QDateTime local = utc.toLocalTime();
    const QLocale locale;
    // One arg call with three texts fills the places in a single pass, so a "%1" inside a text put
    // in would not be filled again.
    return Tr(QT_TRANSLATE_NOOP("FlightSheet", "%1, %2 (%3 UTC)"))
        .arg(locale.toString(local.date(), QLocale::LongFormat),
             local.time().toString(QStringLiteral("HH:mm:ss")),
             utc.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

void TransmissionRows(TSheetWriter& sheet, const TSetupSettings& setup)
{
    const bool radio = setup.Mode == TTransmissionMode::Radio;
    sheet.Heading(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Transmission")));
    sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Mode:")), radio ? Tr(QT_TRANSLATE_NOOP("FlightSheet", "Morse code over the radio")) : Tr(QT_TRANSLATE_NOOP("FlightSheet", "text over the serial line")));
    if (radio) {
        sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Callsign:")), ShownQText(setup.Callsign));
        sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Morse dot time:")), Tr(QT_TRANSLATE_NOOP("FlightSheet", "%1 ms")).arg(setup.DotTimeMs));
    } else {
        // The quotes make blanks at either end of the identifier visible on paper.
        sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Identifier:")), QLatin1Char('"') + ShownQText(QString::fromLatin1(setup.Identifier)) +
                                         QLatin1Char('"'));
        sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Delimiter:")),
                  setup.Delimiter == TDelimiterChoice::Comma ? Tr(QT_TRANSLATE_NOOP("FlightSheet", "comma")) : Tr(QT_TRANSLATE_NOOP("FlightSheet", "tab")));
        sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Baud:")), CoreText(BaudText(setup)));
    }
    sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Delay:")), Tr(QT_TRANSLATE_NOOP("FlightSheet", "%1 ms")).arg(setup.DelayMs));
}

// The channel numbered `number` as the attempt recorded it; nothing in an attempt recorded before its
// channels were kept.
const TAttemptChannel* RecordedChannel(const THistoryAttempt& attempt, int number)
{
    // Searched by the channel's number, not by position, so a list with gaps still gives the right
    // channel. The pointer leads into `attempt` and holds only as long as its channels do.
    for (const TAttemptChannel& channel : attempt.Channels)
        if (channel.Channel == number)
            return &channel;
    return nullptr;
}

// A calibration record's fields that hold a text, each as "Calibrated on: 2026-12-01".
QStringList RecordTexts(const TCalibrationRecord& record)
{
    QStringList texts;
    // Each table entry holds a label and a pointer to the record's member, so a field added to
    // CalibrationRecordFields appears here without a change.
    for (const TCalibrationRecordField& field : CalibrationRecordFields)
        if (!(record.*field.Text).empty())
            texts << Tr(QT_TRANSLATE_NOOP("FlightSheet", "%1: %2")).arg(CoreText(std::string(field.Label)), ShownQText(record.*field.Text));
    return texts;
}

// Below a manual channel's equation: its calibration points, its record and the equation's budget.
void ManualRows(TSheetWriter& sheet, const TFlightSheet& attempt, std::size_t k, const TEquationNumbers& equation)
{
    const std::optional<TText>& calibration = attempt.Calibrations[k];
    sheet.Row(QString(), calibration ? Tr(QT_TRANSLATE_NOOP("FlightSheet", "calibrated to %1")).arg(CoreText(*calibration))
                                     : Tr(QT_TRANSLATE_NOOP("FlightSheet", "its calibration points were not kept with this attempt")));
    // `k` counts from 0, but recorded channels are numbered from 1.
    if (const TAttemptChannel* recorded = RecordedChannel(attempt.Entry.Attempt, static_cast<int>(k) + 1))
        for (const QString& text : RecordTexts(recorded->Record))
            sheet.Row(QString(), text);
    // The last channel measures a frequency and the others a voltage, which decides how the budget
    // is worked out.
    const TChannelKind kind = k + 1 == SetupLayout::ChannelCount ? TChannelKind::Frequency : TChannelKind::Voltage;
    const TCalibrationBudget budget = CalibrationBudget(kind, equation, attempt.CalibrationLines[k]);
    for (const TText& line : BudgetLines(budget, UserDecimalSeparator()))
        sheet.Row(QString(), CoreText(line));
}

void ChannelRows(TSheetWriter& sheet, const TSetupSettings& setup, const TFlightSheet& attempt)
{
    sheet.Heading(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Channels")));
    // The equation comes from the decoded setup string, while ManualRows looks up the points by
    // the same index `k` in the sheet. Both must therefore keep the channels in the same order.
    for (std::size_t k = 0; k < setup.Channels.size(); ++k) {
        const TSetupChannel& channel = setup.Channels[k];
        const QString label = Tr(QT_TRANSLATE_NOOP("FlightSheet", "Channel %1:")).arg(k + 1);
        if (!channel.Used) {
            sheet.Row(label, Tr(QT_TRANSLATE_NOOP("FlightSheet", "not sent")));
            continue;
        }
        const TEquationNumbers equation{channel.Multiplier, channel.Offset, channel.Divisor};
        sheet.Row(label, Tr(QT_TRANSLATE_NOOP("FlightSheet", "sent: %1, %2"))
                             .arg(CoreText(channel.Calculation), QString::fromStdString(EquationText(equation))));
        if (channel.CalcType == ctManual)
            ManualRows(sheet, attempt, k, equation);
    }
}

// The echo row is a fixed text and no outcome is looked at here, so the sheet is meant only for
// attempts whose echo matched.
void SetupRows(TSheetWriter& sheet, const THistoryAttempt& attempt)
{
    sheet.Heading(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Setup and echo")));
    sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Setup string:")), ShownQText(attempt.Setup), TSheetFace::Fixed);
    sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Echo:")), Tr(QT_TRANSLATE_NOOP("FlightSheet", "the sonde sent back the setup string unchanged: verified")));
    sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Configuration string:")), ShownQText(attempt.Configuration), TSheetFace::Fixed);
}

QStringList ContactLines(const QString& contact)
{
    QStringList lines;
    // Blank lines are dropped and long ones wrapped, so a contact of blanks alone also ends up
    // with the lines to write on.
    for (const QString& line : contact.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << Wrapped(ShownQText(line.trimmed()), ContactCharacters);
    // Without a contact, room to write one by hand.
    if (lines.isEmpty())
        lines << QString(60, QLatin1Char('_')) << QString(60, QLatin1Char('_'));
    return lines;
}

// ---- PDF --------------------------------------------------------------------------------------

// The characters of Windows-1252 beyond Latin-1, by their byte: the PDF's WinAnsiEncoding.
const std::map<char16_t, unsigned char> WinAnsiExtras{
    {u'€', 0x80}, {u'‚', 0x82}, {u'ƒ', 0x83}, {u'„', 0x84}, {u'…', 0x85}, {u'†', 0x86}, {u'‡', 0x87},
    {u'ˆ', 0x88}, {u'‰', 0x89}, {u'Š', 0x8a}, {u'‹', 0x8b}, {u'Œ', 0x8c}, {u'Ž', 0x8e}, {u'‘', 0x91},
    {u'’', 0x92}, {u'“', 0x93}, {u'”', 0x94}, {u'•', 0x95}, {u'–', 0x96}, {u'—', 0x97}, {u'˜', 0x98},
    {u'™', 0x99}, {u'š', 0x9a}, {u'›', 0x9b}, {u'œ', 0x9c}, {u'ž', 0x9e}, {u'Ÿ', 0x9f},
    // The narrow no-break space of French punctuation prints as the no-break space the faces have.
    {u'\u202f', 0xa0}};

// `text` as a PDF string in WinAnsiEncoding, kept to printable ASCII: "(Gr\374\337e)".
QByteArray PdfString(const QString& text)
{
    QByteArray bytes;
    // Brackets and the backslash would end or alter a PDF string and get a backslash before them.
    // Other bytes become three octal digits, the most PDF reads, so a digit after them stays text:
    // the euro sign, byte 0x80, followed by 5 is \2005.
    const auto put = [&bytes](unsigned char c) {
        if (c == '(' || c == ')' || c == '\\')
            bytes += '\\';
        if (c >= 0x20 && c < 0x7f)
            bytes += static_cast<char>(c);
        else
            bytes += QByteArray::number(c, 8).rightJustified(3, '0').prepend('\\');
    };
    // Going through UCS-4 joins surrogate pairs, so a character beyond 16 bits is handled once and
    // not as two halves.
    for (const char32_t c : text.toUcs4()) {
        if ((c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff)) {
            // The range check comes before the cast, which would cut U+12013 down to U+2013 and
            // print a dash in its place.
            put(static_cast<unsigned char>(c));
        } else if (const auto found = c <= 0xffff ? WinAnsiExtras.find(static_cast<char16_t>(c)) : WinAnsiExtras.end();
                   found != WinAnsiExtras.end()) {
            put(found->second);
        } else {
            for (const char e : QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toLatin1())
                put(static_cast<unsigned char>(e));
        }
    }
    return '(' + bytes + ')';
}

// PDF wants "." in numbers, and QByteArray::number writes it whatever the locale.
QByteArray Number(double value)
{
    return QByteArray::number(std::round(value * 100) / 100, 'f', 2);
}

// The names must match the font resources SheetPdf gives each page: /F1 is object 3, /F2 object 4
// and /F3 object 5.
const char* FontName(TSheetFace face)
{
    switch (face) {
    case TSheetFace::Bold: return "/F2";
    case TSheetFace::Fixed: return "/F3";
    case TSheetFace::Regular: break;
    }
    return "/F1";
}

QByteArray PageContent(const TSheetPage& page)
{
    QByteArray content;
    content += "0.8 w\n";
    // PDF places a rectangle by its lower edge, counted from the bottom, so the height is
    // subtracted as well: on A4 a frame at 700 with height 55.5 starts at 841.89 - 700 - 55.5 =
    // 86.39.
    for (const TSheetFrame& frame : page.Frames)
        content += Number(frame.X) + ' ' + Number(page.Paper.Height - frame.Y - frame.Height) + ' ' +
                   Number(frame.Width) + ' ' + Number(frame.Height) + " re S\n";
    for (const TSheetText& text : page.Texts) {
        // Row puts an empty label beside continued details; such texts draw nothing and are left
        // out.
        if (text.Text.isEmpty())
            continue;
        content += QByteArray("BT ") + FontName(text.Face) + ' ' + Number(text.Size) + " Tf " + Number(text.X) +
                   ' ' + Number(page.Paper.Height - text.Y) + " Td " + PdfString(text.Text) + " Tj ET\n";
    }
    return content;
}

}  // namespace

TSheetPaper PaperOfLocale(const QLocale& locale)
{
    if (locale.measurementSystem() == QLocale::ImperialUSSystem)
        return TSheetPaper::Letter;
    // These territories count as metric by their locale yet print on Letter, so the measurement
    // system alone would give them A4.
    switch (locale.territory()) {
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::PuertoRico:
        return TSheetPaper::Letter;
    default:
        return TSheetPaper::A4;
    }
}

TPaperSize PaperSize(TSheetPaper paper)
{
    // Points are 1/72 inch: Letter is 8.5 x 72 = 612 by 11 x 72 = 792, and A4's 210 mm are 210 /
    // 25.4 x 72 = 595.28.
    if (paper == TSheetPaper::Letter)
        return {612, 792};
    return {595.28, 841.89};
}

void KeepCalibrations(TFlightSheet& sheet, const TChannelConfigs& channels)
{
    // Stops at the shorter of the two lists. Channels that are not manual are reset, so a sheet
    // filled a second time keeps no points from before; every channel pointer visited must be set.
    for (std::size_t k = 0; k < channels.size() && k < sheet.Calibrations.size(); ++k) {
        const bool manual = channels[k]->CalcType == ctManual;
        sheet.Calibrations[k] = manual ? std::optional(channels[k]->ManualDescription) : std::nullopt;
        sheet.CalibrationLines[k] = manual ? CalibrationLineOf(*channels[k], UserDecimalSeparator()) : std::nullopt;
    }
}

TSheetPage FlightSheetPage(const TFlightSheet& attempt, TSheetPaper paper)
{
    const THistoryEntry& entry = attempt.Entry;
    TSheetWriter sheet(PaperSize(paper));
    sheet.Title(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Flight Sheet")));
    const QString program = QStringLiteral(K5_PROGRAM_NAME) + QLatin1Char(' ') + ShownQText(entry.Attempt.Version);
    // An Id of 0 means the attempt has no number in the history, and the line leaves it out.
    sheet.Line(entry.Id ? Tr(QT_TRANSLATE_NOOP("FlightSheet", "Programmed with %1, attempt %2 in the programming history")).arg(program).arg(entry.Id)
                        : Tr(QT_TRANSLATE_NOOP("FlightSheet", "Programmed with %1")).arg(program));

    sheet.Heading(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Sonde and flight")));
    const TSondeIdentity& identity = entry.Attempt.Identity;
    // What the attempt knows of its sonde and flight; an attempt recorded without them has none of these.
    const std::pair<const char*, const std::optional<std::string>&> identityRows[] = {
        {QT_TRANSLATE_NOOP("FlightSheet", "Sonde:"), identity.Sonde},
        {QT_TRANSLATE_NOOP("FlightSheet", "Operator:"), identity.Operator},
        {QT_TRANSLATE_NOOP("FlightSheet", "Station:"), identity.Station},
        {QT_TRANSLATE_NOOP("FlightSheet", "Flight:"), identity.Flight},
        {QT_TRANSLATE_NOOP("FlightSheet", "Note:"), identity.Note},
    };
    // The labels above are only marked for translation and get translated here. A field without a
    // value leaves no row.
    for (const auto& [label, value] : identityRows)
        if (value)
            sheet.Row(Tr(label), ShownQText(*value));
    sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Programmed:")), StartedText(entry.Started));
    sheet.Row(Tr(QT_TRANSLATE_NOOP("FlightSheet", "Port:")), ShownQText(entry.Attempt.Port));

    // A setup string that cannot be decoded costs only the Transmission and Channels sections;
    // SetupRows still prints the string itself.
    const std::optional<TDecodedSetup> decoded = DecodeSetup(entry.Attempt.Setup);
    if (decoded) {
        const TSetupSettings setup = ExplainSetup(*decoded);
        TransmissionRows(sheet, setup);
        ChannelRows(sheet, setup, attempt);
    }
    SetupRows(sheet, entry.Attempt);
    sheet.Framed(Tr(QT_TRANSLATE_NOOP("FlightSheet", "If found, please contact:")), ContactLines(attempt.Contact));
    return sheet.Page;
}

QByteArray SheetPdf(const std::vector<TSheetPage>& pages, const QString& title)
{
    // Objects 1 catalogue, 2 page tree, 3 to 5 the faces, 6 the document's information, then a page and
    // its content for each page.
    std::vector<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", {},
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>",
        "<< /Title " + PdfString(title) + " /Creator " + PdfString(QStringLiteral(K5_PROGRAM_NAME)) + " >>"};
    QByteArray kids;
    for (const TSheetPage& page : pages) {
        // Object numbers are vector positions plus one, so the first page is 7 and its content 8,
        // the next 9 and 10. The page refers to its content as pageObject + 1, so the two must be
        // pushed one right after the other.
        const int pageObject = static_cast<int>(objects.size()) + 1;
        kids += QByteArray::number(pageObject) + " 0 R ";
        const QByteArray content = PageContent(page);
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(page.Paper.Width) + ' ' +
                          Number(page.Paper.Height) + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R /F3 5 0 R >> >> " +
                          "/Contents " + QByteArray::number(pageObject + 1) + " 0 R >>");
        objects.push_back("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                          "endstream");
    }
    // The page tree's place was held empty, because its list of kids is known only once every page
    // has its number.
    objects[1] = "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " + QByteArray::number(pages.size()) + " >>";

    // The bytes above 0x7f in the second line tell tools that the file is binary, so that they do
    // not convert its line ends and shift the offsets.
    QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<qsizetype> offsets;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        // Taken before the object is appended, since the cross-reference table needs the byte
        // where "1 0 obj" begins; for the first object that is 15, the length of the header.
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table also counts entry 0, the head of the free list: one page makes 8 objects and 9
    // entries.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, as readers reach one by multiplying; the blank before
    // the line end belongs to that length.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R /Info 6 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

void WriteFlightSheetPdf(const QString& path, const TSheetPage& page)
{
    const auto notSaved = [&path](const QString& reason) {
        return EFlightSheetNotSaved((ShownQText(path) + QStringLiteral(": ") + ShownQText(reason)).toStdString());
    };
    // Checked before anything is written, because WriteWholeFile would replace the history file
    // with the PDF.
    if (IsHistoryFile(path))
        throw notSaved(Tr(QT_TRANSLATE_NOOP("FlightSheet", "this file belongs to the programming history; write the flight sheet to another file")));
    // An empty reason means that the file was written.
    if (const QString reason = WriteWholeFile(path, SheetPdf({page}, Tr(QT_TRANSLATE_NOOP("FlightSheet", "Flight Sheet")))); !reason.isEmpty())
        throw notSaved(reason);
}
