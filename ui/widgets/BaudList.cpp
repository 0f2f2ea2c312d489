#include "BaudList.h"

#include <QEvent>

QItemSelectionModel::SelectionFlags TBaudList::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const auto command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void TBaudList::Choose(int row)
{
    setCurrentRow(row);
    if (!isEnabled())
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

int TBaudList::Chosen() const
{
    return selectionModel()->selectedRows().value(0).row();
}

void TBaudList::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // A disabled list has no current entry, which a screen reader would read as focused; enabled
    // again, the arrow keys start from the chosen one.
    selectionModel()->setCurrentIndex(isEnabled() ? selectionModel()->selectedRows().value(0) : QModelIndex(),
                                      QItemSelectionModel::NoUpdate);
}
