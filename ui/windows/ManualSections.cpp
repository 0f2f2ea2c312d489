/*
 * Finds the manual section that belongs to a window and opens it on the help key. TManualKey
 * filters the events of the whole application and hands the window of the key press to the manual
 * window, which asks ManualPlaceOf for the place. That climbs two ladders: from a class to its
 * base classes, and from a window to the one it stands over.
 */
#include "ManualSections.h"

#include "AboutDialog.h"
#include "ChannelWizardForm.h"
#include "FlightSheetPrinting.h"
#include "FormMain.h"
#include "HistoryWindow.h"
#include "ManualWindow.h"
#include "PortCheckDlg.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "SerialPortDialog.h"
#include "SeriesDialog.h"
#include "TraceDialog.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

struct TManualSection {
    const QMetaObject* Window;
    const char* Page;
    const char* Anchor;
};

// Every window and dialog of the program and the section that tells of it.
const TManualSection ManualSections[] = {
    {&TMainForm::staticMetaObject, "first-programming", "main-window"},
    {&TProgrammingInstructionsDlg::staticMetaObject, "first-programming", "main-window"},
    {&TProgramDlg::staticMetaObject, "first-programming", "program-sonde"},
    {&TProgramSuccessfulDlg::staticMetaObject, "first-programming", "program-sonde"},
    {&TChannelWizardForm::staticMetaObject, "channels-and-calibration", "channel-dialogs"},
    {&TSerialPortDlg::staticMetaObject, "when-programming-fails", "port-search"},
    {&TPortCheckDlg::staticMetaObject, "when-programming-fails", "port-check"},
    {&THistoryWindow::staticMetaObject, "history", "history-window"},
    {&TTraceDialog::staticMetaObject, "when-programming-fails", "trace"},
    {&TFlightSheetDialog::staticMetaObject, "flight-sheet", "flight-sheet"},
    {&TSeriesDialog::staticMetaObject, "series", "in-the-window"},
    {&TAboutDlg::staticMetaObject, "README", "contents"},
    {&TManualWindow::staticMetaObject, "README", "contents"},
};

// A class is compared before its bases, so its own row wins over an inherited one.
// TFrequencyWizardForm has no row; its superclass TChannelWizardForm has, and gives
// "channel-dialogs".
const TManualSection* SectionOfClass(const QMetaObject* type)
{
    for (; type; type = type->superClass())
        for (const TManualSection& section : ManualSections)
            if (section.Window == type)
                return &section;
    return nullptr;
}

} // namespace

TManualPlace ManualPlaceOf(const QWidget* window)
{
    for (const QWidget* shown = window; shown; shown = shown->parentWidget()) {
        if (const TManualSection* section = SectionOfClass(shown->window()->metaObject()))
            return {QString::fromLatin1(section->Page), QString::fromLatin1(section->Anchor)};
        // Jumps to the top of this window, so that the loop's parentWidget() step leads to the
        // window beneath it and not to a parent inside the same one.
        shown = shown->window();
    }
    return {QStringLiteral("README"), QStringLiteral("contents")};
}

// Only a reference is kept, so the manual window must outlive this object.
TManualKey::TManualKey(TManualWindow& manual) : Manual(manual)
{
    qApp->installEventFilter(this);
}

TManualKey::~TManualKey()
{
    qApp->removeEventFilter(this);
}

bool TManualKey::eventFilter(QObject* watched, QEvent* event)
{
    // An application-wide filter also sees events of objects that are not widgets, such as native
    // window objects; the widget test keeps the cast below valid.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents)) {
        Manual.ShowSectionOf(static_cast<QWidget*>(watched)->window());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
