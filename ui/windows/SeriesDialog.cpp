#include "SeriesDialog.h"

#include "ProgrammingHistory.h"
#include "ShownQText.h"
#include "SiteSettings.h"
#include "TextRoom.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSeriesDialog::TSeriesDialog(TSeriesSource source, std::shared_ptr<const TSerialDeviceSource> devices, QWidget* parent)
    : QDialog(parent), Source(std::move(source)), Devices(std::move(devices))
{
    setObjectName(QStringLiteral("SeriesDialog"));
    setWindowTitle(tr("Program a Series"));

    auto* sondesLabel = new QLabel(tr("&Sondes, one a line after a line naming the columns (sonde, and optionally "
                                      "callsign, identifier and delay):"),
                                   this);
    sondesLabel->setWordWrap(true);
    SondesEdit = new QPlainTextEdit(this);
    SondesEdit->setObjectName(QStringLiteral("SondesEdit"));
    SondesEdit->setTabChangesFocus(true);
    SondesEdit->setPlainText(QStringLiteral("sonde\n"));
    SondesEdit->setAccessibleName(tr("Sondes"));
    SondesEdit->setAccessibleDescription(tr("A list as the command line's series takes it: a first line naming the "
                                            "columns, then one sonde a line"));
    sondesLabel->setBuddy(SondesEdit);

    auto* sheetsLabel = new QLabel(tr("Save flight sheets in &folder:"), this);
    SheetsEdit = new QLineEdit(this);
    SheetsEdit->setObjectName(QStringLiteral("SheetsEdit"));
    SheetsEdit->setAccessibleName(tr("Flight sheets folder"));
    SheetsEdit->setAccessibleDescription(tr("Empty saves no sheet"));
    sheetsLabel->setBuddy(SheetsEdit);

    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);
    StatusLabel->setAccessibleName(tr("Series status"));
    ProgressLog = new QPlainTextEdit(this);
    ProgressLog->setObjectName(QStringLiteral("ProgressLog"));
    ProgressLog->setReadOnly(true);
    ProgressLog->setTabChangesFocus(true);
    ProgressLog->setAccessibleName(tr("What the series did"));

    StartButton = new QPushButton(tr("S&tart"), this);
    StartButton->setObjectName(QStringLiteral("StartButton"));
    StartButton->setDefault(true);
    StopButton = new QPushButton(tr("St&op"), this);
    StopButton->setObjectName(QStringLiteral("StopButton"));
    StopButton->setEnabled(false);
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(StartButton, &QPushButton::clicked, this, &TSeriesDialog::StartClick);
    connect(StopButton, &QPushButton::clicked, this, &TSeriesDialog::StopClick);
    connect(CloseButton, &QPushButton::clicked, this, &TSeriesDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(StartButton);
    buttons->addWidget(StopButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sondesLabel);
    layout->addWidget(SondesEdit);
    layout->addWidget(sheetsLabel);
    layout->addWidget(SheetsEdit);
    layout->addWidget(StatusLabel);
    layout->addWidget(ProgressLog);
    layout->addLayout(buttons);
    MakeRoomForTexts(this);
}

TSeriesDialog::~TSeriesDialog() = default;

void TSeriesDialog::Say(const QString& line)
{
    StatusLabel->setText(line);
    ProgressLog->appendPlainText(line);
}

QString TSeriesDialog::SondeText(int index) const
{
    return tr("%1 (%2 of %3)")
        .arg(ShownQText(Run->Sondes()[static_cast<std::size_t>(index)].Sonde.Sonde))
        .arg(index + 1)
        .arg(Run->Sondes().size());
}

void TSeriesDialog::StartClick()
{
    if (IsRunning())
        return;
    std::vector<TSeriesSondeSetup> setups;
    try {
        setups = SeriesSetups(Source.Settings(), Source.Channels(), ReadSeriesList(SondesEdit->toPlainText().toStdString()),
                              Source.Identity(), HistoryProgramWindow, Source.Profile());
    } catch (const Exception& e) {  // the list's or a sonde's refusal
        Say(tr("The series did not start: %1").arg(QString::fromStdString(e.what())));
        return;
    }
    TSeriesOptions options;
    options.TickMs = Source.TickMs;
    options.History = HistoryPath();
    options.SheetFolder = SheetsEdit->text().trimmed();
    options.SharedNameHours = ReadSiteSettings().SharedNameHours;
    Run = std::make_unique<TSeriesRun>(std::move(setups), options, *Devices);
    Programmed = 0;
    connect(Run.get(), &TSeriesRun::WaitingForCable, this, [this](int index) {
        Say(tr("Sonde %1: plug its cable in (or out and in again).").arg(SondeText(index)));
    });
    connect(Run.get(), &TSeriesRun::AttemptStarted, this, [this](int index, const QString& port) {
        Say(tr("Sonde %1: programming through %2.").arg(SondeText(index), ShownQText(port)));
    });
    connect(Run.get(), &TSeriesRun::SondeProgrammed, this, [this](int index, qint64, const QString& sheet) {
        ++Programmed;
        Say(sheet.isEmpty() ? tr("Sonde %1 is programmed.").arg(SondeText(index))
                            : tr("Sonde %1 is programmed; its flight sheet is in %2.").arg(SondeText(index), ShownQText(sheet)));
    });
    connect(Run.get(), &TSeriesRun::AttemptFailed, this, [this](int index, const QString& message) {
        Say(tr("Sonde %1: %2 It is offered again.").arg(SondeText(index), message));
    });
    connect(Run.get(), &TSeriesRun::Trouble, this, &TSeriesDialog::Say);
    connect(Run.get(), &TSeriesRun::SharedNameStopped, this, [this](int, const QString& text) { Say(text); });
    connect(Run.get(), &TSeriesRun::Finished, this, &TSeriesDialog::Ended);
    StartButton->setEnabled(false);
    SondesEdit->setReadOnly(true);
    StopButton->setEnabled(true);
    StopButton->setFocus(Qt::OtherFocusReason);
    Run->Start();
}

void TSeriesDialog::StopClick()
{
    if (IsRunning())
        Run->Stop();
}

void TSeriesDialog::Ended(TSeriesEnd end)
{
    const int total = static_cast<int>(Run->Sondes().size());
    Say(end == TSeriesEnd::Complete
            ? tr("The series is complete: %1 of %2 sondes programmed now, %3 before.").arg(Programmed).arg(total).arg(Run->AlreadyDone())
            : tr("The series stopped with %1 of %2 sondes programmed; Start goes on with the next.")
                  .arg(Run->AlreadyDone() + Programmed)
                  .arg(total));
    StopButton->setEnabled(false);
    SondesEdit->setReadOnly(false);
    StartButton->setEnabled(true);
    StartButton->setFocus(Qt::OtherFocusReason);
}

void TSeriesDialog::reject()
{
    // Closing ends the series at once: an attempt running is interrupted and recorded as such.
    if (IsRunning())
        Run->Interrupt();
    QDialog::reject();
}
