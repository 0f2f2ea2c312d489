/*
 * Fills one list of serial ports in two ways: a search whose signals move the bar and append
 * names, and a cable finder that selects the port of a replugged cable, adding it if it is
 * missing. StartSearch empties the list and starts the search, SearchFinished picks an entry and
 * enables OK, and OkButtonClick hides the window before it emits the outcome. The names are kept
 * nowhere but in the list widget, so the outcome is read back from its rows.
 */
#include "SerialPortDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogLook.h"
#include "Named.h"
#include "TextRoom.h"

namespace {

// A blank strip `height` pixels high.
QWidget* Spacer(const char* name, int height)
{
    auto* spacer = Named(new QWidget, name);
    spacer->setFixedHeight(height);
    return spacer;
}

}  // namespace

// Members are initialised in the order the header declares them, so Devices is filled before
// CableFinder is built from *Devices. Declared the other way round, the finder would be built from
// a pointer that does not exist yet.
TSerialPortDlg::TSerialPortDlg(QWidget* owner, int tickMs, std::shared_ptr<const TSerialDeviceSource> devices)
    : TOwnedDialog(owner), Searcher(tickMs, this), Devices(std::move(devices)),
      CableFinder(new TPortFinder(*Devices, TPortFinder::DefaultPollMs, this)),
      ActionLabel(Named(new QLabel(tr("Searching for serial ports: Finished.")), "ActionLabel")),
      Spacer1(Spacer("Spacer1", 18)), ProgressBar(Named(new QProgressBar, "ProgressBar")),
      Spacer2(Spacer("Spacer2", 18)),
      ResultLabel(Named(new QLabel(tr("You may select from the following ports:")), "ResultLabel")),
      ResultList(Named(new QListWidget, "ResultList")),
      FindButton(Named(new QPushButton(tr("&Find by cable")), "FindButton")),
      FindLabel(Named(new QLabel, "FindLabel")), OkButton(Named(new QPushButton(tr("OK")), "OkButton"))
{
    setWindowTitle(tr("Searching serial ports"));
    setFont(TahomaFont(11));
    ActionLabel->setFont(TahomaFont(16));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ResultList->setSelectionMode(QAbstractItemView::SingleSelection);
    ResultList->setFixedSize(145, 97);
    OkButton->setFixedSize(75, 25);
    // Takes the larger value in each direction, so a longer translation still fits: a hint of 140
    // x 23 gives 140 x 25.
    FindButton->setFixedSize(FindButton->sizeHint().expandedTo(QSize(120, 25)));
    // What a screen reader reads: the list by the label above it.
    ResultList->setAccessibleName(ResultLabel->text());
    ProgressBar->setAccessibleName(tr("Search progress"));
    ResultList->setAccessibleDescription(tr("The ports that opened; the one selected goes to the port field"));
    OkButton->setAccessibleDescription(tr("Take the selected port into the port field"));
    FindButton->setAccessibleName(tr("Find by cable"));
    FindButton->setAccessibleDescription(PlugAgainText());
    FindLabel->setAccessibleName(tr("Finding by cable"));
    FindLabel->setWordWrap(true);
    FindLabel->setFixedWidth(256);
    // Room for the longest of the finder's texts, as the window's size is fixed below.
    FindLabel->setText(NothingPluggedText(FindSeconds));
    // Measures how tall the text now in the label wraps, so the word wrap and the width of 256
    // must be set before it. The fixed height stays when the label is emptied.
    FindLabel->setFixedHeight(FindLabel->heightForWidth(FindLabel->width()));
    FindLabel->clear();

    // Full-width lines from the top, then the list and OK centred under them. The window has its
    // design size, 296 x 298, and grows only where a text needs more room.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 17);
    layout->setSpacing(0);
    layout->addWidget(ActionLabel);
    layout->addWidget(Spacer1);
    layout->addWidget(ProgressBar);
    layout->addWidget(Spacer2);
    layout->addSpacing(8);
    layout->addWidget(ResultLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(ResultList, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(FindButton, 0, Qt::AlignHCenter);
    layout->addWidget(FindLabel, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(OkButton, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint().expandedTo(QSize(296, 298)));
    layout->activate();

    connect(&Searcher, &TPortSearch::ProgressChanged, ProgressBar, &QProgressBar::setValue);
    connect(&Searcher, &TPortSearch::PortFound, ResultList, [this](const QString& name) {
        ResultList->addItem(name);
    });
    connect(&Searcher, &TPortSearch::Finished, this, &TSerialPortDlg::SearchFinished);
    connect(OkButton, &QPushButton::clicked, this, &TSerialPortDlg::OkButtonClick);
    connect(FindButton, &QPushButton::clicked, this, &TSerialPortDlg::FindButtonClick);
    connect(CableFinder, &TPortFinder::Watching, FindLabel, [this] { FindLabel->setText(PlugAgainText()); });
    connect(CableFinder, &TPortFinder::Went, FindLabel,
            [this](const QString& path) { FindLabel->setText(DeviceWentText(path)); });
    connect(CableFinder, &TPortFinder::Finished, this, &TSerialPortDlg::CableFound);
    // Each of the finder's texts, shown by the connections above, gets its room.
    connect(CableFinder, &TPortFinder::Watching, this, [this] { MakeRoomForTexts(this); });
    // Slots run in the order they were connected, so the text is already in the label when room is
    // made for it.
    connect(CableFinder, &TPortFinder::Went, this, [this] { MakeRoomForTexts(this); });
    connect(CableFinder, &TPortFinder::Finished, this, [this] { MakeRoomForTexts(this); });
}

void TSerialPortDlg::FindButtonClick()
{
    // Stays disabled until CableFound, so a second press cannot start another watch on top of this
    // one.
    FindButton->setEnabled(false);
    // The finder counts polls, not seconds: 60 s are 60000 ms, which at a poll every 500 ms, say,
    // would be 120 polls.
    CableFinder->Start(FindSeconds * 1000 / TPortFinder::DefaultPollMs);
}

void TSerialPortDlg::CableFound(const QString& name)
{
    FindButton->setEnabled(true);
    // An empty name means that the wait ended without a port; the list and its selection stay as
    // they are.
    if (name.isEmpty()) {
        FindLabel->setText(NothingPluggedText(FindSeconds));
        return;
    }
    FindLabel->clear();
    // Compares whole names, so COM1 is not taken for COM10, and a port already listed is selected
    // and not added twice.
    QList<QListWidgetItem*> entries = ResultList->findItems(name, Qt::MatchExactly);
    if (entries.isEmpty()) {
        ResultList->addItem(name);
        entries = ResultList->findItems(name, Qt::MatchExactly);
    }
    ResultList->setCurrentItem(entries.first());
    OkButton->setFocus();
}

void TSerialPortDlg::StartSearch(TSerialPort& port, const QString& current)
{
    Current = current;
    ShowOverOwner();
    // OK stays off until SearchFinished, so that no outcome is taken from a half-filled list.
    OkButton->setEnabled(false);
    ResultList->clear();
    FindLabel->clear();
    Searcher.Start(port);
}

void TSerialPortDlg::SearchFinished()
{
    const QList<QListWidgetItem*> same = ResultList->findItems(Current, Qt::MatchExactly);
    // With COM3 and COM5 found, a current COM5 selects COM5 and a current COM9 selects COM3. In an
    // empty list item(0) is null, and nothing is selected.
    if (QListWidgetItem* chosen = same.isEmpty() ? ResultList->item(0) : same.first())
        ResultList->setCurrentItem(chosen);
    OkButton->setEnabled(true);
}

void TSerialPortDlg::OkButtonClick()
{
    CableFinder->Interrupt();
    hide();
    TPortSearchOutcome outcome;
    for (int row = 0; row < ResultList->count(); ++row)
        outcome.Found.append(ResultList->item(row)->text());
    // The list allows a single selection, so the first entry is the whole of it; without one,
    // Selected stays empty.
    if (const QList<QListWidgetItem*> selected = ResultList->selectedItems(); !selected.isEmpty())
        outcome.Selected = selected.first()->text();
    emit Finished(outcome);
}
