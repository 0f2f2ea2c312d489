/*
 * Runs the main window: it shows a sonde's setup, judges it and sends it to the sonde. The fields
 * and ChannelConfigs hold the setup; judging turns them into ConfigGenerator's setup string and
 * SettingsErrors, from which the marks and hints are drawn. An accepted attempt goes to the
 * progress window, and its Finished signal leads to ProgrammingFinished, which records and shows
 * the result. Programming and the port search disable this window and set OperationRunning until
 * their reports arrive, so TakeReportsOf has to run before either starts. Both use ProgramPort,
 * which is closed before other code needs the device.
 */
#include "FormMain.h"

#include "AboutDialog.h"
#include "Accessibility.h"
#include "ApplicationWindows.h"
#include "BaudList.h"
#include "CalibrationView.h"
#include "ChannelConfigFrame.h"
#include "Colours.h"
#include "DialogLook.h"
#include "FieldState.h"
#include "FrequencyChannelWizard.h"
#include "HistoryRecorder.h"
#include "NetworkStatus.h"
#include "HistoryWindow.h"
#include "Language.h"
#include "ManualWindow.h"
#include "PortCheckDlg.h"
#include "Hints.h"
#include "MessageBoxes.h"
#include "Named.h"
#include "OpenFailureGuidance.h"
#include "PortField.h"
#include "SiteSettings.h"
#include "Profile.h"
#include "ProfileFiles.h"
#include "SeriesDialog.h"
#include "Product.h"
#include "FlightSheetPrinting.h"
#include "ProgramSuccessDialog.h"
#include "RadioGroupStop.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "ScreenFit.h"
#include "SerialPort.h"
#include "SerialPortDialog.h"
#include "SondeFields.h"
#include "SupportReportSaving.h"
#include "TextRoom.h"
#include "VoltageChannelWizard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace {

QFrame* SunkenPanel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(geometry);
    return panel;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QRect& geometry, const QString& text = {})
{
    auto* edit = Named(new QLineEdit(text, parent), name);
    edit->setGeometry(geometry);
    return edit;
}

QRadioButton* RadioButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                          const QString& shortHint, const QString& longHint)
{
    auto* button = Named(new QRadioButton(caption, parent), name);
    button->setGeometry(geometry);
    SetHint(button, shortHint, longHint);
    return button;
}

} // namespace

TMainForm::TMainForm(TApplicationWindows& windows, std::shared_ptr<const TSerialDeviceSource> devices,
                     QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), Windows(windows), Devices(devices)
{
    InstallAccessibleFaces();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(Product::ProgramName);
    setFont(TahomaFont(11));
    setAcceptDrops(true);

    ProgramPort = Named(new TSerialPort(this), "ProgramPort");
    ProgramPort->SetBaudRate(TProgramExchange::SondeBaudRate);

    // The menu comes first because it creates Profiles, which WatchEdits connects to. The groups
    // below take centralWidget() as their parent, so the client has to be set before they are
    // built.
    BuildMenu();
    auto* client = new QWidget(this);
    setCentralWidget(client);
    TitleLabel = MakeLabel(client, QStringLiteral("TitleLabel"), tr("Configure a Nimbrel-K5"), 21, 8, 8);
    BuildTransmissionGroup();
    BuildChannelGroup();
    // Devices already holds its own reference for the support report, so the parameter can be
    // moved on to the port field.
    BuildProgramGroup(std::move(devices));
    SondeFields = new TSondeFields(client);
    SondeFields->setGeometry(8, 575, 598, 52);
    StatusBar1 = statusBar();
    MakeHintBar(StatusBar1);
    NetworkStatus = new TNetworkStatus(StatusBar1);
    WatchEdits();

    // Client area 614 x 659 under the menu, status bar included, grown with the user's font. Where
    // the screen is smaller the window is too, and the client scrolls above the status bar.
    client->setFixedSize(ClientWidth, ClientHeight - StatusBar1->sizeHint().height());
    // QMainWindow deletes a central widget that is replaced. Taking the client out first hands it
    // to the scroll frame alive.
    setCentralWidget(new TScrollFrame(takeCentralWidget(), false));
    GrowWithFont(this);
    MakeRoomForTexts(this);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The size hint is read only after the font and the texts have had their effect. The extra
    // scroll bar width and height leave room for both bars beside the full client.
    setMaximumSize(sizeHint() + QSize(scrollBar, scrollBar));
    resize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Last, because it looks up the rows by name and fills the fields, and because setting the
    // mode buttons relies on the connections made above.
    FormCreate();
}

TMainForm::~TMainForm()
{
    // FormDestroy: the configurations and the generator go with their owners; the port puts back
    // the line settings it found as it goes with the window.
    ProgramPort->Close();
}

