/*
 * Shows the recorded programming attempts in a table and acts on the one selected. Refresh is the
 * centre: showing the window, editing the sonde filter and RefreshIfShown lead to it, and it has
 * the model read the history again, words the status line and selects the first row. The buttons
 * keep no attempt of their own; each click looks up the selected row in the model. The trace is
 * not taken from the list but read from the history when details are asked for.
 */
#include "HistoryWindow.h"

#include "DialogLook.h"
#include "FlightSheetPrinting.h"
#include "HistoryListModel.h"
#include "MessageBoxes.h"
#include "ProgramResult.h"
#include "ShownQText.h"
#include "SondeIdentity.h"
#include "StandardButton.h"
#include "TraceDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

THistoryWindow::THistoryWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("Programming History"));
    SetDialogFace(this);
    resize(760, 420);

    Model = new THistoryListModel(this);
    SondeFilter = new QLineEdit(this);
    SondeFilter->setObjectName(QStringLiteral("SondeFilter"));
    SondeFilter->setClearButtonEnabled(true);
    auto* sondeLabel = new QLabel(tr("&Sonde:"), this);
    sondeLabel->setBuddy(SondeFilter);
    SondeFilter->setAccessibleName(tr("Sonde"));
    SondeFilter->setToolTip(tr("Show only the attempts of the sonde with this label"));
    // The signal's text is dropped, as Refresh reads the field itself. The history is thus read
    // again at each change of the text, with no delay in between.
    connect(SondeFilter, &QLineEdit::textChanged, this, &THistoryWindow::Refresh);
    HistoryList = new QTableView(this);
    HistoryList->setObjectName(QStringLiteral("HistoryList"));
    HistoryList->setAccessibleName(windowTitle());
    HistoryList->setModel(Model);
    HistoryList->setSelectionBehavior(QAbstractItemView::SelectRows);
    HistoryList->setSelectionMode(QAbstractItemView::SingleSelection);
    HistoryList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HistoryList->setTabKeyNavigation(false);
    HistoryList->verticalHeader()->hide();
    // Rows of one height, set once: the view then never measures rows it does not show, and a long
    // history opens at once.
    HistoryList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    HistoryList->horizontalHeader()->setStretchLastSection(true);
    // Widths of the first five columns; the last column of the table stretches over whatever room
    // is left.
    const int widths[] = {140, 110, 110, 140, 130};
    for (int column = 0; column < static_cast<int>(std::size(widths)); ++column)
        HistoryList->setColumnWidth(column, widths[column]);

    HistoryStatus = new QLabel(this);
    HistoryStatus->setObjectName(QStringLiteral("HistoryStatus"));
    HistoryStatus->setWordWrap(true);
    HistoryStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

    CopyButton = new QPushButton(tr("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setToolTip(tr("Copy the selected attempt's configuration string (Ctrl+C)"));
    ExportButton = new QPushButton(tr("&Export..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    DetailsButton = new QPushButton(tr("&Details..."), this);
    DetailsButton->setObjectName(QStringLiteral("DetailsButton"));
    DetailsButton->setToolTip(tr("What the selected attempt sent and received, and when (Enter)"));
    DetailsButton->setDefault(true);
    SheetButton = new QPushButton(tr("&Flight Sheet..."), this);
    SheetButton->setObjectName(QStringLiteral("SheetButton"));
    SheetButton->setToolTip(tr("Print the selected attempt's flight sheet, or save it as a PDF"));
    SheetButton->setEnabled(false);
    CloseButton = StandardButton(QDialogButtonBox::Close, this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CopyButton, &QPushButton::clicked, this, &THistoryWindow::CopyClick);
    connect(ExportButton, &QPushButton::clicked, this, &THistoryWindow::ExportClick);
    connect(DetailsButton, &QPushButton::clicked, this, &THistoryWindow::DetailsClick);
    connect(HistoryList, &QTableView::doubleClicked, this, &THistoryWindow::DetailsClick);
    connect(SheetButton, &QPushButton::clicked, this, &THistoryWindow::SheetClick);
    // This must come after setModel above, which gives the view its selection model; a connection
    // made to an earlier one would not follow the new one.
    connect(HistoryList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const THistoryEntry* entry = SelectedEntry();
        // The result is kept as text, so success is recognised by its name. An attempt without a
        // result, or with any other one, leaves the button disabled, as does an empty selection.
        SheetButton->setEnabled(entry && entry->Result &&
                                QString::fromStdString(*entry->Result) == ProgramResultName(prSuccess));
    });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &THistoryWindow::CopyClick);
    // The list handles the copy key itself, before the window's shortcut could serve it, so its
    // key presses pass through eventFilter first.
    HistoryList->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DetailsButton);
    buttons->addWidget(CopyButton);
    buttons->addWidget(ExportButton);
    buttons->addWidget(SheetButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* filter = new QHBoxLayout;
    filter->addWidget(sondeLabel);
    filter->addWidget(SondeFilter);
    filter->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(HistoryList);
    layout->addWidget(HistoryStatus);
    layout->addLayout(buttons);

    // Cancelling gives an empty string, and value(0) gives the same should the dialog name no
    // file. A name typed without a suffix gets ".csv".
    AskExportPath = [this] {
        QFileDialog dialog(this, tr("Export Programming History"),
                           QDir::home().filePath(QStringLiteral("programming-history.csv")), tr("CSV files (*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

// A hidden window needs no reading here, since showEvent reads the history before the user sees
// the list.
void THistoryWindow::RefreshIfShown()
{
    if (isVisible())
        Refresh();
}

void THistoryWindow::Refresh()
{
    // No value here means no filter: the whole history is then asked for, and an empty list is
    // worded as an empty history and not as an unknown sonde.
    const std::optional<std::string> sonde = IdentityField(SondeFilter->text().toStdString());
    // An empty string means the read succeeded. Failure is tested first, because the list is empty
    // then too and would otherwise be reported as having no attempts. The filtered case likewise
    // goes before the plain empty one.
    const QString failure = Model->Refresh(HistoryPath(), sonde);
    if (!failure.isEmpty())
        HistoryStatus->setText(UnreadableText(failure));
    else if (Model->rowCount() == 0 && sonde)
        HistoryStatus->setText(tr("No attempt of sonde \"%1\" recorded").arg(ShownQText(*sonde)));
    else if (Model->rowCount() == 0)
        HistoryStatus->setText(tr("No programming attempt recorded yet"));
    else if (Model->rowCount() == 1)
        HistoryStatus->setText(tr("1 attempt"));
    else
        // A language with more than one plural form takes the one the count needs.
        HistoryStatus->setText(tr("%n attempts", nullptr, Model->rowCount()));
    // Selecting the row also fires selectionChanged, which sets the flight sheet button for the
    // newest attempt. After any refresh the selection is back on the first row, whatever was
    // selected before.
    if (Model->rowCount() > 0)
        HistoryList->selectRow(0);
    // The list takes the keys, but not from the user typing a label.
    if (focusWidget() != SondeFilter)
        HistoryList->setFocus();
}

// Reached from the button, the window's shortcut and eventFilter. Without a selected row the
// clipboard keeps what it has.
void THistoryWindow::CopyClick()
{
    const QModelIndexList rows = HistoryList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    if (const THistoryEntry* entry = Model->Entry(rows.first().row()))
        QGuiApplication::clipboard()->setText(QString::fromStdString(entry->Attempt.Configuration));
}

void THistoryWindow::ExportClick()
{
    const QString target = AskExportPath();
    if (target.isEmpty())
        return;
    // Only EHistoryNotExported is caught and shown over this window; any other exception leaves
    // this method.
    try {
        Model->ExportCsv(target);
    } catch (const EHistoryNotExported& e) {
        ShowErrorBox(tr("The programming history was not exported:\n\n   %1").arg(QString::fromStdString(e.what())), this);
    }
}

// Looks up the selected attempt, reads its trace by Id with a new reader and opens the trace
// dialog. A failed read is told in the status line, while an attempt without a trace ends the
// method silently.
void THistoryWindow::DetailsClick()
{
    const QModelIndexList rows = HistoryList->selectionModel()->selectedRows();
    const THistoryEntry* entry = rows.isEmpty() ? nullptr : Model->Entry(rows.first().row());
    if (entry == nullptr)
        return;
    std::optional<THistoryTrace> traced;
    try {
        traced = THistoryReader(HistoryPath()).Traced(entry->Id);
    } catch (const EHistoryUnavailable& e) {
        HistoryStatus->setText(UnreadableText(QString::fromStdString(e.what())));
        return;
    }
    if (!traced)
        return;
    // The dialog deletes itself on closing, which turns the QPointer Details back to null. Since
    // open() returns at once, the dialog has to live on the heap; a local one would vanish at the
    // end of this method.
    Details = new TTraceDialog(*traced, this);
    Details->setAttribute(Qt::WA_DeleteOnClose);
    Details->open();
}

const THistoryEntry* THistoryWindow::SelectedEntry() const
{
    const QModelIndexList rows = HistoryList->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : Model->Entry(rows.first().row());
}

void THistoryWindow::SheetClick()
{
    // The method is public and can be called without a click, so both conditions are tested again:
    // an attempt must be selected, and the button must be enabled, which is where success was
    // decided.
    if (const THistoryEntry* entry = SelectedEntry(); entry && SheetButton->isEnabled()) {
        TFlightSheet sheet;
        sheet.Entry = *entry;
        OfferFlightSheet(std::move(sheet), this);
    }
}

QString THistoryWindow::UnreadableText(const QString& failure)
{
    return tr("The programming history cannot be read (%1)").arg(failure);
}

bool THistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, as only a key event may be treated as one. Returning
    // true ends the event here, so the list does not put its current cell on the clipboard over
    // the configuration string.
    if (watched == HistoryList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void THistoryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Refresh();
}
