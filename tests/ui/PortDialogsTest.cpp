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

#include "ProgrammingDialog.h"
#include "ReferenceSetup.h"
#include "SerialPortDialog.h"
#include "UiTestSupport.h"

// Two attempts run through one dialog: the first with a listener that records the outcome, the
// second with none, to show that hiding does not depend on anyone listening.
TEST(ProgramDlg, ShowsTheAttemptAndReportsOnceAfterHiding)
{
    TProgramDlg dialog(nullptr, 1);
    EXPECT_EQ(dialog.windowTitle(), "Programming the Nimbrel");
    EXPECT_EQ(dialog.size(), QSize(312, 105));
    auto* action = Find<QLabel>(dialog, "ActionLabel");
    auto* progress = Find<QProgressBar>(dialog, "ProgressBar");
    ASSERT_TRUE(action && progress);
    EXPECT_EQ(progress->maximum(), 100);

    TServedSonde sonde;
    TSerialPort port;
    port.SetBaudRate(TProgramExchange::SondeBaudRate);
    port.SetPort(QString::fromStdString(sonde.Sonde.DevicePath()));
    std::vector<TProgramResult> results;
    // Starts as true so that a report that never came cannot pass for one made after hiding.
    bool visibleAtReport = true;
    QObject::connect(&dialog, &TProgramDlg::Finished, [&](const TAttemptOutcome& outcome) {
        results.push_back(outcome.Result);
        visibleAtReport = dialog.isVisible();
    });
    std::vector<QString> actions;
    // The label is read rather than the signal's argument, so the dialog must have updated it
    // before this slot runs. Qt calls directly connected slots in the order they were connected.
    QObject::connect(&dialog.Exchange(), &TProgramExchange::ActionChanged, [&] { actions.push_back(action->text()); });

    // The spy exists before the start, so it cannot miss the end of the attempt.
    QSignalSpy finished(&dialog.Exchange(), &TProgramExchange::Finished);
    dialog.StartProgramming(ReferenceSetup, port);
    // The start returns while the attempt is still under way in the event loop, so these checks
    // see the opening state: shown, not modal, progress at 0.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(progress->value(), 0);
    ASSERT_TRUE(finished.wait(10000));

    // Comparing the whole vector checks the result and also that it was reported exactly once.
    EXPECT_EQ(results, std::vector<TProgramResult>{prSuccess});
    EXPECT_FALSE(visibleAtReport);
    EXPECT_EQ(actions, (std::vector<QString>{"Sending configuration", "Waiting for response"}));
    EXPECT_EQ(progress->value(), 100);
    EXPECT_EQ(sonde.Sonde.SetupsReceived(), 1);

    // Without a receiver the attempt still runs to its end and the window hides.
    QObject::disconnect(&dialog, &TProgramDlg::Finished, nullptr, nullptr);
    // The second attempt begins with a closed port, yet the sonde's count must still rise from 1
    // to 2.
    port.Close();
    dialog.StartProgramming(ReferenceSetup, port);
    // The spy already holds the first signal, but wait() returns true only for a new one.
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(dialog.isVisible());
    // Still the one entry of the first attempt, since the recording slot was disconnected.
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
    auto* action = Find<QLabel>(dialog, "ActionLabel");
    auto* resultLabel = Find<QLabel>(dialog, "ResultLabel");
    auto* list = Find<QListWidget>(dialog, "ResultList");
    auto* ok = Find<QPushButton>(dialog, "OkButton");
    auto* progress = Find<QProgressBar>(dialog, "ProgressBar");
    ASSERT_TRUE(action && resultLabel && list && ok && progress);
    EXPECT_EQ(action->text(), "Searching for serial ports: Finished.");
    EXPECT_EQ(resultLabel->text(), "You may select from the following ports:");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(list->size(), QSize(145, 97));
    EXPECT_EQ(ok->size(), QSize(75, 25));
    // One pixel is allowed for integer rounding: in a 296-wide dialog the middle is 148, while a
    // 145-wide list at x 75 ends at 219 and has its centre at 147.
    EXPECT_LE(std::abs(list->geometry().center().x() - dialog.width() / 2), 1) << "centred";
    EXPECT_LE(std::abs(ok->geometry().center().x() - dialog.width() / 2), 1) << "centred";
    EXPECT_LT(resultLabel->geometry().bottom(), list->y());
    EXPECT_LT(list->geometry().bottom(), ok->y());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);

    std::ostringstream log;
    TSimulatedSonde com2({}, log), com17({}, log);
    TPortFolder ports;
    ports.Link(2, com2.DevicePath());
    ports.Link(17, com17.DevicePath());
    TSerialPort port;
    std::vector<std::pair<QStringList, QString>> reports;
    // The dialog reports when OK is clicked, and must already be hidden by then.
    QObject::connect(&dialog, &TSerialPortDlg::Finished, [&](const TPortSearchOutcome& outcome) {
        EXPECT_FALSE(dialog.isVisible());
        reports.emplace_back(outcome.Found, outcome.Selected);
    });
    // This watches the search, not the dialog: its end fills the list and enables OK, while the
    // dialog's own signal waits for the click.
    QSignalSpy finished(&dialog.Search(), &TPortSearch::Finished);

    // The search ends with the port field's entry selected, else the first found: OK alone never
    // empties a working port field. A pick of the user's wins.
    struct Case {
        QString Field;    // the port field's text when the search starts
        int SelectedRow;  // the user's pick, -1: none
        QString Selected;
    };
    // COM9 is not among the ports found, so the choice falls back to row 0, COM2. With COM17 in
    // the field row 1 is preselected, and the user's pick of row 0 then overrides it.
    for (const Case& c : {Case{"", -1, "COM2"}, Case{"COM17", -1, "COM17"}, Case{"COM9", -1, "COM2"},
                          Case{"COM17", 0, "COM2"}, Case{"", 1, "COM17"}}) {
        SCOPED_TRACE(c.Field.toStdString() + " " + std::to_string(c.SelectedRow));
        reports.clear();
        dialog.StartSearch(port, c.Field);
        EXPECT_TRUE(dialog.isVisible());
        // OK stays disabled during the search, so a half-filled list cannot be reported.
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(list->count(), 0) << "a new search empties the list";
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(progress->value(), 100);
        // The pick comes after the search, as starting one empties the list. For -1 the call is
        // left out, because setCurrentRow(-1) would drop the preselected row.
        if (c.SelectedRow >= 0)
            list->setCurrentRow(c.SelectedRow);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_EQ(reports.size(), 1u);
        // Ports come in order of number; sorted as text, COM17 would stand before COM2.
        EXPECT_EQ(reports[0].first, (QStringList{"COM2", "COM17"}));
        EXPECT_EQ(reports[0].second, c.Selected);
        EXPECT_EQ(list->count(), 2) << "the list keeps its entries after the window hides";
    }

    // Nothing found: OK reports the empty name, as the written behaviour says.
    {
        // While this folder lives the search finds nothing, although `ports` and its two links
        // still exist.
        const TPortFolder empty;
        reports.clear();
        dialog.StartSearch(port, "COM17");
        ASSERT_TRUE(finished.wait(5000));
        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].first.isEmpty());
        EXPECT_EQ(reports[0].second, "");
    }

    // The last run has no listener and passes no field text; OK must hide the window all the same.
    QObject::disconnect(&dialog, &TSerialPortDlg::Finished, nullptr, nullptr);
    dialog.StartSearch(port);
    ASSERT_TRUE(finished.wait(5000));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}
