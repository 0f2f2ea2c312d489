/*
 * Gathers what a series needs from its own fields and from the main window's functions, builds a
 * TSeriesRun from it and turns the run's signals into lines of text. StartClick reads everything
 * once, locks the fields and hands over to the run; Ended unlocks them when the run reports its
 * end. An ended run is kept until the next accepted start replaces it. Stop asks the run to end,
 * while closing the window interrupts it.
 */
#include "SeriesDialog.h"

#include "Accessibility.h"
#include "ProgrammingHistory.h"
#include "ScreenFit.h"
#include "ShownQText.h"
#include "SiteSettings.h"
#include "StandardButton.h"
#include "StoredSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TSeriesDialog::TSeriesDialog(TSeriesSource source, std::shared_ptr<const TSerialDeviceSource> devices, QWidget* parent)
    : QDialog(parent), Source(std::move(source)), Devices(std::move(devices))
{
    setObjectName(QStringLiteral("SeriesDialog"));
    setWindowTitle(tr("Program a Series"));

    // On a small screen the fields scroll; the buttons stay in view.
    auto* content = new QWidget;
    MarkLayoutOnly(content);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new TScrollFrame(content, true));

    ListButton = new QRadioButton(tr("A &list of sondes"), content);
    ListButton->setObjectName(QStringLiteral("ListButton"));
    ListButton->setAccessibleDescription(tr("The sondes typed below, one a line"));
    ListButton->setChecked(true);
    auto* sondesLabel = new QLabel(tr("&Sondes, one a line after a line naming the columns (sonde, and optionally "
                                      "callsign, identifier and delay):"),
                                   content);
    sondesLabel->setWordWrap(true);
    SondesEdit = new QPlainTextEdit(content);
    SondesEdit->setObjectName(QStringLiteral("SondesEdit"));
    // Tab moves on to the next control and types no tab, so the keyboard can leave the box; the
    // other two text boxes are set the same way.
    SondesEdit->setTabChangesFocus(true);
    // Gives the line that names the columns, so that for a plain list the user only adds sondes
    // below it.
    SondesEdit->setPlainText(QStringLiteral("sonde\n"));
    SondesEdit->setAccessibleName(tr("Sondes"));
    SondesEdit->setAccessibleDescription(tr("A list as the command line's series takes it: a first line naming the "
                                            "columns, then one sonde a line"));
    sondesLabel->setBuddy(SondesEdit);

    CountButton = new QRadioButton(tr("Sondes co&unted up from a first one"), content);
    CountButton->setObjectName(QStringLiteral("CountButton"));
    CountButton->setAccessibleDescription(
        tr("The first sonde's number counts up for each further sonde, as the identifier's does in serial mode"));
    auto* firstLabel = new QLabel(tr("F&irst sonde:"), content);
    FirstEdit = new QLineEdit(content);
    FirstEdit->setObjectName(QStringLiteral("FirstEdit"));
    FirstEdit->setAccessibleName(tr("First sonde"));
    FirstEdit->setAccessibleDescription(tr("The label on the first sonde, with a number in it"));
    firstLabel->setBuddy(FirstEdit);
    auto* countLabel = new QLabel(tr("&Number of sondes:"), content);
    CountSpin = new QSpinBox(content);
    CountSpin->setObjectName(QStringLiteral("CountSpin"));
    CountSpin->setRange(1, 100000);  // as the command line's --count takes it
    CountSpin->setAccessibleName(tr("Number of sondes"));
    CountSpin->setAccessibleDescription(tr("How many sondes the series has"));
    countLabel->setBuddy(CountSpin);

    auto* sheetsLabel = new QLabel(tr("Save flight sheets in &folder:"), content);
    SheetsEdit = new QLineEdit(content);
    SheetsEdit->setObjectName(QStringLiteral("SheetsEdit"));
    SheetsEdit->setAccessibleName(tr("Flight sheets folder"));
    SheetsEdit->setAccessibleDescription(tr("Empty saves no sheet"));
    sheetsLabel->setBuddy(SheetsEdit);
    SheetsButton = new QPushButton(tr("Choose Fol&der..."), content);
    SheetsButton->setObjectName(QStringLiteral("SheetsButton"));
    SheetsButton->setAccessibleDescription(tr("Chooses the folder the flight sheets are saved in"));
    connect(SheetsButton, &QPushButton::clicked, this, &TSeriesDialog::SheetsClick);
    auto* contactLabel = new QLabel(tr("If a sonde is found, its finder is asked to &contact:"), content);
    ContactEdit = new QPlainTextEdit(content);
    ContactEdit->setObjectName(QStringLiteral("ContactEdit"));
    ContactEdit->setTabChangesFocus(true);
    // Read from the same settings key StartClick writes, so the contact of the last series started
    // stands here again.
    ContactEdit->setPlainText(UserSettingsStore().value(QString::fromLatin1(FlightSheetContactKey)).toString());
    ContactEdit->setAccessibleName(tr("Contact if found"));
    ContactEdit->setAccessibleDescription(
        tr("Printed in each sheet's \"If found\" box, one line each; kept for the next sheet"));
    contactLabel->setBuddy(ContactEdit);

    StatusLabel = new QLabel(content);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);
    StatusLabel->setAccessibleName(tr("Series status"));
    ProgressLog = new QPlainTextEdit(content);
    ProgressLog->setObjectName(QStringLiteral("ProgressLog"));
    ProgressLog->setReadOnly(true);
    ProgressLog->setTabChangesFocus(true);
    ProgressLog->setAccessibleName(tr("What the series did"));
    ProgressLog->setAccessibleDescription(tr("One line for each step of the series, the newest last"));

    StartButton = new QPushButton(tr("S&tart"), this);
    StartButton->setObjectName(QStringLiteral("StartButton"));
    // Enter in a one-line field presses this button. While a series runs it is disabled, so Enter
    // cannot start a second one.
    StartButton->setDefault(true);
    StartButton->setAccessibleDescription(tr("Starts the series, or goes on with the next sonde not yet programmed"));
    StopButton = new QPushButton(tr("St&op"), this);
    StopButton->setObjectName(QStringLiteral("StopButton"));
    StopButton->setEnabled(false);
    StopButton->setAccessibleDescription(tr("Stops the series once the sonde being programmed is done"));
    CloseButton = StandardButton(QDialogButtonBox::Close, this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAccessibleDescription(tr("Closes the window; a sonde being programmed is interrupted"));
    connect(StartButton, &QPushButton::clicked, this, &TSeriesDialog::StartClick);
    connect(StopButton, &QPushButton::clicked, this, &TSeriesDialog::StopClick);
    // Goes through reject, as Escape and the window's own close button do, so one method deals
    // with a series still running.
    connect(CloseButton, &QPushButton::clicked, this, &TSeriesDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(StartButton);
    buttons->addWidget(StopButton);
    buttons->addWidget(CloseButton);
    auto* counted = new QHBoxLayout;
    counted->addWidget(firstLabel);
    counted->addWidget(FirstEdit, 1);
    counted->addWidget(countLabel);
    counted->addWidget(CountSpin);
    auto* sheets = new QHBoxLayout;
    sheets->addWidget(SheetsEdit, 1);
    sheets->addWidget(SheetsButton);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListButton);
    layout->addWidget(sondesLabel);
    layout->addWidget(SondesEdit);
    layout->addWidget(CountButton);
    layout->addLayout(counted);
    layout->addWidget(sheetsLabel);
    layout->addLayout(sheets);
    layout->addWidget(contactLabel);
    layout->addWidget(ContactEdit);
    layout->addWidget(StatusLabel);
    layout->addWidget(ProgressLog);
    outer->addLayout(buttons);
    // The contact takes a few lines; the list and the log take the room left.
    ContactEdit->setFixedHeight(ContactEdit->fontMetrics().lineSpacing() * 3 + 2 * ContactEdit->frameWidth() +
                                static_cast<int>(ContactEdit->document()->documentMargin() * 2));
    // Watching one button is enough: both radio buttons have the same parent and exclude each
    // other, so checking CountButton unchecks ListButton. The direct call to ShowForm is needed
    // because ListButton was checked before this connection existed.
    connect(ListButton, &QRadioButton::toggled, this, &TSeriesDialog::ShowForm);
    ShowForm();
    SondesEdit->setFocus(Qt::OtherFocusReason);
}

