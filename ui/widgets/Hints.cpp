#include "Hints.h"

#include "Language.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* HintProperty = "k5Hint";
constexpr const char* ShortHintProperty = "k5ShortHint";
constexpr const char* LongHintProperty = "k5LongHint";

// The window whose status bar shows the tips of `control`: its own, or for a menu (a popup, never
// active) the active window's.
QWidget* TipWindow(const QWidget* control)
{
    QWidget* window = control->window();
    return window->windowType() == Qt::Popup ? QApplication::activeWindow() : window;
}

class TApplicationHint : public QObject {
public:
    using QObject::QObject;

    // The control whose long hint the status bar shows, while it does.
    QPointer<QWidget> Showing;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide && widget->isWindow()) {
            // A window that goes takes its hints along.
            ShowInStatusBar(widget, {});
            if (Showing && Showing->window() == widget)
                Showing = nullptr;
            return false;
        }
        if (event->type() != QEvent::StatusTip)
            return false;
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        QWidget* window = TipWindow(widget);
        // A control that is left clears its own window's bar; a tip shows only in the active window.
        if (tip.isEmpty()) {
            ShowInStatusBar(window, {});
            Showing = nullptr;
        } else if (window == QApplication::activeWindow()) {
            ShowInStatusBar(window, tip);
            Showing = widget;
        }
        // Taken here, so the tip travels no further up and a QMainWindow does not show it twice.
        return true;
    }
};

TApplicationHint* Handler = nullptr;

// Shows the two parts; `given` is the hint as SetHint received it, which Hint() gives back.
void ShowHint(QWidget* control, const QString& shortPart, const QString& longPart, const QString& given)
{
    control->setProperty(HintProperty, given);
    control->setProperty(ShortHintProperty, shortPart);
    control->setProperty(LongHintProperty, longPart);
    control->setToolTip(shortPart);
    control->setStatusTip(longPart);
    // A screen reader reads the long part as the control's description: the error, while it has one.
    control->setAccessibleDescription(longPart);
    // The bar follows a hint that changes under the pointer ("Channel data will be IGNORED" after a tick).
    if (Handler && Handler->Showing == control)
        ShowInStatusBar(TipWindow(control), longPart);
}

} // namespace

void SetHint(QWidget* control, const QString& hint)
{
    ShowHint(control, ShortHint(hint), LongHint(hint), hint);
}

void SetHint(QWidget* control, const QString& shortPart, const QString& longPart)
{
    ShowHint(control, shortPart, longPart, shortPart + u'|' + longPart);
}

void SetHint(QWidget* control, const TShownHint& hint)
{
    SetHint(control, hint.Short, hint.Long);
}

TShownHint CoreHint(const THint& hint)
{
    return {CoreText(hint.Short), CoreText(hint.Long)};
}

TShownHint ShownHint(const QWidget* control)
{
    return {control->property(ShortHintProperty).toString(), control->property(LongHintProperty).toString()};
}

QString Hint(const QWidget* control)
{
    return control->property(HintProperty).toString();
}

QString ShortHint(const QString& hint)
{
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
    for (QWidget* child : children)
        if (child->window() == window && child->objectName().compare(QLatin1String("StatusBar1"), Qt::CaseInsensitive) == 0)
            return child;
    return nullptr;
}

void MakeHintBar(QStatusBar* bar)
{
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setAccessibleName(QCoreApplication::translate("Hints", "Status"));
    QObject::connect(bar, &QStatusBar::messageChanged, bar, &QWidget::setAccessibleDescription);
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
    if (auto* label = qobject_cast<QLabel*>(bar)) {
        label->setText(text);
        return true;
    }
    return false;
}

void InstallApplicationHint()
{
    if (Handler)
        return;
    Handler = new TApplicationHint(qApp);
    qApp->installEventFilter(Handler);
}
