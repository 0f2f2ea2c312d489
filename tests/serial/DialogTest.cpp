// The two port dialogs, offscreen: what they show and what they report.

#include <cstdlib>
#include <sstream>
#include <vector>

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>

#include <gtest/gtest.h>

#include "FarEnd.h"
#include "ProgrammingDialog.h"
#include "SerialPortDialog.h"
#include "SimulatedSonde.h"

namespace {

// A simulated sonde served by the event loop of the test.
struct TSondeOnLoop {
    // Members are built in the order they are declared: Sonde takes Log, and Notifier needs the
    // descriptor of a finished Sonde. Reordering the declarations would use a member before it
    // exists.
    explicit TSondeOnLoop(TSondeFault fault = {}) : Sonde(fault, Log), Notifier(Sonde.Fd(), QSocketNotifier::Read)
    {
        // The notifier keeps firing while its descriptor is readable, so it is switched off once
        // Service returns false. The sonde answers only while an event loop runs, which here means
        // inside the waits of the test.
        QObject::connect(&Notifier, &QSocketNotifier::activated, [this] { Notifier.setEnabled(Sonde.Service()); });
    }
    std::ostringstream Log;
    TSimulatedSonde Sonde;
    QSocketNotifier Notifier;
};

template <typename TWidget>
TWidget* Child(QWidget& dialog, const char* name)
{
    // The child must match in both type and object name. A mismatch is reported here but still
    // returns null, so callers assert on the pointers before using them.
    auto* child = dialog.findChild<TWidget*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

}  // namespace

TEST(ProgramDlg, ShowsTheAttemptAndReportsOnceAfterHiding)
{
    TProgramDlg dialog(nullptr, 1);
    EXPECT_EQ(dialog.windowTitle(), "Programming the Nimbrel");
    EXPECT_EQ(dialog.size(), QSize(312, 105));
    auto* action = Child<QLabel>(dialog, "ActionLabel");
    auto* progress = Child<QProgressBar>(dialog, "ProgressBar");
    ASSERT_TRUE(action && progress);
    EXPECT_EQ(progress->maximum(), 100);

    TSondeOnLoop sonde;
    TSerialPort port;
    port.SetBaudRate(TProgramExchange::SondeBaudRate);
    port.SetPort(QString::fromStdString(sonde.Sonde.DevicePath()));
    std::vector<TProgramResult> results;
    // Starts as true so that the check below also fails if no report ever arrives.
    bool visibleAtReport = true;
    dialog.OnFinished = [&](TProgramResult result) {
        results.push_back(result);
        visibleAtReport = dialog.isVisible();
    };
    std::vector<QString> actions;
    // The slot reads the label and not the signal's argument, so the dialog must have set the text
    // before this slot runs. Qt calls directly connected slots in the order they were connected.
    QObject::connect(&dialog.Exchange(), &TProgramExchange::ActionChanged, [&] { actions.push_back(action->text()); });

    QSignalSpy finished(&dialog.Exchange(), &TProgramExchange::Finished);
    dialog.StartProgramming(ReferenceSetup, port);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(progress->value(), 0);
    // Waiting runs the event loop that drives both the exchange and the simulated sonde. Ten
    // seconds is only the upper limit, as the wait returns on the signal.
    ASSERT_TRUE(finished.wait(10000));

    EXPECT_EQ(results, std::vector<TProgramResult>{prSuccess});
    EXPECT_FALSE(visibleAtReport);
    EXPECT_EQ(actions, (std::vector<QString>{"Sending configuration", "Waiting for response"}));
    EXPECT_EQ(progress->value(), 100);
    EXPECT_EQ(sonde.Sonde.SetupsReceived(), 1);

    // Without a receiver the attempt still runs to its end and the window hides.
    dialog.OnFinished = nullptr;
    port.Close();
    dialog.StartProgramming(ReferenceSetup, port);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(dialog.isVisible());
    // The one result is still that of the first attempt, while the sonde's count going from 1 to 2
    // shows that the second one really sent its setup.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(sonde.Sonde.SetupsReceived(), 2);
}

TEST(SerialPortDlg, ListsThePortsFoundAndReportsTheSelection)
{
    TSerialPortDlg dialog(nullptr, 1);
    EXPECT_EQ(dialog.windowTitle(), "Searching serial ports");
    // The design size, grown only where this machine's font needs more room for a text.
    EXPECT_GE(dialog.width(), 296);
    EXPECT_GE(dialog.height(), 298);
    auto* action = Child<QLabel>(dialog, "ActionLabel");
    auto* resultLabel = Child<QLabel>(dialog, "ResultLabel");
    auto* list = Child<QListWidget>(dialog, "ResultList");
    auto* ok = Child<QPushButton>(dialog, "OkButton");
    auto* progress = Child<QProgressBar>(dialog, "ProgressBar");
    ASSERT_TRUE(action && resultLabel && list && ok && progress);
    EXPECT_EQ(action->text(), "Searching for serial ports: Finished.");
    EXPECT_EQ(resultLabel->text(), "You may select from the following ports:");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(list->size(), QSize(145, 97));
    EXPECT_EQ(ok->size(), QSize(75, 25));
    // One pixel is allowed for integer rounding. In a dialog 296 wide, a list 145 wide placed at x
    // = 75 ends at pixel 219, so its centre is (75 + 219) / 2 = 147, against 296 / 2 = 148.
    EXPECT_LE(std::abs(list->geometry().center().x() - dialog.width() / 2), 1) << "centred";
    EXPECT_LE(std::abs(ok->geometry().center().x() - dialog.width() / 2), 1) << "centred";
    // QRect::bottom() is the last row inside the rectangle, so being less than the next widget's
    // top means that the two share no row.
    EXPECT_LT(resultLabel->geometry().bottom(), list->y());
    EXPECT_LT(list->geometry().bottom(), ok->y());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);

