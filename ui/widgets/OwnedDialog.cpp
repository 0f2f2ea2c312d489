/*
 * Refuses Escape and close requests, and links the dialog to its owner's top-level window when
 * shown.
 */
#include "OwnedDialog.h"

#include <QCloseEvent>
#include <QWindow>

#include "DialogLook.h"

TOwnedDialog::TOwnedDialog(QWidget* owner) : QDialog(nullptr, FixedDialogFlags), OwnerWindow(owner) {}

void TOwnedDialog::reject() {}

void TOwnedDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void TOwnedDialog::ShowOverOwner()
{
    if (OwnerWindow) {
        QWidget* owner = OwnerWindow->window();
        // winId() creates the native window; without both of them windowHandle() could be null and
        // the link below fail.
        owner->winId();
        winId();
        windowHandle()->setTransientParent(owner->windowHandle());
        move(owner->frameGeometry().center() - QRect(QPoint(), frameGeometry().size()).center());
    }
    show();
    raise();
}
