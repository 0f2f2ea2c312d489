#include "Accessibility.h"

#include "ChannelConfigFrame.h"
#include "Product.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>
#include <QVariant>

#include <utility>

namespace {

constexpr const char* FaceProperty = "k5AccessibleFace";
enum TFace { NoFace, LayoutOnly, Group };

class TProgramFace : public QAccessibleApplication {
public:
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Product::ProgramName : QAccessibleApplication::text(kind);
    }
};

class TClickPanelFace : public QAccessibleWidget {
public:
    explicit TClickPanelFace(TClickPanel* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        // The calculation the button shows, as its description.
        if (kind == QAccessible::Description)
            return Panel()->text();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        // From the event loop, as a click comes: the press returns before the channel's dialog runs.
        if (action == pressAction())
            QMetaObject::invokeMethod(Panel(), &TClickPanel::clicked, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // The key's name as Qt gives it in the user's language.
        return action == pressAction() ? QStringList{QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    TClickPanel* Panel() const { return static_cast<TClickPanel*>(widget()); }
};

class TFrameFace : public QAccessibleWidget {
public:
    TFrameFace(QWidget* frame, TFace face)
        : QAccessibleWidget(frame, face == Group ? QAccessible::Grouping : QAccessible::Client), Face(face)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // A layout frame has no name of its own, not even its group box's title.
        if (Face == LayoutOnly && kind == QAccessible::Name)
            return {};
        return QAccessibleWidget::text(kind);
    }

private:
    TFace Face;
};

QAccessibleInterface* Face(const QString&, QObject* object)
{
    if (object == qApp)
        return new TProgramFace;
    if (auto* panel = qobject_cast<TClickPanel*>(object))
        return new TClickPanelFace(panel);
    if (!object || !object->isWidgetType())
        return nullptr;
    const auto face = static_cast<TFace>(object->property(FaceProperty).toInt());
    return face == NoFace ? nullptr : new TFrameFace(static_cast<QWidget*>(object), face);
}

} // namespace

void InstallAccessibleFaces()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory(Face);
}

void MarkLayoutOnly(QWidget* frame)
{
    frame->setProperty(FaceProperty, LayoutOnly);
}

void MarkGroup(QWidget* frame, const QString& name)
{
    frame->setProperty(FaceProperty, Group);
    frame->setAccessibleName(name);
}
