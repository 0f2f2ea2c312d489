#pragma once
// The flight sheet from the window: a small dialog that takes whom a finder of the sonde calls (kept in
// the window's settings file for the next sheet) and prints the sheet with the system's print dialog or
// saves it as a PDF. The sheet itself is FlightSheetPage's; this paints it and asks for paths.

#include "FlightSheet.h"

#include <QDialog>

class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;

// Paints `page` on `device`, its top left corner at the paper's: the same texts and frames the PDF has,
// in the system's sans-serif and fixed-width faces.
void PaintSheetPage(QPagedPaintDevice& device, const TSheetPage& page);

class TFlightSheetDialog : public QDialog {
    Q_OBJECT

public:
    TFlightSheetDialog(TFlightSheet sheet, QWidget* parent);

    QPlainTextEdit* ContactEdit;
    QPushButton* PrintButton;
    QPushButton* SaveButton;
    QPushButton* CloseButton;

    // The sheet as it stands, with the contact as typed.
    TSheetPage Page() const;
    // Keeps the contact for the next sheet, then asks the system's print dialog where to print.
    void PrintClick();
    void SaveClick();
    // Writes the sheet to `path`, keeping the contact for the next sheet; a refusal is said in an error
    // box. Answers whether it was written.
    bool SaveTo(const QString& path);

private:
    void KeepContact() const;

    TFlightSheet Sheet;
};

// Opens the flight sheet dialog of `sheet` over `parent`, deleted when closed.
void OfferFlightSheet(TFlightSheet sheet, QWidget* parent);
