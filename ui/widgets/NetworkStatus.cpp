/*
 * Shows how the sync of the programming history stands and keeps that sync going. The single-shot
 * timer calls Start, which runs one try on a thread of its own; Ended receives the result on the
 * GUI thread, updates the schedule and starts the timer again. Running and Again are used only on
 * the GUI thread and need no lock.
 */
#include "NetworkStatus.h"

#include "ProgrammingHistory.h"
#include "ShownQText.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStatusBar>

#include <thread>

TNetworkStatus::TNetworkStatus(QStatusBar* bar) : QLabel(bar), Bar(bar), Setting(ReadNetworkSetting())
{
    setObjectName(QStringLiteral("NetworkStatus"));
    setAccessibleName(tr("Station network"));
    Next.setSingleShot(true);
    connect(&Next, &QTimer::timeout, this, &TNetworkStatus::Start);
    bar->addPermanentWidget(this);
    // Schedule stays empty here, which is how SyncSoon knows to do nothing.
    if (Setting.Connection.empty()) {
        hide();
        return;
    }
    HistoryFile = HistoryPath();
    Schedule = ScheduleOf(HistoryFile);
    Show();
    Next.start(0);
}

void TNetworkStatus::SyncSoon()
{
    if (!Schedule)
        return;
    if (Running)
        Again = true;
    else
        Next.start(0);
}

void TNetworkStatus::Start()
{
    Running = true;
    Again = false;
    // A hung server may hold the sync for as long as it hangs: the thread is left to end on its own
    // and its result reaches this status only while the status is still there.
    QPointer<TNetworkStatus> status(this);
    // The thread works on copies of the path and the setting. It only carries the pointer along;
    // the test and the call run on the application's thread, where the status cannot vanish
    // between them.
    std::thread([status, path = HistoryFile, setting = Setting] {
        TSyncTry result = TrySync(path, setting);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [status, result = std::move(result)] {
            if (status)
                status->Ended(result);
        });
    }).detach();
}

void TNetworkStatus::Ended(const TSyncTry& result)
{
    Running = false;
    if (result.Succeeded) {
        Schedule->Succeeded(result.At, result.Unsent);
    } else if (const std::optional<QString> said = Schedule->Failed(result.Reason, result.Unsent)) {
        Bar->showMessage(*said);
    }
    Show();
    Next.start(Again ? std::chrono::milliseconds(0) : std::chrono::milliseconds(Schedule->NextDelay()));
    emit SyncEnded();
}

void TNetworkStatus::Show()
{
    const QString status = Schedule->StatusText();
    setText(status);
    setAccessibleDescription(Schedule->FailureReason().empty()
                                 ? status
                                 : tr("%1; the last sync failed: %2").arg(status, ShownQText(Schedule->FailureReason())));
}