void TMainForm::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    Profiles = new TProfileFiles(*this, *this, *file);
    ProgrammingHistory1 = Named(file->addAction(tr("Programming &History...")), "ProgrammingHistory1");
    connect(ProgrammingHistory1, &QAction::triggered, this, &TMainForm::ProgrammingHistory1Click);
    ProgramSeries1 = Named(file->addAction(tr("Program a Se&ries...")), "ProgramSeries1");
    connect(ProgramSeries1, &QAction::triggered, this, &TMainForm::ProgramSeries1Click);
    file->addSeparator();
    Exit1 = Named(file->addAction(tr("E&xit")), "Exit1");
    connect(Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);

    QMenu* port = menuBar()->addMenu(tr("&COM Port"));
    SearchForComPorts1 = Named(port->addAction(tr("&Search for com ports")), "Searchforcomports1");
    connect(SearchForComPorts1, &QAction::triggered, this, &TMainForm::RefreshPortList);
    CheckPort1 = Named(port->addAction(tr("Check &Port...")), "CheckPort1");
    connect(CheckPort1, &QAction::triggered, this, &TMainForm::CheckPort1Click);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    Manual1 = Named(help->addAction(tr("&Manual")), "Manual1");
    Manual1->setShortcut(QKeySequence::HelpContents);
    connect(Manual1, &QAction::triggered, this, &TMainForm::Manual1Click);
    ProgrammingInstructions1 =
        Named(help->addAction(tr("Programming &Instructions")), "ProgrammingInstructions1");
    connect(ProgrammingInstructions1, &QAction::triggered, this, &TMainForm::ProgrammingInstructions1Click);
    SaveSupportReport1 = Named(help->addAction(tr("Save Support &Report...")), "SaveSupportReport1");
    connect(SaveSupportReport1, &QAction::triggered, this, &TMainForm::SaveSupportReport1Click);
    help->addSeparator();
    About1 = Named(help->addAction(tr("&About")), "About1");
    connect(About1, &QAction::triggered, this, &TMainForm::About1Click);
}

void TMainForm::BuildTransmissionGroup()
{
    GroupBox2 = Named(new QGroupBox(tr("Data Transmission"), centralWidget()), "GroupBox2");
    GroupBox2->setGeometry(8, 41, 257, 526);

    QLabel* delayLabel = MakeLabel(GroupBox2, {}, tr("Delay between transmissions:"), 11, 12, 24);
    TxDelayEdit = Edit(GroupBox2, "TxDelayEdit", {12, 42, 81, 21});
    delayLabel->setBuddy(TxDelayEdit);
    MakeLabel(GroupBox2, {}, tr("msec (0 - 65535)"), 11, 100, 45);

    RadioTransmissionRBtn = RadioButton(
        GroupBox2, "RadioTransmissionRBtn", tr("Radio"), {12, 78, 120, 17}, tr("Transmit data via radio"),
        tr("Select Radio to enable data transmissions in Morse Code via radio"));
    RadioPanel = SunkenPanel(GroupBox2, "RadioPanel", {12, 98, 233, 112});
    MarkGroup(RadioPanel, tr("Radio settings"));
    MakeLabel(RadioPanel, {}, tr("Morse Speed"), 11, 8, 8);
    MakeLabel(RadioPanel, {}, tr("dot ="), 11, 8, 34);
    MorseTimeEdit = Edit(RadioPanel, "MorseTimeEdit", {44, 31, 49, 21});
    // The visible name is spread over two labels, neither of them a buddy of the field, so the
    // field is given its name and unit here.
    MorseTimeEdit->setAccessibleName(tr("Morse Speed: dot (msec)"));
    MakeLabel(RadioPanel, {}, tr("msec (1-255)"), 11, 100, 34);
    QLabel* callsignLabel = MakeLabel(RadioPanel, {}, tr("Callsign:"), 11, 8, 72);
    CallSignEdit = Edit(RadioPanel, "CallSignEdit", {66, 69, 153, 21});
    callsignLabel->setBuddy(CallSignEdit);

    SerialTransmissionRBtn = RadioButton(
        GroupBox2, "SerialTransmissionRBtn", tr("Serial Port"), {12, 222, 120, 17},
        tr("Transmit data via serial port"), tr("Select serial port to transmit data digitally via the serial port"));
    SerialPanel = SunkenPanel(GroupBox2, "SerialPanel", {12, 242, 233, 270});
    MarkGroup(SerialPanel, tr("Serial port settings"));
    // Radio buttons exclude each other within one parent. These two belong to SerialPanel and the
    // mode buttons to GroupBox2, so choosing a delimiter never unchecks the mode.
    CommaRBtn = RadioButton(SerialPanel, "CommaRBtn", tr("Comma  Delimited"), {8, 8, 160, 17},
                            tr("Separates data points with commas"),
                            tr("Separates data points with commas in serial data transmission"));
    TabRBtn = RadioButton(SerialPanel, "TabRBtn", tr("Tab  Delimited"), {8, 28, 160, 17},
                          tr("Separates data points with tabs"),
                          tr("Separates data points with tab characters in serial data transmission"));
    QLabel* baudLabel = MakeLabel(SerialPanel, {}, tr("Baud Rate"), 11, 8, 56);
    BaudList = Named(new TBaudList(SerialPanel), "BaudList");
    baudLabel->setBuddy(BaudList);
    BaudList->setAccessibleName(baudLabel->text()); // a list is not named by its buddy label
    BaudList->setAccessibleDescription(tr("The baud rate of the sonde's serial output"));
    BaudList->setGeometry(8, 72, 121, 100);
    BaudList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The entries are the option values; the list shows them in the user's words, chosen by row.
    for (const char* entry : BaudListEntries)
        BaudList->addItem(CoreText(entry));
    QLabel* identifierLabel = MakeLabel(SerialPanel, {}, tr("Identifier:"), 11, 8, 196);
    IdentifierEdit = Edit(SerialPanel, "IdentifierEdit", {66, 193, 153, 21});
    identifierLabel->setBuddy(IdentifierEdit);

    KeepTabStopOnChecked({RadioTransmissionRBtn, SerialTransmissionRBtn});
    KeepTabStopOnChecked({CommaRBtn, TabRBtn});

    // A change of either mode button, by the user or by the program, runs the mode switch once.
    for (QRadioButton* button : {RadioTransmissionRBtn, SerialTransmissionRBtn})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // Going from radio to serial makes both buttons emit toggled, one with false and one
            // with true. Acting on true alone gives one run for each change.
            if (checked)
                TransmissionRadioBtnClick();
        });
}

