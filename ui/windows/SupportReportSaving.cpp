/*
 * Asks for a file, writes the support report to it and tells the user how that went. An empty path
 * from AskReportPath means the question was cancelled, and SaveSupportReport then ends before it
 * gathers anything. Success goes to the status bar and is announced; a report that could not be
 * saved brings up an error box.
 */
#include "SupportReportSaving.h"

#include "Accessibility.h"
#include "MessageBoxes.h"
#include "ShownQText.h"
#include "SupportReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    // Gives this plain struct a static tr(), as there is no QObject class here to take one from.
    Q_DECLARE_TR_FUNCTIONS(SupportReportSaving)
};

QString AskReportPath(QMainWindow& window)
{
    // The documents folder where there is one; a folder of the user's is not made for a report.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).exists() ? documents : QDir::homePath();
    QFileDialog dialog(&window, Texts::tr("Save Support Report"),
                       QDir(folder).filePath(SupportReportFileName(QDateTime::currentDateTime())),
                       Texts::tr("Text files (*.txt)"));
    dialog.setObjectName(QStringLiteral("SupportReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no suffix: "report" becomes "report.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // value(0) yields an empty string for an empty list, where first() would need an entry.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

void SaveSupportReport(QMainWindow& window, const TSerialDeviceSource& devices)
{
    const QString path = AskReportPath(window);
    if (path.isEmpty())
        return;
    try {
        // The text is put together only now, after the question. Exceptions other than
        // EReportNotSaved pass on to the caller.
        WriteSupportReport(path, SupportReportText(devices));
    } catch (const EReportNotSaved& e) {
        ShowErrorBox(Texts::tr("The support report was not written:\n\n   %1")
                         .arg(QString::fromStdString(e.what())),
                     &window);
        return;
    }
    const QString saved = Texts::tr("The support report is in %1.").arg(ShownQText(path));
    window.statusBar()->showMessage(saved);
    AnnounceIn(&window, saved);
}