void TSeriesDialog::ShowForm()
{
    const bool list = ListButton->isChecked();
    SondesEdit->setEnabled(list);
    FirstEdit->setEnabled(!list);
    CountSpin->setEnabled(!list);
}

// Refusals are not caught here; they pass to StartClick, which says them in the log.
std::vector<TSeriesSonde> TSeriesDialog::Sondes() const
{
    if (ListButton->isChecked())
        return ReadSeriesList(SondesEdit->toPlainText().toStdString());
    // Only the counted form needs the main window's settings here: in serial mode their identifier
    // goes along with the first sonde, in other modes std::nullopt does.
    const TTransmissionSettings settings = Source.Settings();
    return CountedSeries(FirstEdit->text().trimmed().toStdString(), CountSpin->value(),
                         settings.Mode == TTransmissionMode::Serial ? std::optional(settings.Identifier) : std::nullopt);
}

void TSeriesDialog::SheetsClick()
{
    QFileDialog dialog(this, tr("Save Flight Sheets in Folder"), SheetsEdit->text().trimmed());
    dialog.setObjectName(QStringLiteral("SheetsFolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Cancelling leaves the folder as typed. Qt returns paths with forward slashes, so the choice
    // is turned to the platform's own separators for display.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SheetsEdit->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

TSeriesDialog::~TSeriesDialog() = default;

// The label holds the newest line alone, while the log keeps them all.
void TSeriesDialog::Say(const QString& line)
{
    StatusLabel->setText(line);
    ProgressLog->appendPlainText(line);
}

// Needs a Run and an index inside its list, which holds for the run's own signals. Indexes count
// from 0 and the text from 1: index 0 of 12 sondes reads "(1 of 12)".
QString TSeriesDialog::SondeText(int index) const
{
    return tr("%1 (%2 of %3)")
        .arg(ShownQText(Run->Sondes()[static_cast<std::size_t>(index)].Sonde.Sonde))
        .arg(index + 1)
        .arg(Run->Sondes().size());
}

void TSeriesDialog::StartClick()
{
    // Going on would replace Run below and so destroy a series that is still running.
    if (IsRunning())
        return;
    std::vector<TSeriesSondeSetup> setups;
    // All that may refuse the input comes before Run, the stored contact or the buttons are
    // touched, so a refused start changes nothing but the status and the log.
    try {
        setups = SeriesSetups(Source.Settings(), Source.Channels(), Sondes(), Source.Identity(), HistoryProgramWindow,
                              Source.Profile());
    } catch (const Exception& e) {  // the list's or a sonde's refusal
        Say(tr("The series did not start: %1").arg(QString::fromStdString(e.what())));
        return;
    }
    TSeriesOptions options;
    options.TickMs = Source.TickMs;
    options.History = HistoryPath();
    options.SheetFolder = SheetsEdit->text().trimmed();
    options.Contact = ContactEdit->toPlainText();
    // Stored once the sondes have been accepted, whether or not the series then programs one.
    UserSettingsStore().setValue(QString::fromLatin1(FlightSheetContactKey), options.Contact);
    options.SharedNameHours = ReadSiteSettings().SharedNameHours;
    // Destroys the run before it, and that run's connections with it. Devices is declared ahead of
    // Run and so is destroyed after it, which keeps the devices passed here alive as long as the
    // run.
    Run = std::make_unique<TSeriesRun>(std::move(setups), options, *Devices);
    // Counts this run's successes alone; sondes done earlier come from AlreadyDone() in the
    // closing text.
    Programmed = 0;
    // The signals are connected before Start is called, so that nothing the run reports right away
    // is lost.
    connect(Run.get(), &TSeriesRun::WaitingForCable, this, [this](int index) {
        Say(tr("Sonde %1: plug its cable in (or out and in again).").arg(SondeText(index)));
    });
    connect(Run.get(), &TSeriesRun::AttemptStarted, this, [this](int index, const QString& port) {
        // Both texts go in with one arg call, so a "%2" inside the first would not be taken for
        // the place of the second.
        Say(tr("Sonde %1: programming through %2.").arg(SondeText(index), ShownQText(port)));
    });
    connect(Run.get(), &TSeriesRun::SondeProgrammed, this, [this](int index, qint64, const QString& sheet) {
        ++Programmed;
        Say(sheet.isEmpty() ? tr("Sonde %1 is programmed.").arg(SondeText(index))
                            : tr("Sonde %1 is programmed; its flight sheet is in %2.").arg(SondeText(index), ShownQText(sheet)));
    });
    connect(Run.get(), &TSeriesRun::AttemptFailed, this, [this](int index, const QString& message) {
        // The message is put in as a sentence of its own, between the sonde and the closing words.
        Say(tr("Sonde %1: %2 It is offered again.").arg(SondeText(index), message));
    });
    connect(Run.get(), &TSeriesRun::Trouble, this, &TSeriesDialog::Say);
    connect(Run.get(), &TSeriesRun::SharedNameStopped, this, [this](int, const QString& text) { Say(text); });
    connect(Run.get(), &TSeriesRun::Finished, this, &TSeriesDialog::Ended);
    StartButton->setEnabled(false);
    Lock(true);
    // Enabled first, as a disabled button takes no focus. The focus needs a new place because
    // Start, which may have held it, has just been disabled.
    StopButton->setEnabled(true);
    StopButton->setFocus(Qt::OtherFocusReason);
    // Comes last: should the run end at once, Ended finds the buttons and locks already set, and
    // nothing after it locks them again.
    Run->Start();
}

// Text fields become read-only and not disabled, so their contents can still be reached and copied
// during a run. Their enabled state is left to ShowForm, so unlocking does not open the form that
// was not chosen.
void TSeriesDialog::Lock(bool running)
{
    // What the series took when it started stays as it was while it runs.
    SondesEdit->setReadOnly(running);
    FirstEdit->setReadOnly(running);
    CountSpin->setReadOnly(running);
    // Buttons have no read-only state, so these are disabled instead.
    for (QWidget* control : std::initializer_list<QWidget*>{ListButton, CountButton, SheetsButton})
        control->setEnabled(!running);
    SheetsEdit->setReadOnly(running);
    ContactEdit->setReadOnly(running);
}

void TSeriesDialog::StopClick()
{
    // Nothing is unlocked here: the fields stay locked until the run emits Finished and Ended is
    // called.
    if (IsRunning())
        Run->Stop();
}

// Called from a signal of Run itself, so Run must not be destroyed in here; it stays for the texts
// and for IsRunning.
void TSeriesDialog::Ended(TSeriesEnd end)
{
    const int total = static_cast<int>(Run->Sondes().size());
    // With 10 sondes and 4 done before, a run that stops after 3 more says 7 of 10, while one that
    // completes says 6 of 10 now and 4 before.
    Say(end == TSeriesEnd::Complete
            ? tr("The series is complete: %1 of %2 sondes programmed now, %3 before.").arg(Programmed).arg(total).arg(Run->AlreadyDone())
            : tr("The series stopped with %1 of %2 sondes programmed; Start goes on with the next.")
                  .arg(Run->AlreadyDone() + Programmed)
                  .arg(total));
    StopButton->setEnabled(false);
    Lock(false);
    // Enabled before it is given the focus, which a disabled button would not take.
    StartButton->setEnabled(true);
    StartButton->setFocus(Qt::OtherFocusReason);
}

// Showing a window that is already visible leaves its size alone, so a size the user gave it is
// kept.
void TSeriesDialog::setVisible(bool visible)
{
    // Each showing asks for the whole dialog as its texts stand: a first showing would take two thirds
    // of the screen at most, and scroll. KeepOnScreen cuts it where the screen has no room.
    if (visible && !isVisible())
        resize(sizeHint());
    // Must follow the resize: Qt picks a size of its own at the first showing only for a window
    // that was not given one.
    QDialog::setVisible(visible);
}

void TSeriesDialog::reject()
{
    // Closing ends the series at once: an attempt running is interrupted and recorded as such.
    if (IsRunning())
        Run->Interrupt();
    // Comes after the interrupt because it hides the dialog and emits rejected and finished, to
    // which an owner may react; the run is told to end while the dialog still stands to show its
    // last lines.
    QDialog::reject();
}