void TMainForm::BuildChannelGroup()
{
    ChannelGroupBox =
        Named(new QGroupBox(tr("Channel Configuration"), centralWidget()), "ChannelGroupBox");
    ChannelGroupBox->setGeometry(273, 41, 333, 232);
    MakeLabel(ChannelGroupBox, {}, tr("Channel"), 11, 8, 22);
    MakeLabel(ChannelGroupBox, {}, tr("Calculation"), 11, 160, 22);

    for (int n = 1; n <= TConfigStringGenerator::ChannelCount; ++n) {
        auto* row = new TChannelConfigDisplay(ChannelGroupBox, 323);
        // FormCreate finds the row again by this name, so the two must change together.
        row->setObjectName(QStringLiteral("ChannelConfig%1").arg(n));
        // The tag is the channel number counted from 1. The click handlers use it to reach the
        // row's configuration.
        row->SetTag(n);
        // Channel 1 sits at y 40 and each later row one RowHeight lower, so channel 3 is at 40
        // plus two heights.
        row->move(5, 40 + (n - 1) * TChannelConfigDisplay::RowHeight);
        row->ChannelNumberLabel->setText(QString::number(n));
        row->CalculationPanel->setText(QString());
        QCheckBox* box = row->ChannelUsedCheckbox;
        // toggled also fires when the program sets the box, so UpdateChannelDisplay can lead back
        // into ChannelCheckboxClick.
        connect(box, &QCheckBox::toggled, this, [this, box] { ChannelCheckboxClick(box); });
        // The last channel opens the frequency dialog, the ones before it the voltage dialog.
        if (n < TConfigStringGenerator::ChannelCount)
            connect(row->CalculationPanel, &TClickPanel::clicked, this, [this, row] { VoltageChannelClick(row); });
        else
            connect(row->CalculationPanel, &TClickPanel::clicked, this, &TMainForm::FrequencyChannelClick);
    }
}

void TMainForm::BuildProgramGroup(std::shared_ptr<const TSerialDeviceSource> devices)
{
    ProgramGroupBox =
        Named(new QGroupBox(tr("Program the Nimbrel"), centralWidget()), "ProgramGroupBox");
    ProgramGroupBox->setGeometry(273, 281, 333, 286);
    QLabel* portLabel = MakeLabel(ProgramGroupBox, {}, tr("Com Port"), 11, 12, 22);
    ProgramPortName = Named(new TPortField(std::move(devices), ProgramGroupBox), "ProgramPortName");
    portLabel->setBuddy(ProgramPortName);
    // Named by its label, not by the port it holds; its text field, which takes the focus, and its
    // drop-down list alike.
    for (QWidget* part : std::initializer_list<QWidget*>{ProgramPortName, ProgramPortName->lineEdit(),
                                                         ProgramPortName->view()})
        part->setAccessibleName(portLabel->text());
    ProgramPortName->setGeometry(12, 40, 309, 22);
    ProgramButton = Named(new QPushButton(tr("Program Sonde"), ProgramGroupBox), "ProgramButton");
    ProgramButton->setFont(TahomaFont(16));
    ProgramButton->setGeometry(12, 74, 309, 200);
    ProgramButton->setAccessibleDescription(
        tr("Check the settings and program the sonde on the port above"));
    connect(ProgramButton, &QPushButton::clicked, this, &TMainForm::ProgramButtonClick);
}

void TMainForm::WatchEdits()
{
    // textChanged also reports texts set by the program, so loading a setup through ShowSetup
    // emits SetupEdited as typing does.
    for (QLineEdit* edit : {TxDelayEdit, MorseTimeEdit, CallSignEdit, IdentifierEdit})
        connect(edit, &QLineEdit::textChanged, this, &TMainForm::SetupEdited);
    for (QRadioButton* button : {RadioTransmissionRBtn, SerialTransmissionRBtn, CommaRBtn, TabRBtn})
        connect(button, &QRadioButton::toggled, this, &TMainForm::SetupEdited);
    connect(BaudList, &QListWidget::currentRowChanged, this, &TMainForm::SetupEdited);
    // Every edit reaches the title through this one signal. Changes to a channel come the same
    // way, as UpdateChannelDisplay emits it too.
    connect(this, &TMainForm::SetupEdited, Profiles, &TProfileFiles::RefreshTitle);
}

// ---- Start-up and the menu -------------------------------------------------------------------

