/*
 * Builds the port check window and runs the check from it. RunCheck passes the trimmed port name
 * and the two tick boxes to TPortCheck, then turns the report into lines for the read-only view.
 * The tick boxes disable each other, so the user cannot ask for the loopback and the sonde test
 * together.
 */
#include "PortCheckDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Named.h"

// Check works on *Devices, so Devices must stay declared before Check in the class: members are
// initialised in that order, and the `devices` parameter is empty once moved from.
TPortCheckDlg::TPortCheckDlg(std::shared_ptr<const TSerialDeviceSource> devices, QWidget* parent)
    : QDialog(parent), Devices(std::move(devices)), Check(*Devices, this),
      PortEdit(Named(new QLineEdit, "PortEdit")),
      LoopbackBox(Named(new QCheckBox(tr("A &loopback plug is on the cable in place of the sonde")),
                        "LoopbackBox")),
      SondeBox(Named(new QCheckBox(tr("Program the &sonde with the start setup")), "SondeBox")),
      CheckButton(Named(new QPushButton(tr("&Check")), "CheckButton")),
      ReportView(Named(new QPlainTextEdit, "ReportView")),
      CloseButton(Named(new QPushButton(tr("Close")), "CloseButton"))
{
    setWindowTitle(tr("Check Port"));
    auto* portLabel = new QLabel(tr("&Port:"));
    // The label's Alt+P shortcut moves the focus to its buddy.
    portLabel->setBuddy(PortEdit);
    PortEdit->setAccessibleName(tr("Port"));
    LoopbackBox->setAccessibleName(tr("Loopback plug"));
    SondeBox->setAccessibleName(tr("Program the sonde"));
    CheckButton->setAccessibleName(tr("Check"));
    ReportView->setAccessibleName(tr("Check report"));
    CloseButton->setAccessibleName(tr("Close"));
    ReportView->setReadOnly(true);
    ReportView->setMinimumSize(520, 200);
    ReportView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    CheckButton->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(portLabel, PortEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CheckButton);
    buttons->addWidget(CloseButton);
    // The widgets were made without a parent; this layout hands them to the dialog, which then
    // deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LoopbackBox);
    layout->addWidget(SondeBox);
    layout->addWidget(ReportView);
    layout->addLayout(buttons);

    // The plug sits where the sonde would be: one excludes the other.
    connect(LoopbackBox, &QCheckBox::toggled, SondeBox, [this](bool on) { SondeBox->setEnabled(!on); });
    connect(SondeBox, &QCheckBox::toggled, LoopbackBox, [this](bool on) { LoopbackBox->setEnabled(!on); });
    connect(CheckButton, &QPushButton::clicked, this, &TPortCheckDlg::RunCheck);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TPortCheckDlg::SetPortName(const QString& name)
{
    PortEdit->setText(name);
}

void TPortCheckDlg::RunCheck()
{
    // Events are handled while the check runs, so the disabled button keeps a second click from
    // starting another check inside this one.
    CheckButton->setEnabled(false);
    ReportView->clear();
    const TPortCheckReport report = Check.Run(PortEdit->text().trimmed(),
                                              {LoopbackBox->isChecked(), SondeBox->isChecked()});
    ReportView->setPlainText(PortCheckLines(report).join(QLatin1Char('\n')));
    CheckButton->setEnabled(true);
    // Disabling the button took the focus from it; the report gets it, ready to be scrolled by
    // keyboard.
    ReportView->setFocus();
}
