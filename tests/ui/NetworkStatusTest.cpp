// The window's station network: its status beside the status bar's messages after an attempt against
// the simulated sonde, synced in the background to a real PostgreSQL server (tests/network's), and a
// stopped server's reason said once while the count of attempts waiting stays in view.
#include "ChannelConfigFrame.h"
#include "NetworkStatus.h"
#include "PostgresServer.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "Product.h"
#include "ProgrammingHistory.h"
#include "UiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <csignal>

namespace {

constexpr const char* StationRole = "window_station";

class NetworkStatusWindow : public WindowTest {
protected:
    static void SetUpTestSuite()
    {
        Server = new TPostgresServer;
        Server->AddStation(StationRole, "secret");
    }
    static void TearDownTestSuite()
    {
        delete Server;
        Server = nullptr;
    }

    // The settings name the server and a fresh history before the windows start.
    void SetUp() override
    {
        QFile pgpass(Folder.filePath("pgpass"));
        pgpass.open(QIODevice::WriteOnly);
        pgpass.write(QByteArray("*:*:*:") + StationRole + ":secret\n");
        pgpass.close();
        QFile::setPermissions(pgpass.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("PGPASSFILE", pgpass.fileName().toLocal8Bit());
        qputenv("NIMBREL_K5_HISTORY", Folder.filePath("history.sqlite").toLocal8Bit());
        UserSettings().setValue("Network/Connection", QString::fromStdString(Server->SocketConnection(StationRole)));
        MakeWindows();
        Status = Find<TNetworkStatus>(*Form, "NetworkStatus");
    }
    void TearDown() override
    {
        Windows.reset();
        UserSettings().remove("Network");
        qputenv("NIMBREL_K5_HISTORY", PreviousHistory);
        qunsetenv("PGPASSFILE");
    }

    static QSettings UserSettings()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, Product::MakerName, Product::ProgramName);
    }

    static std::int64_t RowsOnServer()
    {
        TPgConnection owner(Server->OwnerConnection());
        return std::stoll(
            owner.Execute("SELECT count(*) FROM nimbrel_k5.attempts WHERE network_station = $1", {StationRole}).Text(0, 0));
    }

    // Waits for the sync running or about to run to end.
    bool SyncEnded(QSignalSpy& ended, int count = 1) { return WaitUntil([&] { return ended.count() >= count; }, 20000); }

    static TPostgresServer* Server;
    const QByteArray PreviousHistory = qgetenv("NIMBREL_K5_HISTORY");
    QTemporaryDir Folder;
    TNetworkStatus* Status = nullptr;
};

TPostgresServer* NetworkStatusWindow::Server = nullptr;

