/*
 * Builds the port check's form and runs the check on request. RunCheck passes the port name and
 * the two options to TPortCheck, then shows the lines made from its report. The check runs inside
 * the click handler and may handle events meanwhile, so the button that starts it stays disabled
 * until the report is shown.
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

// Devices must stay declared before Check, because members are built in that order and Check is
// built from *Devices. The controls start without a parent; the layouts below hand them to the
// dialog.
TPortCheckDlg::TPortCheckDlg(std::shared_ptr<const TSerialDeviceSource> devices, QWidget* parent)
    : QDialog(parent), Devices(std::move(devices)), Check(*Devices, this),
      PortEdit(Named(new QLineEdit, "PortEdit")),
      LoopbackBox(Named(new QCheckBox(QStringLiteral("A &loopback plug is on the cable in place of the sonde")),
                        "LoopbackBox")),
      SondeBox(Named(new QCheckBox(QStringLiteral("Program the &sonde with the start setup")), "SondeBox")),
      CheckButton(Named(new QPushButton(QStringLiteral("&Check")), "CheckButton")),
      ReportView(Named(new QPlainTextEdit, "ReportView")),
      CloseButton(Named(new QPushButton(QStringLiteral("Close")), "CloseButton"))
{
    setWindowTitle(QStringLiteral("Check Port"));
    auto* portLabel = new QLabel(QStringLiteral("&Port:"));
    portLabel->setBuddy(PortEdit);
    PortEdit->setAccessibleName(QStringLiteral("Port"));
    LoopbackBox->setAccessibleName(QStringLiteral("Loopback plug"));
    SondeBox->setAccessibleName(QStringLiteral("Program the sonde"));
    CheckButton->setAccessibleName(QStringLiteral("Check"));
    ReportView->setAccessibleName(QStringLiteral("Check report"));
    CloseButton->setAccessibleName(QStringLiteral("Close"));
    ReportView->setReadOnly(true);
    ReportView->setMinimumSize(520, 200);
    ReportView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Enter in the port field then starts the check.
    CheckButton->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(portLabel, PortEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CheckButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LoopbackBox);
    layout->addWidget(SondeBox);
    layout->addWidget(ReportView);
    layout->addLayout(buttons);

    // The plug sits where the sonde would be: one excludes the other.
    connect(LoopbackBox, &QCheckBox::toggled, SondeBox, [this](bool on) { SondeBox->setEnabled(!on); });
    // Ticking either box disables the other until it is cleared, so both cannot be ticked by the
    // user at once.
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
    // Events are handled during the run; a second click would otherwise start another check inside
    // this one.
    CheckButton->setEnabled(false);
    ReportView->clear();
    // Blanks around a typed or pasted name are dropped. The options go by position: loopback
    // first, then sonde.
    const TPortCheckReport report = Check.Run(PortEdit->text().trimmed(),
                                              {LoopbackBox->isChecked(), SondeBox->isChecked()});
    ReportView->setPlainText(PortCheckLines(report).join(QLatin1Char('\n')));
    CheckButton->setEnabled(true);
    // Puts the keyboard in the report, so it can be scrolled and copied at once.
    ReportView->setFocus();
}
