/*
 * Shows a flight sheet in a small dialog and puts it on paper or in a PDF. The dialog keeps its
 * own copy of the sheet, and Page joins it with the contact typed at that moment and lays it out
 * for the locale's paper. Printing paints that page through PaintSheetPage; saving passes it to
 * WriteFlightSheetPdf. The contact goes through the window's settings store, read when the dialog
 * is built and written back by printing and saving.
 */
#include "FlightSheetPrinting.h"

#include "MessageBoxes.h"
#include "ProfileFiles.h"
#include "ShownQText.h"
#include "StandardButton.h"
#include "StoredSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

QFont FaceFont(TSheetFace face, double size)
{
    // Bold is the general face made heavier, so only Fixed picks another family.
    QFont font = QFontDatabase::systemFont(face == TSheetFace::Fixed ? QFontDatabase::FixedFont
                                                                     : QFontDatabase::GeneralFont);
    font.setBold(face == TSheetFace::Bold);
    font.setPointSizeF(size);
    return font;
}

QPageSize PageSizeOf(const TPaperSize& paper)
{
    // The fuzzy match lets a size a fraction of a point off a standard one still count as that
    // standard size, so 595.3 x 841.9 points becomes A4.
    return QPageSize(QSizeF(paper.Width, paper.Height), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}

// The name offered for the sheet's file: the sonde's attempt and its day.
QString SheetFileName(const THistoryEntry& entry)
{
    // The first ten characters of an ISO time are year, month and day with dashes; without the
    // dashes eight digits remain.
    const QString day = QString::fromStdString(entry.Started).left(10).remove(QLatin1Char('-'));
    // An Id of 0 is left out of the name; an Id of 12 gives flight-sheet-12- and the day.
    return entry.Id ? QStringLiteral("flight-sheet-%1-%2.pdf").arg(entry.Id).arg(day)
                    : QStringLiteral("flight-sheet-%1.pdf").arg(day);
}

}  // namespace

void PaintSheetPage(QPagedPaintDevice& device, const TSheetPage& page)
{
    // The layout is set before the painter begins, because a paged device applies a new one only
    // to a page not yet started.
    device.setPageLayout(QPageLayout(PageSizeOf(page.Paper), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&device);
    // Points on the paper to the device's pixels; the fonts are sized in points by the device itself.
    const double scale = device.logicalDpiX() / 72.0;
    const QRectF full = device.pageLayout().fullRectPoints();
    const QRectF paint = device.pageLayout().paintRectPoints();
    // The painter's zero point is the corner of the printable area, not of the paper. With 12
    // point margins origin is -12, so a frame at X 48 is drawn at 36 points, which is 300 pixels
    // at 600 dpi.
    const QPointF origin = full.topLeft() - paint.topLeft();
    for (const TSheetFrame& frame : page.Frames)
        painter.drawRect(QRectF((origin.x() + frame.X) * scale, (origin.y() + frame.Y) * scale, frame.Width * scale,
                                frame.Height * scale));
    for (const TSheetText& text : page.Texts) {
        painter.setFont(FaceFont(text.Face, text.Size));
        // The point given to drawText is the left end of the baseline, so a text's Y is its
        // baseline and not its top.
        painter.drawText(QPointF((origin.x() + text.X) * scale, (origin.y() + text.Y) * scale), text.Text);
    }
}

TFlightSheetDialog::TFlightSheetDialog(TFlightSheet sheet, QWidget* parent)
    : QDialog(parent), Sheet(std::move(sheet))
{
    setObjectName(QStringLiteral("FlightSheetDialog"));
    setWindowTitle(tr("Flight Sheet"));

    auto* label = new QLabel(tr("If the sonde is found, its finder is asked to &contact:"), this);
    ContactEdit = new QPlainTextEdit(this);
    ContactEdit->setObjectName(QStringLiteral("ContactEdit"));
    ContactEdit->setTabChangesFocus(true);
    ContactEdit->setPlainText(WindowSettingsStore().value(QString::fromLatin1(FlightSheetContactKey)).toString());
    ContactEdit->setAccessibleName(tr("Contact if found"));
    ContactEdit->setAccessibleDescription(
        tr("Printed in the sheet's \"If found\" box, one line each; kept for the next sheet"));
    label->setBuddy(ContactEdit);

    PrintButton = new QPushButton(tr("&Print..."), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setDefault(true);
    SaveButton = new QPushButton(tr("&Save as PDF..."), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CloseButton = StandardButton(QDialogButtonBox::Close, this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(PrintButton, &QPushButton::clicked, this, &TFlightSheetDialog::PrintClick);
    connect(SaveButton, &QPushButton::clicked, this, &TFlightSheetDialog::SaveClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintButton);
    buttons->addWidget(SaveButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(ContactEdit);
    layout->addLayout(buttons);
}

TSheetPage TFlightSheetDialog::Page() const
{
    // Sheet itself stays as it was given; the contact goes into this copy only.
    TFlightSheet sheet = Sheet;
    sheet.Contact = ContactEdit->toPlainText();
    return FlightSheetPage(sheet, PaperOfLocale(QLocale()));
}

void TFlightSheetDialog::KeepContact() const
{
    WindowSettingsStore().setValue(QString::fromLatin1(FlightSheetContactKey), ContactEdit->toPlainText());
}

void TFlightSheetDialog::PrintClick()
{
    // Stored before the print dialog opens, so the contact is kept even when printing is
    // cancelled.
    KeepContact();
    const TSheetPage page = Page();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(PageSizeOf(page.Paper));
    printer.setDocName(tr("Flight Sheet"));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("FlightSheetPrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    PaintSheetPage(printer, page);
}

void TFlightSheetDialog::SaveClick()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).exists() ? documents : QDir::homePath();
    QFileDialog dialog(this, tr("Save Flight Sheet"), QDir(folder).filePath(SheetFileName(Sheet.Entry)),
                       tr("PDF documents (*.pdf)"));
    dialog.setObjectName(QStringLiteral("FlightSheetFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Cancelling here stores no contact, since only SaveTo keeps it.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveTo(dialog.selectedFiles().constFirst());
}

bool TFlightSheetDialog::SaveTo(const QString& path)
{
    KeepContact();
    try {
        WriteFlightSheetPdf(path, Page());
    } catch (const EFlightSheetNotSaved& e) {
        ShowErrorBox(tr("The flight sheet was not written:\n\n   %1").arg(QString::fromStdString(e.what())), this);
        return false;
    }
    return true;
}

void OfferFlightSheet(TFlightSheet sheet, QWidget* parent)
{
    auto* dialog = new TFlightSheetDialog(std::move(sheet), parent);
    // open returns at once, so the dialog lives on the heap and deletes itself on closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