TEST_F(NetworkStatusWindow, AfterAnAttemptTheStatusSaysNoneWaitsOnceTheSyncRan)
{
    QSignalSpy ended(Status, &TNetworkStatus::SyncEnded);
    ASSERT_TRUE(SyncEnded(ended)) << "the window syncs at start";
    EXPECT_TRUE(Status->isVisible());
    EXPECT_EQ(Status->accessibleName(), "Station network");

    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows();
    Status = Find<TNetworkStatus>(*Form, "NetworkStatus");
    QSignalSpy afterAttempt(Status, &TNetworkStatus::SyncEnded);
    ASSERT_TRUE(SyncEnded(afterAttempt));
    TypeCallsign("TEST");
    WhenShownPressOk(Windows->ProgramSuccessfulDlg, [] {});
    QTest::mouseClick(Find<QPushButton>(*Form, "ProgramButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return Form->isEnabled(); }, 10000));
    ASSERT_EQ(THistoryReader(Folder.filePath("history.sqlite").toStdString()).Count(), 1);

    ASSERT_TRUE(SyncEnded(afterAttempt, 2)) << "the attempt's end starts a sync";
    EXPECT_TRUE(Status->text().startsWith("Network: 0 attempts not yet sent, last sync 20")) << Status->text().toStdString();
    EXPECT_EQ(Status->accessibleDescription(), Status->text());
    EXPECT_EQ(RowsOnServer(), 1);
}

TEST_F(NetworkStatusWindow, AStoppedServerIsSaidOnceAndTheWaitingAttemptsStayCounted)
{
    QSignalSpy ended(Status, &TNetworkStatus::SyncEnded);
    ASSERT_TRUE(SyncEnded(ended));
    Server->Stop("fast");
    {
        THistoryWriter writer(Folder.filePath("history.sqlite").toStdString());
        THistoryAttempt attempt;
        attempt.Program = HistoryProgramCommandLine;
        attempt.Version = "test";
        attempt.Port = attempt.Device = "/dev/ttyUSB0";
        attempt.Mode = "radio";
        attempt.Callsign = "TEST";
        attempt.Setup = std::string(177, '0');
        for (int i = 0; i < 2; ++i)
            writer.End(writer.Begin(attempt), "success", "", TExchangeTrace{});
    }

    QStatusBar* bar = Form->statusBar();
    Status->SyncSoon();
    ASSERT_TRUE(SyncEnded(ended, 2));
    EXPECT_TRUE(bar->currentMessage().contains("no server answered (")) << bar->currentMessage().toStdString();
    EXPECT_TRUE(Status->text().startsWith("Network: 2 attempts not yet sent")) << Status->text().toStdString();
    EXPECT_TRUE(Status->accessibleDescription().contains("the last sync failed: no server answered ("))
        << Status->accessibleDescription().toStdString();

    bar->clearMessage();
    Status->SyncSoon();
    ASSERT_TRUE(SyncEnded(ended, 3));
    EXPECT_EQ(bar->currentMessage(), "") << "the same reason is said once";
    EXPECT_TRUE(Status->text().startsWith("Network: 2 attempts not yet sent"));

    Server->Start();
    Status->SyncSoon();
    ASSERT_TRUE(SyncEnded(ended, 4));
    EXPECT_TRUE(Status->text().startsWith("Network: 0 attempts not yet sent, last sync 20")) << Status->text().toStdString();
    EXPECT_EQ(RowsOnServer(), 2);
}

// The server holding the sync (its postmaster stopped with SIGSTOP) holds only the sync: the attempt
// that started it has ended, with its success shown, while the sync is still stuck; it ends once the
// server goes on.
TEST_F(NetworkStatusWindow, AnAttemptEndsWhileTheSyncItStartedIsHeldByAHungServer)
{
    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows();
    Status = Find<TNetworkStatus>(*Form, "NetworkStatus");
    QSignalSpy ended(Status, &TNetworkStatus::SyncEnded);
    ASSERT_TRUE(SyncEnded(ended));

    const pid_t postmaster = Server->PostmasterPid();
    ASSERT_EQ(kill(postmaster, SIGSTOP), 0);
    TypeCallsign("TEST");
    bool shown = false;
    WhenShownPressOk(Windows->ProgramSuccessfulDlg, [&] { shown = true; });
    QTest::mouseClick(Find<QPushButton>(*Form, "ProgramButton"), Qt::LeftButton);
    // A sync started as the attempt runs is held by the server all through it; the attempt's end
    // finds it running and only marks it to run again.
    Status->SyncSoon();
    const bool attemptEnded = WaitUntil([&] { return Form->isEnabled(); }, 10000);
    const int syncsEndedMeanwhile = ended.count();
    ASSERT_EQ(kill(postmaster, SIGCONT), 0);
    ASSERT_TRUE(attemptEnded);
    EXPECT_TRUE(shown);
    EXPECT_EQ(syncsEndedMeanwhile, 1) << "the sync had not ended when the attempt had";

    ASSERT_TRUE(WaitUntil([&] { return RowsOnServer() == 1 && Status->text().startsWith("Network: 0 "); }, 30000))
        << Status->text().toStdString();
}

}  // namespace