    TFarEnd com2, com17;
    TPortFolder ports;
    // Numbers 2 and 17 tell the orders apart: the report must list COM2 before COM17, while
    // sorting the names as text would put COM17 first.
    ports.Link(2, com2.DevicePath());
    ports.Link(17, com17.DevicePath());
    TSerialPort port;
    std::vector<std::pair<QStringList, QString>> reports;
    dialog.OnFinished = [&](const QStringList& found, const QString& selected) {
        EXPECT_FALSE(dialog.isVisible());
        reports.emplace_back(found, selected);
    };
    QSignalSpy finished(&dialog.Search(), &TPortSearch::Finished);

    struct Case {
        int SelectedRow;  // -1: none
        QString Selected;
    };
    // Rows count from 0, so row 1 is the second port found, COM17. The round without a selection
    // comes first and leaves its entries for the next search to clear.
    for (const Case& c : {Case{-1, ""}, Case{1, "COM17"}}) {
        SCOPED_TRACE(c.SelectedRow);
        reports.clear();
        dialog.StartSearch(port);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(ok->isEnabled());
        // This has force in the second round, where the list still held two entries from the
        // first.
        EXPECT_EQ(list->count(), 0) << "a new search empties the list";
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(progress->value(), 100);
        // With -1 the list is left untouched, so that round also shows that the search itself
        // selects nothing.
        if (c.SelectedRow >= 0)
            list->setCurrentRow(c.SelectedRow);
        // The click is delivered before mouseClick returns, so hiding and reporting can be checked
        // at once without another wait.
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, (QStringList{"COM2", "COM17"}));
        EXPECT_EQ(reports[0].second, c.Selected);
        EXPECT_EQ(list->count(), 2) << "the list keeps its entries after the window hides";
    }

    // With no receiver set, the button must still close the window.
    dialog.OnFinished = nullptr;
    dialog.StartSearch(port);
    ASSERT_TRUE(finished.wait(5000));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}
