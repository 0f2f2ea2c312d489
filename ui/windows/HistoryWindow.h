#pragma once
// "File > Programming History...": the recorded attempts, newest first, read from the programming
// history each time the window is shown. "Copy" (or Ctrl+C) puts the selected attempt's configuration
// string on the clipboard; "Export..." writes the whole list as CSV; "Details..." (the default button,
// so Enter in the list, or a double-click on an attempt) shows the selected attempt's trace; "Flight
// Sheet..." prints a successful attempt's sheet or saves it as a PDF. "Sonde" above the list shows only
// the attempts of the sonde with that label.

#include <functional>

#include <QDialog>
#include <QPointer>

struct THistoryEntry;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class THistoryListModel;
class TTraceDialog;

class THistoryWindow : public QDialog {
    Q_OBJECT

public:
    explicit THistoryWindow(QWidget* parent = nullptr);

    // Reads the history again and selects the newest attempt; a history that cannot be read leaves
    // the list empty and says why below it.
    void Refresh();
    // Refresh while the window is shown: a new attempt appears in an open list at once.
    void RefreshIfShown();
    void CopyClick();
    void ExportClick();
    void DetailsClick();
    void SheetClick();

    // Where Export asks for the file: a file dialog, replaceable by tests. An empty answer means the
    // user cancelled.
    std::function<QString()> AskExportPath;

    QLineEdit* SondeFilter;
    QTableView* HistoryList;
    QLabel* HistoryStatus;
    QPushButton* CopyButton;
    QPushButton* ExportButton;
    QPushButton* DetailsButton;
    QPushButton* SheetButton;  // enabled while a successful attempt is selected
    QPushButton* CloseButton;
    THistoryListModel* Model;
    // The trace Details opened last, while it is open.
    QPointer<TTraceDialog> Details;

protected:
    void showEvent(QShowEvent* event) override;
    // Ctrl+C in the list copies the configuration string, not the list's current cell.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The selected attempt, if any.
    const THistoryEntry* SelectedEntry() const;
    // What the status line says of a history that cannot be read, with the reason.
    static QString UnreadableText(const QString& failure);
};