void TMainForm::FormCreate()
{
    InstallApplicationHint();
    // The judging and the attempts dereference the generator without a test, so it has to exist
    // before the first of them.
    ConfigGenerator = std::make_unique<TConfigStringGenerator>();

    for (int n = 1; n <= TConfigStringGenerator::ChannelCount; ++n) {
        auto* row = findChild<TChannelConfigDisplay*>(QStringLiteral("ChannelConfig%1").arg(n));
        Assert(row != nullptr, "Internal: Channel display does not exist", "FormMain",
               n < TConfigStringGenerator::ChannelCount ? 348 : 362);
        // Channels count from 1 and the array from 0. All entries must be filled before ShowSetup
        // below, which walks the whole array.
        ChannelDisplays[n - 1] = row;
    }
    // No mode button is checked yet, so the start's mode runs the mode switch once.
    ShowSetup(StartSetup());
    // An empty outcome stands for no attempt: the port field gets its normal hints and no box
    // appears.
    ShowProgramOutcome({});

    // The first COM name that opens; with none, the machine's only USB serial device, once the
    // devices are read.
    PolledAtStart = ProgramPort->PollPorts();
    // PolledAtStart is kept because StartPort needs the same names again once the serial devices
    // have been read.
    ProgramPortName->OfferPortNames(PolledAtStart);
    ProgramPortName->Choose(StartPort({}));
    if (ReadSiteSettings().PortLocked) {
        // The hints are set a second time after locking, since PortHint adds the reason for the
        // lock only while the field is locked.
        ProgramPortName->Lock();
        ShowProgramOutcome({});
    }
}

// Called twice at the start: with an empty list while the window is built, then with the devices
// read after the first paint. A port named by the site wins both times.
QString TMainForm::StartPort(const TSerialDeviceList& devices) const
{
    // The site's port, where it names one, before any the machine offers.
    if (const std::optional<QString> site = ReadSiteSettings().Port)
        return *site;
    return StartPortChoice(PolledAtStart, devices);
}

// The exchange returns the flag's old value and sets it in the same step, so only the first paint
// queues the reading. The timer of 0 ms lets that paint return first.
void TMainForm::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Reading the machine's serial devices (udev's enumeration) took longer than building every
    // window: the window shows first.
    if (!std::exchange(DevicesReadAtStart, true))
        QTimer::singleShot(0, this, &TMainForm::ReadDevicesAtStart);
}

void TMainForm::ReadDevicesAtStart()
{
    // Works out again the choice FormCreate made without devices. If the field still shows it, the
    // fuller choice may replace it; if the user has picked or typed another port meanwhile, that
    // one stays.
    const QString chosen = StartPort({});
    const TSerialDeviceList devices = ProgramPortName->RefreshDevices();
    if (ProgramPortName->currentText() == chosen)
        ProgramPortName->Choose(StartPort(devices));
}

// To be called once for each pair of windows: a second connection would deliver every report
// twice, and ProgrammingFinished would handle one attempt two times.
void TMainForm::TakeReportsOf(TProgramDlg& programming, TSerialPortDlg& search)
{
    connect(&programming, &TProgramDlg::Finished, this, &TMainForm::ProgrammingFinished);
    connect(&search, &TSerialPortDlg::Finished, this, &TMainForm::PortSearchFinished);
}

void TMainForm::SetPortName(const QString& name)
{
    ProgramPortName->setEditText(name);
}

bool TMainForm::OpenProfile(const QString& path)
{
    return Profiles->OpenFile(path);
}

