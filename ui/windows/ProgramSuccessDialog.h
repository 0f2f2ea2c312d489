#pragma once
// The success dialog: the sonde is programmed; the configuration string for Skyledger stands ready
// to be copied from ConfigStringEdit (filled, and enabled or disabled, by the main window). The
// field is read-only, so no stray key changes the string on its way to Skyledger; it shows selected,
// so Ctrl+C copies it at once, and "Copy" beside it does the same.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TProgramSuccessfulDlg : public QDialog {
    Q_OBJECT

public:
    explicit TProgramSuccessfulDlg(QWidget* parent = nullptr);

    QLabel* CongratsLabel;
    QLabel* ProgrammedLabel;
    QLabel* ConfigLabel1;
    QLabel* ConfigLabel2;
    QLineEdit* ConfigStringEdit;
    QPushButton* CopyButton;
    // Empty and hidden until Copy; then says, also to a screen reader, that the string is copied.
    QLabel* CopiedLabel;
    QPushButton* FlightSheetButton;  // the main window opens the sheet of the attempt
    QPushButton* OkButton;

    // Puts the string on the clipboard, exactly as shown, and says so.
    void CopyClick();

protected:
    // Each showing selects the string and gives it the focus; Copy only while the field is enabled.
    void showEvent(QShowEvent* event) override;
};
