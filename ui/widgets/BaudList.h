#pragma once
// The serial mode's baud list: one entry is always chosen (selected) whatever the user does, and the
// list has no current entry while it is disabled, so a screen reader reads none as focused there.
//
//   list->Choose(settings.BaudIndex);
//   settings.BaudIndex = list->Chosen();

#include <QListWidget>

class TBaudList : public QListWidget {
public:
    using QListWidget::QListWidget;

    // Selects `row`; it becomes the current entry only while the list is enabled.
    void Choose(int row);
    // The selected row, which the settings read.
    int Chosen() const;

protected:
    // A click on the selected entry with Ctrl, or on empty space, leaves the selection as it is.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void changeEvent(QEvent* event) override;
};
