/*
 * Shows the trace of one attempt as rows, highlights the row AttemptTraceText marks, if there is
 * one, and copies the whole trace to the clipboard. The constructor does all the building; after
 * that CopyClick does the work, reached from the button, the shortcut or the event filter on the
 * list. It reads the text back from the rows, so these must stay as the trace gave them.
 */
#include "TraceDialog.h"

#include "Colours.h"
#include "DialogLook.h"
#include "HistoryFields.h"
#include "ScreenFit.h"
#include "StandardButton.h"
#include "TextRoom.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TTraceDialog::TTraceDialog(const THistoryTrace& traced, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TraceDialog"));
    setWindowTitle(tr("Attempt %1 - Trace").arg(traced.Entry.Id));
    SetDialogFace(this);
    resize(640, 480);

    const TTraceText text = AttemptTraceText(traced);
    TraceList = new QListWidget(this);
    TraceList->setObjectName(QStringLiteral("TraceList"));
    TraceList->setAccessibleName(windowTitle());
    // The times stand in a column.
    TraceList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const std::string& line : text.Lines)
        TraceList->addItem(QString::fromStdString(line));
    if (text.Marked) {
        // Rows were added one for each line, so the line's index is also its row. It must lie
        // within Lines, as item() returns null beyond the last row.
        MarkedRow = static_cast<int>(*text.Marked);
        QListWidgetItem* marked = TraceList->item(MarkedRow);
        marked->setBackground(Colours::Red());
        // Black reads on that red (5.3:1); white would not (4:1).
        marked->setForeground(QColor(Qt::black));
        TraceList->setCurrentRow(MarkedRow);
        TraceList->scrollToItem(marked, QAbstractItemView::PositionAtCenter);
    } else {
        TraceList->setCurrentRow(0);
    }

    CopyButton = new QPushButton(tr("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setToolTip(tr("Copy the whole trace (Ctrl+C)"));
    CloseButton = StandardButton(QDialogButtonBox::Close, this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CopyButton, &QPushButton::clicked, this, &TTraceDialog::CopyClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &TTraceDialog::CopyClick);
    // A Qt item view answers the copy key itself with the current row's text; the filter sees the
    // key first, so the whole trace is copied.
    TraceList->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TraceList);
    layout->addLayout(buttons);
    TraceList->setFocus();
    // Making room may enlarge the window, so the fit to the screen comes after it.
    MakeRoomForTexts(this);
    KeepOnScreen(this);
}

bool TTraceDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TraceList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyClick();
        // Stops the key here; passed on, it would let the list replace the clipboard's text with a
        // single row.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TTraceDialog::CopyClick()
{
    QStringList lines;
    for (int row = 0; row < TraceList->count(); ++row)
        lines << TraceList->item(row)->text();
    // The last line ends in a newline too: rows "a" and "b" give "a\nb\n".
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
