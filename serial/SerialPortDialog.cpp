/*
 * Builds the port search window at fixed positions and connects it to the search object that does
 * the work. StartSearch resets the controls and hands over the port; from then on signals move the
 * bar, add a row for each port found and finally enable OK. Pressing OK hides the window and
 * passes the rows and the selection to OnFinished.
 */
#include "SerialPortDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "PortDialogLook.h"

namespace {

// Returns the widget with its own type, so that the constructor can create, name and place each
// one within its initializer list. Ownership stays with the parent given at creation.
template <typename TWidget>
TWidget* Named(TWidget* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

TSerialPortDlg::TSerialPortDlg(QWidget* parent, int tickMs)
    : QDialog(parent, FixedDialogFlags), Searcher(tickMs, this),
      ActionLabel(Named(new QLabel(QStringLiteral("Searching for serial ports: Finished."), this),
                        "ActionLabel", QRect(20, 20, 256, 20))),
      Spacer1(Named(new QWidget(this), "Spacer1", QRect(20, 40, 256, 18))),
      ProgressBar(Named(new QProgressBar(this), "ProgressBar", QRect(20, 58, 256, 20))),
      Spacer2(Named(new QWidget(this), "Spacer2", QRect(20, 78, 256, 18))),
      ResultLabel(Named(new QLabel(QStringLiteral("You may select from the following ports:"), this),
                        "ResultLabel", QRect(48, 104, 228, 16))),
      ResultList(Named(new QListWidget(this), "ResultList", QRect(66, 136, 145, 97))),
      OkButton(Named(new QPushButton(QStringLiteral("OK"), this), "OkButton", QRect(104, 256, 75, 25)))
{
    setWindowTitle(QStringLiteral("Searching serial ports"));
    setFont(DialogFont(11));
    ActionLabel->setFont(DialogFont(16));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ResultList->setSelectionMode(QAbstractItemView::SingleSelection);
    setFixedSize(296, 298);

    connect(&Searcher, &TPortSearch::ProgressChanged, ProgressBar, &QProgressBar::setValue);
    // ResultList is the context object, so the connection ends with the list and the lambda cannot
    // run after it is gone.
    connect(&Searcher, &TPortSearch::PortFound, ResultList, [this](const QString& name) {
        ResultList->addItem(name);
    });
    connect(&Searcher, &TPortSearch::Finished, OkButton, [this] { OkButton->setEnabled(true); });
    connect(OkButton, &QPushButton::clicked, this, &TSerialPortDlg::OkButtonClick);
}

void TSerialPortDlg::StartSearch(TSerialPort& port)
{
    show();
    // OK is disabled and the list emptied before Start, so that nothing the search reports, even
    // during that call, is undone here.
    OkButton->setEnabled(false);
    ResultList->clear();
    Searcher.Start(port);
}

void TSerialPortDlg::OkButtonClick()
{
    hide();
    // Calling an empty std::function would throw, so the press then only hides the window.
    if (!OnFinished)
        return;
    // The names are taken from the rows themselves, in the order they were found. Both arguments
    // are temporary or local, so a receiver must copy what it wants to keep.
    QStringList found;
    for (int row = 0; row < ResultList->count(); ++row)
        found.append(ResultList->item(row)->text());
    // Single selection allows one row at most; with none, the receiver gets an empty name beside
    // the full list.
    const QList<QListWidgetItem*> selected = ResultList->selectedItems();
    OnFinished(found, selected.isEmpty() ? QString() : selected.first()->text());
}