namespace {

// The profile a drop of `data` opens: one local file named *.k5p; nothing for anything else.
std::optional<QString> DroppedProfile(const QMimeData* data)
{
    // Missing data is treated as a drop without files, which the size test below turns away.
    const QList<QUrl> urls = data != nullptr ? data->urls() : QList<QUrl>();
    // Two files dropped together are refused as a whole; neither is picked.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    // Only the part after the last dot counts, in either case: flight.K5P passes and
    // flight.k5p.bak does not.
    if (QFileInfo(path).suffix().compare(QString::fromLatin1(ProfileSuffix), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return path;
}

}  // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedProfile(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    StatusBar1->showMessage(tr("Only a profile (.k5p) opens when dropped here"));
    event->ignore();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = DroppedProfile(event->mimeData());
    if (!path) {
        StatusBar1->showMessage(tr("Only a profile (.k5p) opens when dropped here"));
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drag's source waits for the drop's end: the question and the error box come after it.
    QTimer::singleShot(0, this, [this, dropped = *path] { Profiles->OpenChosen(dropped); });
}

// Exit1Click ends up here too, through close(). While an operation runs the request is refused at
// once, and the question whether the profile may be discarded is not asked, because the || stops
// at its first true side.
void TMainForm::closeEvent(QCloseEvent* event)
{
    // Quitting mid-send would leave the sonde with half a setup string.
    if (OperationRunning || !Profiles->MayDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

void TMainForm::ShowModeField(QWidget* field, bool enabled, bool inError)
{
    // The hint the field already shows is passed back in, so switching the mode changes the look
    // and not the explanation.
    ShowFieldState(field, {.Refused = inError, .Enabled = enabled}, ShownHint(field));
}

void TMainForm::TransmissionRadioBtnClick()
{
    const bool serial = SerialTransmissionRBtn->isChecked();
    SetTextColour(RadioPanel, serial ? Colours::GreyText() : Colours::WindowText());
    SetTextColour(SerialPanel, serial ? Colours::WindowText() : Colours::GreyText());
    // The marks come from the last judging, not from a new one: a Morse speed refused earlier is
    // still marked when the user switches to serial and back.
    ShowModeField(MorseTimeEdit, !serial, FieldError(SettingsErrors, TSettingsField::MorseSpeed) != nullptr);
    ShowModeField(CallSignEdit, !serial, FieldError(SettingsErrors, TSettingsField::Callsign) != nullptr);
    for (QWidget* control : std::initializer_list<QWidget*>{CommaRBtn, TabRBtn, BaudList})
        control->setEnabled(serial);
    ShowModeField(IdentifierEdit, serial, FieldError(SettingsErrors, TSettingsField::Identifier) != nullptr);
}

void TMainForm::RefreshPortList()
{
    // The flag and the disabled window last until PortSearchFinished undoes both. The flag also
    // makes closeEvent refuse to close meanwhile.
    OperationRunning = true;
    setEnabled(false);
    // The port may still be open from an attempt, and the search needs to open the ports itself.
    ProgramPort->Close();
    Windows.SerialPortDlg->StartSearch(*ProgramPort, ProgramPortName->currentText());
}

void TMainForm::PortSearchFinished(const TPortSearchOutcome& outcome)
{
    OperationRunning = false;
    setEnabled(true);
    ProgramPortName->SetPortNames(outcome.Found);
    ProgramPortName->Choose(outcome.Selected);
    activateWindow();
}

void TMainForm::About1Click()
{
    Windows.AboutDlg->exec();
}

void TMainForm::Manual1Click()
{
    Windows.ManualWindow->ShowSectionOf(this);
}

void TMainForm::ProgrammingHistory1Click()
{
    // show does nothing for a window that is already open, so raising and activating bring it
    // forward from behind others.
    Windows.HistoryWindow->show();
    Windows.HistoryWindow->raise();
    Windows.HistoryWindow->activateWindow();
}

TSeriesSource TMainForm::SeriesSource(int tickMs)
{
    // The functions read the window each time they are called, so a series sees edits made after
    // this returns. They hold a bare pointer to the window and must not be called once it is gone.
    return {[this] { return GatherSettings(); }, [this] { return ChannelConfigList(); },
            [this] { return SondeFields->Identity(); },
            [this] {
                const QString profile = Profiles->FilePath();
                return profile.isEmpty() ? std::nullopt : std::optional(profile.toStdString());
            },
            tickMs};
}

void TMainForm::ProgramSeries1Click()
{
    // The series opens each sonde's port itself.
    ProgramPort->Close();
    Windows.SeriesDlg->open();
}

void TMainForm::CheckPort1Click()
{
    // The port stays open after an attempt; the check needs it free.
    ProgramPort->Close();
    Windows.PortCheckDlg->SetPortName(ProgramPortName->currentText());
    Windows.PortCheckDlg->exec();
}

void TMainForm::SaveSupportReport1Click()
{
    // The port stays open after an attempt; the report's check of the last port needs it free.
    ProgramPort->Close();
    SaveSupportReport(*this, *Devices);
}

void TMainForm::ProgrammingInstructions1Click()
{
    Windows.ProgrammingInstructionsDlg->show();
    Windows.ProgrammingInstructionsDlg->raise();
    Windows.ProgrammingInstructionsDlg->activateWindow();
}

void TMainForm::Exit1Click()
{
    close();
}

// ---- Settings validation ---------------------------------------------------------------------

TTransmissionSettings TMainForm::GatherSettings() const
{
    // The texts are taken as typed, with no check or trimming; judging is left to ApplySettings.
    TTransmissionSettings settings;
    settings.Delay = TxDelayEdit->text().toStdString();
    settings.MorseSpeed = MorseTimeEdit->text().toStdString();
    settings.Callsign = CallSignEdit->text().toStdString();
    settings.Identifier = IdentifierEdit->text().toStdString();
    // Only the first button of each pair is asked. With neither checked, the mode would read as
    // serial and the delimiter as tab.
    settings.Mode = RadioTransmissionRBtn->isChecked() ? TTransmissionMode::Radio : TTransmissionMode::Serial;
    settings.Delimiter = CommaRBtn->isChecked() ? TDelimiterChoice::Comma : TDelimiterChoice::Tab;
    settings.BaudIndex = static_cast<uint8_t>(BaudList->Chosen());
    return settings;
}

void TMainForm::JudgeSettings()
{
    // One call both fills the generator and collects the errors. The generator's setup string is
    // therefore of use only after a judging that left SettingsErrors empty.
    ApplySettings(GatherSettings(), ChannelConfigs, *ConfigGenerator, SettingsErrors);
}

bool TMainForm::SettingsAccepted() const
{
    return SettingsErrors.Empty();
}

QStringList TMainForm::ErrorList() const
{
    QStringList list;
    for (const std::string& message : ErrorMessages(SettingsErrors))
        list.append(CoreText(message));
    return list;
}

// The one table that ties a settings field to its control. ShowSettingsErrors marks by it and
// FirstRefusedField searches it in this order, so a new field with an error of its own needs a row
// here. The channels are missing because their mark covers several rows.
std::vector<std::pair<TSettingsField, QWidget*>> TMainForm::SettingsFields() const
{
    return {
        {TSettingsField::Delay, TxDelayEdit},
        {TSettingsField::MorseSpeed, MorseTimeEdit},
        {TSettingsField::Callsign, CallSignEdit},
        {TSettingsField::Identifier, IdentifierEdit},
    };
}

QWidget* TMainForm::FirstRefusedField() const
{
    // A disabled field cannot take the focus, so a refused one is passed over: with serial chosen,
    // a refused callsign is skipped and the search goes on to the identifier.
    for (const auto& [field, control] : SettingsFields())
        if (FieldError(SettingsErrors, field) && control->isEnabled())
            return control;
    // A channels error belongs to no single row, so the focus goes to the first one's box.
    if (FieldError(SettingsErrors, TSettingsField::Channels))
        return ChannelDisplay(1)->ChannelUsedCheckbox;
    // Nothing refused among these fields: ProgramButtonClick then leaves the focus where
    // ReturnFocus put it.
    return nullptr;
}

// Draws everything from SettingsErrors and changes none of it. With no errors in it, this call
// removes the marks of an earlier attempt.
void TMainForm::ShowSettingsErrors()
{
    for (const auto& [field, control] : SettingsFields()) {
        if (const TSettingsErrorText* error = FieldError(SettingsErrors, field))
            ShowFieldError(control, CoreHint(error->Hint));
        else
            ShowFieldNormal(control, CoreHint(NormalHint(field)));
    }
    if (const TSettingsErrorText* error = FieldError(SettingsErrors, TSettingsField::Channels))
        ShowChannelsError(CoreHint(error->Hint));
    else
        ShowChannelsNormal(CoreHint(NormalHint(TSettingsField::Channels, true)),
                           CoreHint(NormalHint(TSettingsField::Channels, false)));
}

void TMainForm::ShowErrorList()
{
    ShowErrorBox(ErrorListShown(ErrorMessages(SettingsErrors)), this);
}

void TMainForm::ShowFieldError(QWidget* field, const TShownHint& hint)
{
    ShowFieldState(field, {.Refused = true}, hint);
}

void TMainForm::ShowFieldNormal(QWidget* field, const TShownHint& hint)
{
    ShowFieldState(field, {}, hint);
}

void TMainForm::ShowChannelsError(const TShownHint& hint)
{
    for (TChannelConfigDisplay* row : ChannelDisplays)
        ShowFieldState(row->CheckBoxPanel, {.Refused = true}, hint, row->ChannelUsedCheckbox);
}

void TMainForm::ShowChannelsNormal(const TShownHint& usedHint, const TShownHint& notUsedHint)
{
    for (int n = 1; n <= TConfigStringGenerator::ChannelCount; ++n) {
        TChannelConfigDisplay* row = ChannelDisplay(n);
        ShowFieldState(row->CheckBoxPanel, {}, ChannelConfig(n).Used ? usedHint : notUsedHint, row->ChannelUsedCheckbox);
    }
}

void TMainForm::ShowSetup(TProfile setup)
{
    const TTransmissionSettings& settings = setup.Transmission;
    // Cleared before the buttons are set: checking one runs TransmissionRadioBtnClick, which would
    // otherwise draw the old setup's errors onto the new texts.
    SettingsErrors.Clear();
    TxDelayEdit->setText(QString::fromStdString(settings.Delay));
    MorseTimeEdit->setText(QString::fromStdString(settings.MorseSpeed));
    CallSignEdit->setText(QString::fromStdString(settings.Callsign));
    IdentifierEdit->setText(QString::fromStdString(settings.Identifier));
    (settings.Mode == TTransmissionMode::Radio ? RadioTransmissionRBtn : SerialTransmissionRBtn)->setChecked(true);
    (settings.Delimiter == TDelimiterChoice::Comma ? CommaRBtn : TabRBtn)->setChecked(true);
    BaudList->Choose(settings.BaudIndex);
    // Only the channels are moved out. The reference settings points at the transmission part of
    // setup, which stays intact.
    ChannelConfigs = std::move(setup.Channels);
    // The rows read ChannelConfigs, so they are updated after the move. Until then they would show
    // the setup before this one.
    for (TChannelConfigDisplay* row : ChannelDisplays)
        UpdateChannelDisplay(row);
    ShowSettingsErrors();
}

// ---- The programming command -----------------------------------------------------------------

void TMainForm::ProgramButtonClick()
{
    // Whatever the attempt ends in, the focus comes back here, so that the Space that retries
    // never types into a field.
    AttemptStarter = focusWidget() ? focusWidget() : ProgramButton;
    // Takes away the port's mark from the last attempt before anything new is judged.
    ShowProgramOutcome({});
    try {
        if (!AttemptTaken(ProgramPortName->currentText())) {
            // The focus goes back first and only then to the refused field. When the settings pass
            // but the sonde's fields stop the attempt, there is no such field and the focus stays
            // with the starter.
            ReturnFocus();
            // What the operator meets next is the first refusal, its reason read as the field's
            // description, not the command that found it.
            if (QWidget* refused = FirstRefusedField())
                refused->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The generator holds what AttemptTaken has just judged, so the string sent matches the
        // fields on the window.
        BeginProgramming(ConfigGenerator->GetSetupString());
    } catch (const EInternalConfigError& error) {
        // An internal error from the judging or from building the string ends the attempt with a
        // box. It is thrown before BeginProgramming disables the window, so only the focus has to
        // be restored.
        ShowPlainBox(QString::fromStdString(error.Message()), this);
        ReturnFocus();
    }
}

bool TMainForm::SettingsTaken()
{
    // The marks are cleared and redrawn before judging as well as after it, so that old ones do
    // not remain if JudgeSettings throws.
    SettingsErrors.Clear();
    ShowSettingsErrors();
    JudgeSettings();
    ShowSettingsErrors();
    if (SettingsAccepted())
        return true;
    ShowErrorList();
    return false;
}

THistoryAttempt TMainForm::AttemptOn(const QString& port) const
{
    // An empty path means no profile file is open, and the history then gets no value instead of
    // an empty name.
    const QString profile = Profiles->FilePath();
    return HistoryAttempt(HistoryProgramWindow, port.toStdString(), GatherSettings(), ChannelConfigs, *ConfigGenerator,
                          profile.isEmpty() ? std::nullopt : std::optional(profile.toStdString()),
                          SondeFields->Identity());
}

bool TMainForm::AttemptTaken(const QString& port)
{
    // The order matters: AttemptOn reads the generator, which SettingsTaken fills. Refused
    // settings stop here, before the sonde's fields are consulted.
    return SettingsTaken() && SondeFields->MayProgram(AttemptOn(port));
}

// Judges as the program button does but sends nothing. An empty result covers both refused
// settings and an internal error, and an internal error has been shown in a box by then.
std::optional<THistoryAttempt> TMainForm::JudgedAttempt(const QString& port)
{
    try {
        if (AttemptTaken(port))
            return AttemptOn(port);
    } catch (const EInternalConfigError& error) {
        ShowPlainBox(QString::fromStdString(error.Message()), this);
    }
    return std::nullopt;
}

void TMainForm::ReturnFocus()
{
    activateWindow();
    // A starter that is gone or disabled is left alone, and the focus stays where activating the
    // window put it.
    if (AttemptStarter && AttemptStarter->isEnabled())
        AttemptStarter->setFocus(Qt::OtherFocusReason);
}

void TMainForm::BeginProgramming(const std::string& setup)
{
    OperationRunning = true;
    // Disabled before the progress window shows: every control of the window reports its disabling, a
    // flood a screen reader works through before it reads the progress window, so that it is not still
    // behind (passing over the bar's steps) when the attempt waits for the echo.
    setEnabled(false);
    // Closed before the port is named anew, since it may still be open on the port of the attempt
    // before.
    ProgramPort->Close();
    ProgramPort->SetPort(ProgramPortName->currentText());
    // Starts from an empty sheet so that nothing of the last attempt, such as its Id, carries
    // over.
    AttemptSheet = {};
    // The time is UTC, so the day in the name of the sheet's file is the UTC day too.
    AttemptSheet.Entry.Started = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    AttemptSheet.Entry.Attempt = AttemptOn(ProgramPortName->currentText());
    // Taken now, while ChannelConfigs is what the setup string was made from; the user can edit it
    // again once the attempt is over.
    KeepCalibrations(AttemptSheet, ChannelConfigs);
    // The recorder exists before the sending starts, so that ProgrammingFinished finds it however
    // early the attempt ends.
    Record = std::make_unique<THistoryRecorder>(HistoryPath(), AttemptSheet.Entry.Attempt);
    Windows.ProgramDlg->StartProgramming(setup, *ProgramPort);
}

void TMainForm::ProgrammingFinished(const TAttemptOutcome& outcome)
{
    OperationRunning = false;
    setEnabled(true);
    // Disabling the window took the focus away; it returns to where the attempt started, before the
    // result's box shows (which gives it back there when it closes) and again after it.
    ReturnFocus();
    if (Record) {
        // An interrupted attempt is recorded as prNone whatever result it carries, while
        // ShowProgramOutcome below still gets the outcome unchanged.
        const TProgramResult endedAs = outcome.Interrupted ? prNone : outcome.Result;
        Record->End(endedAs, ProgramResultDetail(endedAs, ProgramPortName->currentText(), outcome.OpenFailure,
                                        outcome.Trace.LineFailure)
                        .toStdString(),
                    outcome.Trace);
        // This and the Id on the next line are read from the recorder, so both come before the
        // reset.
        ShowHistoryFailure();
        // Set before the outcome is shown, because a sheet offered from the success dialog puts
        // this number in its file name.
        AttemptSheet.Entry.Id = Record->RecordedId();
        Record.reset();
        Windows.HistoryWindow->RefreshIfShown();
        NetworkStatus->SyncSoon();
    }
    ShowProgramOutcome(outcome);
    ReturnFocus();
}

void TMainForm::ShowHistoryFailure()
{
    // Reads Record without a test, so call it only while an attempt's recorder exists.
    if (const std::string failure = Record->TakeFailure(); !failure.empty())
        StatusBar1->showMessage(QString::fromStdString(failure));
}

void TMainForm::ShowProgramOutcome(const TAttemptOutcome& outcome)
{
    const TProgramResult result = outcome.Result;
    // The port starts out normal on each call and the cases below mark it where needed, so a mark
    // lasts until the next outcome and no longer.
    ShowPortNormal(tr("Select a serial port or type its device path"),
                   tr("Select the port to use to program the Nimbrel, or type a device path such as /dev/ttyUSB0"));
    switch (result) {
    case prOpenFailed:
        ShowPortError(tr("Error! Cannot open this port"), tr("There was an error opening the COM port"));
        break;
    case prWriteFailed:
        // The message is asked for with an empty port name, as the hint hangs on the port field
        // itself.
        ShowPortError(tr("Error! Cannot write to this port"), ProgramResultMessage(prWriteFailed, QString()));
        break;
    case prSuccess:
        ShowProgramSuccess();
        // Success has its own dialog and skips the failure text and advice below.
        return;
    default:
        break;
    }
    QString message = ProgramResultMessage(result, ProgramPortName->currentText(), outcome.Trace.LineFailure);
    // No attempt (the start) or nothing to tell: the machine's devices are not read.
    if (message.isEmpty())
        return;
    // Below the failure: the system's reason and what to do about it.
    if (const QStringList advice =
            ResultGuidance(result, outcome.OpenFailure, outcome.Trace.LineFailure, ProgramPortName->currentText(),
                           ProgramPortName->Devices());
        !advice.isEmpty())
        message += QStringLiteral("\n\n") + advice.join(QLatin1Char('\n'));
    ShowProgramError(message);
}

void TMainForm::ShowPortNormal(const QString& shortHint, const QString& longHint)
{
    ShowFieldState(ProgramPortName, {}, PortHint(shortHint, longHint));
}

void TMainForm::ShowPortError(const QString& shortHint, const QString& longHint)
{
    ShowFieldState(ProgramPortName, {.Refused = true}, PortHint(shortHint, longHint));
}

TShownHint TMainForm::PortHint(const QString& shortHint, const QString& longHint) const
{
    // A locked field gets the reason as a new line under the short hint and as a further sentence
    // after the long one.
    if (!ProgramPortName->Locked())
        return {shortHint, longHint};
    const QString reason = LockedReason();
    return {shortHint + QLatin1Char('\n') + reason, longHint + QStringLiteral(". ") + reason};
}

void TMainForm::ShowProgramError(const QString& message)
{
    ShowErrorBox(tr("Error programming sonde:\n\n   %1").arg(message), this);
}

void TMainForm::OfferAttemptSheet()
{
    // A copy, so the attempt's own sheet stays unchanged and can be offered again. The result is
    // filled in as success, so this is only for an attempt that ended that way.
    TFlightSheet sheet = AttemptSheet;
    sheet.Entry.Result = ProgramResultName(prSuccess).toStdString();
    OfferFlightSheet(std::move(sheet), Windows.ProgramSuccessfulDlg);
}

void TMainForm::ShowProgramSuccess()
{
    TProgramSuccessfulDlg* dialog = Windows.ProgramSuccessfulDlg;
    dialog->ConfigStringEdit->setText(CoreText(ConfigGenerator->SuccessText()));
    dialog->ConfigStringEdit->setEnabled(ConfigGenerator->SkyledgerReadsOutput());
    // exec returns when the dialog is closed, and only then does ProgrammingFinished give the
    // focus back for the second time.
    dialog->exec();
}

// ---- The channel rows ------------------------------------------------------------------------

void TMainForm::UpdateChannelDisplay(int n)
{
    UpdateChannelDisplay(ChannelDisplay(n));
}

void TMainForm::UpdateChannelDisplay(TChannelConfigDisplay* row)
{
    const TBaseChannelConfig& config = ChannelConfig(row->Tag());
    // A changed box runs ChannelCheckboxClick, which writes the same value back and calls this
    // again. The second time the box already agrees, no signal follows, and the chain ends.
    row->ChannelUsedCheckbox->setChecked(config.Used);
    QFont font = row->CalculationPanel->font();
    font.setBold(config.Used);
    row->CalculationPanel->setFont(font);
    SetBackground(row->CalculationPanel, config.Used ? Colours::Window() : Colours::ButtonFace());
    row->CalculationPanel->setText(CoreText(config.Description()));
    row->CalculationPanel->setToolTip(CalibrationTip(ShortHint(Hint(row->CalculationPanel)), config));
    // A description can be longer than the one before it, so the room for texts is worked out
    // again after each change.
    MakeRoomForTexts(this);
    emit SetupEdited();
}

void TMainForm::ChannelCheckboxClick(QCheckBox* box)
{
    TChannelConfigDisplay* row = nullptr;
    // The box lies deeper than one level inside its row, so the parents are climbed until a row
    // turns up. A box outside any row changes nothing.
    for (QObject* up = box->parent(); up && !row; up = up->parent())
        row = qobject_cast<TChannelConfigDisplay*>(up);
    if (!row)
        return;
    // The configuration is written first, because UpdateChannelDisplay sets the box from it and
    // would otherwise undo the click.
    ChannelConfig(row->Tag()).Used = box->isChecked();
    UpdateChannelDisplay(row);
    // Only the complaint about missing channels is dropped, and without judging again; marks on
    // other fields stay until the next attempt. The redraw also gives each row the hint for used
    // or unused.
    SettingsErrors.Exclude(seNoChannels);
    ShowSettingsErrors();
}

void TMainForm::VoltageChannelClick(TChannelConfigDisplay* row)
{
    // The channel is used from here on, whatever happens in its dialog.
    if (!row->ChannelUsedCheckbox->isChecked())
        row->ChannelUsedCheckbox->setChecked(true); // runs ChannelCheckboxClick
    // On cancel the configuration keeps its calculation and the row needs no update, as checking
    // the box above has already refreshed it.
    if (Windows.VoltageWizardForm->EditConfig(ChannelConfig(row->Tag())))
        UpdateChannelDisplay(row);
}

void TMainForm::FrequencyChannelClick()
{
    // The click brings no row with it, so the row is looked up as the last channel, the one
    // BuildChannelGroup connects here.
    TChannelConfigDisplay* row = ChannelDisplay(TConfigStringGenerator::ChannelCount);
    if (!row->ChannelUsedCheckbox->isChecked())
        row->ChannelUsedCheckbox->setChecked(true); // runs ChannelCheckboxClick
    if (Windows.FrequencyWizardForm->EditConfig(ChannelConfig(row->Tag())))
        UpdateChannelDisplay(row);
}
