/*
 * Builds the success dialog from labels, a text field and an OK button at fixed pixel positions
 * instead of a layout. The configuration field starts empty, and its owner fills it through the
 * public member. FitFixedDialog gets the design size once all the widgets exist.
 */
#include "ProgramSuccessDialog.h"

#include "DialogLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// CustomizeWindowHint drops the default title bar buttons, so that only the title and the close
// button asked for here remain.
TProgramSuccessfulDlg::TProgramSuccessfulDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ProgramSuccessfulDlg"));
    setWindowTitle(QStringLiteral("Congratulations"));
    SetDialogFace(this);

    CongratsLabel = MakeLabel(this, QStringLiteral("CongratsLabel"), QStringLiteral("Congratulations! "), 16, 136, 33);
    ProgrammedLabel = MakeLabel(this, QStringLiteral("ProgrammedLabel"),
                                QStringLiteral("The Nimbrel has been successfully programmed."), 16, 24, 73);
    ConfigLabel1 = MakeLabel(this, QStringLiteral("ConfigLabel1"),
                             QStringLiteral("You can copy this configuration string directly into"), 13, 24, 124);
    ConfigLabel2 = MakeLabel(this, QStringLiteral("ConfigLabel2"), QStringLiteral("Skyledger:"), 13, 24, 147);

    ConfigStringEdit = new QLineEdit(this);
    ConfigStringEdit->setObjectName(QStringLiteral("ConfigStringEdit"));
    // The field ends at 120 + 265 = 385, inside the design width of 414.
    ConfigStringEdit->setGeometry(120, 146, 265, 21);

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(158, 200, 75, 25);
    OkButton->setDefault(true);
    OkButton->setAutoDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    FitFixedDialog(this, {414, 238}, 24, {CongratsLabel, OkButton});
}
