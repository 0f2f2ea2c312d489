/*
 * Keeps a hint written as "short|long" on its control and shares the parts out between tool tip,
 * status tip and accessible description. InstallApplicationHint puts a filter on the whole
 * application, which catches status tip events and hands their text to ShowInStatusBar for the
 * active window.
 */
#include "Hints.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* HintProperty = "k5Hint";

class TApplicationHint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::StatusTip || !watched->isWidgetType())
            return false;
        // An empty tip clears the bar. With no active window the pointer is null and FindStatusBar
        // finds nothing, yet the event is still consumed.
        ShowInStatusBar(QApplication::activeWindow(), static_cast<QStatusTipEvent*>(event)->tip());
        // Taken here, so the tip travels no further up and a QMainWindow does not show it twice.
        return true;
    }
};

} // namespace

void SetHint(QWidget* control, const QString& hint)
{
    // Stored unsplit, so that Hint returns both parts.
    control->setProperty(HintProperty, hint);
    control->setToolTip(ShortHint(hint));
    control->setStatusTip(LongHint(hint));
    // A screen reader reads the long part as the control's description: the error, while it has one.
    control->setAccessibleDescription(LongHint(hint));
}

QString Hint(const QWidget* control)
{
    return control->property(HintProperty).toString();
}

QString ShortHint(const QString& hint)
{
    // Only the first bar divides: "Port|COM1|COM2" gives "Port" here and "COM1|COM2" from
    // LongHint. Without a bar both return the whole text.
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QWidget* FindStatusBar(QWidget* window)
{
    if (!window)
        return nullptr;
    const auto children = window->findChildren<QWidget*>();
    // The search also reaches into dialogs parented to this window; comparing window() passes over
    // a bar that belongs to one of them.
    for (QWidget* child : children)
        if (child->window() == window && child->objectName().compare(QLatin1String("StatusBar1"), Qt::CaseInsensitive) == 0)
            return child;
    return nullptr;
}

bool ShowInStatusBar(QWidget* window, const QString& text)
{
    QWidget* bar = FindStatusBar(window);
    if (auto* statusBar = qobject_cast<QStatusBar*>(bar)) {
        if (text.isEmpty())
            statusBar->clearMessage();
        else
            statusBar->showMessage(text);
        return true;
    }
    // A plain label named StatusBar1 serves as the bar where a window has no QStatusBar.
    if (auto* label = qobject_cast<QLabel*>(bar)) {
        label->setText(text);
        return true;
    }
    return false;
}

void InstallApplicationHint()
{
    static TApplicationHint* handler = nullptr;
    if (handler)
        return;
    handler = new TApplicationHint(qApp);
    qApp->installEventFilter(handler);
}
