// Help > Save Support Report...: the file dialog answered by the test, the report written where it was
// told with the window's serial devices, the status bar's word, the error box of a file that cannot be
// written or refused, and a cancelled dialog that does nothing.
#include "MessageBoxes.h"
#include "Product.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>

#include <fstream>

namespace {

// The programming history and the home folder in a fresh folder while the test runs.
class SupportReportWindow : public WindowTest {
protected:
    void SetUp() override
    {
        qputenv("NIMBREL_K5_HISTORY", Folder.filePath("history.sqlite").toLocal8Bit());
        // QSettings finds its folder once per process: here, before the home folder moves, so that
        // every test of this process finds the same.
        WindowSettingsFile();
        qputenv("HOME", Home.path().toLocal8Bit());
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        qputenv("NIMBREL_K5_HISTORY", PreviousHistory);
        qputenv("HOME", PreviousHome);
    }

    static QString WindowSettingsFile()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, Product::MakerName, Product::ProgramName)
            .fileName();
    }

    // Whether `offered` is nimbrel-k5-report-YYYYMMDD-HHMM.txt in `folder`.
    static bool OfferedIn(const QString& offered, const QString& folder)
    {
        return QRegularExpression("^" + QRegularExpression::escape(folder) + "/nimbrel-k5-report-\\d{8}-\\d{4}\\.txt$")
            .match(offered)
            .hasMatch();
    }

    // Chooses Help > Save Support Report... and answers the file dialog it shows with `path` (Cancel
    // for the empty path); answers the file the dialog offered.
    QString SaveReportAs(const QString& path)
    {
        QString offered;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            watch.stop();
            offered = dialog->selectedFiles().value(0);
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its Save button
        });
        watch.start();
        Find<QAction>(*Form, "SaveSupportReport1")->trigger();
        return offered;
    }

    QTemporaryDir Folder;
    QTemporaryDir Home;
    const QByteArray PreviousHistory = qgetenv("NIMBREL_K5_HISTORY");
    const QByteArray PreviousHome = qgetenv("HOME");
};

TEST_F(SupportReportWindow, WritesTheReportWhereTheUserSaysAndTellsWhere)
{
    TSerialDevice adapter{"/dev/ttyUSB7", "FT232R USB UART", "FTDI", "A50285BI", 0x0403, 0x6001, {}};
    SerialDevices->List = {adapter};
    const QString target = Folder.filePath("report.txt");

    QDir(Home.path()).mkdir("Documents");
    const QString offered = SaveReportAs(target);
    EXPECT_TRUE(OfferedIn(offered, Home.filePath("Documents"))) << offered.toStdString();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(report.startsWith("Nimbrel-K5 Programmer support report, written ")) << report.toStdString();
    for (const QString& part : {QString("\n== Serial devices ==\n" + DeviceListLine(adapter) + "\n"),
                                QString("\n== Latest attempts ==\n"), QString("\nNo attempt is recorded.\n"),
                                QString("\n== Settings ==\nSettings file: " + WindowSettingsFile() + "\n")})
        EXPECT_TRUE(report.contains(part)) << part.toStdString() << " is not in:\n" << report.toStdString();
    EXPECT_EQ(Form->statusBar()->currentMessage(), "The support report is in " + target + ".");
    // It quotes the history, which only its user reads.
    EXPECT_EQ(QFileInfo(target).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The window refuses what the command refuses, through the same writing: the programming history's own
// file, not made yet, is said in the error box and not made.
TEST_F(SupportReportWindow, RefusesTheProgrammingHistorysFileInAnErrorBox)
{
    TMessageBoxRecorder boxes;
    const QString history = Folder.filePath("history.sqlite");
    SaveReportAs(history);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "The support report was not written:\n\n   " + history +
                                       ": this file belongs to the programming history; write the report to another file");
    EXPECT_EQ(Form->statusBar()->currentMessage(), "");
    EXPECT_FALSE(QFileInfo::exists(history));
}

TEST_F(SupportReportWindow, OffersTheHomeFolderWithoutDocumentsShowsAFailureInAnErrorBoxAndCancelDoesNothing)
{
    TMessageBoxRecorder boxes;
    std::ofstream(Folder.filePath("plain").toStdString()) << "a file, not a folder\n";
    const QString unwritable = Folder.filePath("plain/report.txt");
    const QString offered = SaveReportAs(unwritable);
    EXPECT_TRUE(OfferedIn(offered, Home.path())) << "no documents folder: " << offered.toStdString();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.startsWith("The support report was not written:\n\n   " + unwritable + ": "))
        << boxes.Shown[0].Text.toStdString();
    EXPECT_EQ(Form->statusBar()->currentMessage(), "");

    SaveReportAs({});
    EXPECT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(Form->statusBar()->currentMessage(), "");
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"plain"});
}

}  // namespace
