#pragma once
// The window of the port search: progress while COM1..COM31 are tried, then the list of those that
// opened, from which the user may pick one before pressing OK. Only OK ends it.

#include <functional>

#include <QStringList>

#include "OwnedDialog.h"
#include "PortSearch.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

class TSerialPortDlg : public TOwnedDialog {
    Q_OBJECT

public:
    // The names found (the receiver copies them) and the selected one, empty when none is selected.
    using TPortSearchFinishedEvent = std::function<void(const QStringList& found, const QString& selected)>;

    explicit TSerialPortDlg(QWidget* owner = nullptr, int tickMs = TPortSearch::DefaultTickMs);

    // Shows the window over its owner without making it modal, disables OK, empties the list and starts the search;
    // returns at once. `port` should be closed.
    void StartSearch(TSerialPort& port);

    // Called once per press of OK, after the window has hidden; nothing is reported when it is empty.
    TPortSearchFinishedEvent OnFinished;

    TPortSearch& Search() { return Searcher; }

private:
    void OkButtonClick();

    TPortSearch Searcher;
    QLabel* ActionLabel;
    QWidget* Spacer1;
    QProgressBar* ProgressBar;
    QWidget* Spacer2;
    QLabel* ResultLabel;
    QListWidget* ResultList;
    QPushButton* OkButton;
};
