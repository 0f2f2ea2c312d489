#pragma once
// An attempt's trace in the window ("Details..." in the programming history): the lines nimbrel-k5
// trace prints, one per row, the echo's first differing byte marked and selected. "Copy" (or Ctrl+C)
// puts every line on the clipboard.

#include <QDialog>

#include "ProgrammingHistory.h"

class QListWidget;
class QPushButton;

class TTraceDialog : public QDialog {
    Q_OBJECT

public:
    TTraceDialog(const THistoryTrace& traced, QWidget* parent = nullptr);

    void CopyClick();

    QListWidget* TraceList;
    QPushButton* CopyButton;
    QPushButton* CloseButton;
    // The row of the echo's first differing byte; -1 when there is none.
    int MarkedRow = -1;

protected:
    // Ctrl+C in the list copies the whole trace, not its current line.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
