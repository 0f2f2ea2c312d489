/*
 * Asks for a port, runs the port check on it and shows the resulting lines. When the sonde box is
 * ticked, RunCheck first gets an attempt from the source set by SetSondeAttemptSource and holds it
 * in Pending. The check's two attempt signals then open and close a history record made from
 * Pending. A failure to write that record travels back through HistoryFailure and becomes the last
 * line of the report.
 */
#include "PortCheckDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "HistoryRecorder.h"
#include "Named.h"
#include "StandardButton.h"

TPortCheckDlg::TPortCheckDlg(std::shared_ptr<const TSerialDeviceSource> devices, int attemptTickMs, QWidget* parent)
    : QDialog(parent), Devices(std::move(devices)), AttemptTickMs(attemptTickMs), Check(*Devices, this),
      PortEdit(Named(new QLineEdit, "PortEdit")),
      LoopbackBox(Named(new QCheckBox(tr("A &loopback plug is on the cable in place of the sonde")),
                        "LoopbackBox")),
      SondeBox(Named(new QCheckBox(tr("Program the &sonde with the main window's settings")), "SondeBox")),
      CheckButton(Named(new QPushButton(tr("&Check")), "CheckButton")),
      ReportView(Named(new QPlainTextEdit, "ReportView")),
      CloseButton(Named(StandardButton(QDialogButtonBox::Close), "CloseButton"))
{
    setWindowTitle(tr("Check Port"));
    auto* portLabel = new QLabel(tr("&Port:"));
    portLabel->setBuddy(PortEdit);
    PortEdit->setAccessibleName(tr("Port"));
    LoopbackBox->setAccessibleName(tr("Loopback plug"));
    SondeBox->setAccessibleName(tr("Program the sonde"));
    CheckButton->setAccessibleName(tr("Check"));
    // The button's text carries a shortcut mark, which would otherwise be part of the name:
    // "&Close" becomes "Close".
    CloseButton->setAccessibleName(QString(CloseButton->text()).remove(u'&'));
    ReportView->setAccessibleName(tr("Check report"));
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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LoopbackBox);
    layout->addWidget(SondeBox);
    layout->addWidget(ReportView);
    layout->addLayout(buttons);

    // The plug sits where the sonde would be: one excludes the other.
    connect(LoopbackBox, &QCheckBox::toggled, SondeBox, [this](bool on) { SondeBox->setEnabled(!on); });
    // Both boxes start unticked and enabled. Ticking one locks the other until it is unticked
    // again, so RunCheck cannot be handed both by the user.
    connect(SondeBox, &QCheckBox::toggled, LoopbackBox, [this](bool on) { LoopbackBox->setEnabled(!on); });
    connect(CheckButton, &QPushButton::clicked, this, &TPortCheckDlg::RunCheck);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(&Check, &TPortCheck::SondeAttemptStarting, this, &TPortCheckDlg::BeginRecord);
    connect(&Check, &TPortCheck::SondeAttemptEnded, this, &TPortCheckDlg::EndRecord);
}

// Defined here, where THistoryRecorder is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TPortCheckDlg::~TPortCheckDlg() = default;

void TPortCheckDlg::SetSondeAttemptSource(TSondeAttemptSource source)
{
    SondeAttempt = std::move(source);
}

void TPortCheckDlg::BeginRecord()
{
    if (Pending)
        Record = std::make_unique<THistoryRecorder>(HistoryPath(), *Pending);
}

void TPortCheckDlg::EndRecord(TProgramResult result, const QString& message, const TExchangeTrace& trace)
{
    if (!Record)
        return;
    Record->End(result, message.toStdString(), trace);
    // Taken before the recorder is destroyed, and kept in a member because RunCheck adds it to the
    // report only after the check has returned.
    HistoryFailure = QString::fromStdString(Record->TakeFailure());
    Record.reset();
    emit AttemptRecorded();
}

void TPortCheckDlg::SetPortName(const QString& name)
{
    PortEdit->setText(name);
}

void TPortCheckDlg::RunCheck()
{
    const QString port = PortEdit->text().trimmed();
    TPortCheckOptions options{LoopbackBox->isChecked(), SondeBox->isChecked(), TProgramExchange::DefaultTickMs, {}};
    ReportView->clear();
    // Without this, an attempt left from an earlier run would still be there for BeginRecord to
    // record.
    Pending.reset();
    HistoryFailure.clear();
    if (options.Sonde) {
        // Nothing reaches the sonde that "Program Sonde" would refuse: a sonde left without a callsign
        // sends none.
        Pending = SondeAttempt ? SondeAttempt(port) : std::nullopt;
        if (!Pending) {
            ReportView->setPlainText(tr("The main window's settings are refused: nothing was sent to the sonde."));
            return;
        }
        options.SetupString = Pending->Setup;
        options.TickMs = AttemptTickMs;
    }
    // The check handles events while it runs, so a second click could otherwise start another run
    // inside this one.
    CheckButton->setEnabled(false);
    QStringList lines = PortCheckLines(Check.Run(port, options));
    if (!HistoryFailure.isEmpty())
        lines.append(HistoryFailure);
    ReportView->setPlainText(lines.join(QLatin1Char('\n')));
    CheckButton->setEnabled(true);
    // The focus moves to the report so that the keyboard can scroll it at once.
    ReportView->setFocus();
}
