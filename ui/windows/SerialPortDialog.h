#pragma once
// The window of the port search: progress while COM1..COM31 are tried, then the list of those that
// opened, from which the user may pick one before pressing OK. Only OK ends it. "Find by cable" finds the
// port whose cable the user unplugs and plugs in again (TPortFinder), adds it to the list and selects it.

#include <memory>

#include <QStringList>

#include "OwnedDialog.h"
#include "PortFinder.h"
#include "PortSearch.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

// What a search found and what the user picked of it.
struct TPortSearchOutcome {
    QStringList Found;
    QString Selected; // empty when none is selected
};

class TSerialPortDlg : public TOwnedDialog {
    Q_OBJECT

public:
    // The finder watches the devices `devices` lists.
    explicit TSerialPortDlg(QWidget* owner = nullptr, int tickMs = TPortSearch::DefaultTickMs,
                            std::shared_ptr<const TSerialDeviceSource> devices = std::make_shared<TSystemSerialDevices>());

    // How long the finder waits for the cable to go and come.
    static constexpr int FindSeconds = 60;

    // Shows the window over its owner without making it modal, disables OK, empties the list and starts the search;
    // returns at once. `port` should be closed. When the search ends, the entry equal to `current` (the port
    // field's text) is selected if it was found, else the first found, so that OK alone keeps a working
    // port; with nothing found nothing is selected.
    void StartSearch(TSerialPort& port, const QString& current = {});

    // The search's steps, to watch them.
    const TPortSearch& Search() const { return Searcher; }
    TPortFinder& Finder() { return *CableFinder; }

signals:
    // Once per press of OK, after the window has hidden.
    void Finished(const TPortSearchOutcome& outcome);

private:
    void OkButtonClick();
    void SearchFinished();
    void FindButtonClick();
    void CableFound(const QString& name);

    TPortSearch Searcher;
    QString Current;
    std::shared_ptr<const TSerialDeviceSource> Devices;
    TPortFinder* CableFinder;
    QLabel* ActionLabel;
    QWidget* Spacer1;
    QProgressBar* ProgressBar;
    QWidget* Spacer2;
    QLabel* ResultLabel;
    QListWidget* ResultList;
    QPushButton* FindButton;
    QLabel* FindLabel;
    QPushButton* OkButton;
};
