#include "ProgramSuccessDialog.h"

#include "Accessibility.h"
#include "DialogLook.h"
#include "Hints.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TProgramSuccessfulDlg::TProgramSuccessfulDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ProgramSuccessfulDlg"));
    setWindowTitle(tr("Congratulations"));
    SetDialogFace(this);

    CongratsLabel = MakeLabel(this, QStringLiteral("CongratsLabel"), tr("Congratulations!"), 16, 136, 33);
    ProgrammedLabel = MakeLabel(this, QStringLiteral("ProgrammedLabel"),
                                tr("The Nimbrel has been successfully programmed."), 16, 24, 73);
    ConfigLabel1 = MakeLabel(this, QStringLiteral("ConfigLabel1"),
                             tr("You can copy this configuration string directly into"), 13, 24, 124);
    ConfigLabel2 = MakeLabel(this, QStringLiteral("ConfigLabel2"), tr("Skyledger:"), 13, 24, 147);

    ConfigStringEdit = new QLineEdit(this);
    ConfigStringEdit->setObjectName(QStringLiteral("ConfigStringEdit"));
    ConfigStringEdit->setGeometry(120, 146, 265, 21);
    // Read-only, not disabled: the string reads in the ordinary text colour and can be selected.
    ConfigStringEdit->setReadOnly(true);
    ConfigStringEdit->setAccessibleName(ConfigLabel1->text() + u' ' + ConfigLabel2->text());
    // What a screen reader reads of the dialog as it opens: the heading with the sentence below it, and
    // the instruction whole (it passes over a label of fewer than three words, and reads one text once).
    ProgrammedLabel->setAccessibleName(CongratsLabel->text() + u' ' + ProgrammedLabel->text());
    ConfigLabel1->setAccessibleName(ConfigStringEdit->accessibleName());
    ConfigLabel2->setAccessibleName(ConfigStringEdit->accessibleName());
    ConfigStringEdit->setAccessibleDescription(
        tr("The configuration string to enter in Skyledger; it cannot be changed here"));

    CopyButton = new QPushButton(tr("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setGeometry(393, 146, 75, 23);
    SetHint(CopyButton, tr("Copy the configuration string"),
            tr("Put the configuration string on the clipboard, to paste it into Skyledger"));
    connect(CopyButton, &QPushButton::clicked, this, &TProgramSuccessfulDlg::CopyClick);

    // Says, once Copy has put the string on the clipboard, that it is there.
    CopiedLabel = MakeLabel(this, QStringLiteral("CopiedLabel"), QString(), 13, 24, 175);
    CopiedLabel->hide();
    MarkAnnouncement(CopiedLabel);

    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(158, 200, 75, 25);
    OkButton->setDefault(true);
    OkButton->setAutoDefault(true);
    SetHint(OkButton, tr("Close"), tr("Close this dialog"));
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    FlightSheetButton = new QPushButton(tr("&Flight Sheet..."), this);
    FlightSheetButton->setObjectName(QStringLiteral("FlightSheetButton"));
    FlightSheetButton->setGeometry(247, 200, 121, 25);
    SetHint(FlightSheetButton, tr("Print the flight sheet"),
            tr("Print this sonde's flight sheet, or save it as a PDF, to keep with the payload and the launch record"));

    FitFixedDialog(this, {414, 238}, 24, {CongratsLabel, OkButton});
}

void TProgramSuccessfulDlg::CopyClick()
{
    QGuiApplication::clipboard()->setText(ConfigStringEdit->text());
    CopiedLabel->setText(tr("The configuration string is copied."));
    CopiedLabel->adjustSize();
    Announce(CopiedLabel);
}

void TProgramSuccessfulDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const bool copyable = ConfigStringEdit->isEnabled();
    CopyButton->setEnabled(copyable);
    CopiedLabel->hide();
    if (copyable) {
        // Selected before it takes the focus: a screen reader reads the string once, with the field.
        ConfigStringEdit->selectAll();
        ConfigStringEdit->setFocus();
    } else {
        OkButton->setFocus();
    }
}
