#pragma once
// The status bar's word on the station network: how many attempts are not yet sent and when the last
// sync succeeded, kept beside the bar's messages. It sends the history in the background, after each
// attempt and on TSyncSchedule's timing, while a server is configured; programming never waits for it.
// Without Network/Connection it stays hidden and never syncs.

#include "NetworkConnection.h"
#include "SyncSchedule.h"

#include <QLabel>
#include <QTimer>

#include <optional>
#include <string>

class QStatusBar;
struct TSyncTry;

class TNetworkStatus : public QLabel {
    Q_OBJECT
public:
    // Shown in `bar`, which also says a failed sync's reason once.
    explicit TNetworkStatus(QStatusBar* bar);

    // An attempt ended: sync now, or as soon as the sync running has ended.
    void SyncSoon();

signals:
    // A sync ended and the status says what came of it.
    void SyncEnded();

private:
    void Start();
    void Ended(const TSyncTry& result);
    void Show();

    QStatusBar* Bar;
    std::string HistoryFile;
    TNetworkSetting Setting;
    std::optional<TSyncSchedule> Schedule;
    QTimer Next;
    bool Running = false;
    bool Again = false;  // an attempt ended while a sync ran
};
