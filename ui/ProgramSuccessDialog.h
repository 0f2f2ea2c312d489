#pragma once
// The success dialog: the sonde is programmed; the configuration string for Skyledger stands ready
// to be copied from ConfigStringEdit (filled by the main window).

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
    QPushButton* OkButton;
};
