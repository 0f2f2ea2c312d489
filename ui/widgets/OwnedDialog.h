#pragma once
// A window that shows one piece of work of its owner (a programming attempt, a port search) and
// ends only the way that work ends: the result of the attempt, or the OK of the search. Escape and
// close requests (the window manager's close, close()) are refused, before and after the work.
//
// It has no parent widget, so disabling the owner while the work runs does not disable it; it
// stands above the owner as its transient window and shows centred over it.

#include <QDialog>

class TOwnedDialog : public QDialog {
    Q_OBJECT

public:
    // `owner` may be nullptr: the window then shows where the system puts it.
    explicit TOwnedDialog(QWidget* owner);

    QWidget* Owner() const { return OwnerWindow; }

    // Escape: refused.
    void reject() override;

protected:
    // Shows the window without making it modal, above its owner and centred over it.
    void ShowOverOwner();

    // Close requests: refused.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* OwnerWindow;
};
