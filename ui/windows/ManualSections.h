#pragma once
// Which section of the manual each window and dialog opens with F1, in one table, and the key that
// opens it from whichever window has the focus.

#include <QObject>
#include <QString>

class QWidget;
class TManualWindow;

// A place in the manual: a page (its file name without ".html", as in docs/manual/) and an anchor of
// that page, the same in every language.
struct TManualPlace {
    QString Page;
    QString Anchor;
};

// The section of `window`: the table's entry for its class or the nearest class it derives from; for a
// window without one (a message box, a file dialog) that of the window it stands over; the manual's
// contents for none at all.
TManualPlace ManualPlaceOf(const QWidget* window);

// F1 (the platform's key for help contents) in any window of the program: the manual shows that
// window's section. Installed on the application, so that every window and dialog, a modal one too,
// answers it alike.
class TManualKey : public QObject {
public:
    explicit TManualKey(TManualWindow& manual);
    ~TManualKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TManualWindow& Manual;
};
