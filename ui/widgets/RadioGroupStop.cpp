#include "RadioGroupStop.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>

#include <vector>

namespace {

class TRadioGroupStop : public QObject {
public:
    TRadioGroupStop(const QList<QAbstractButton*>& group, QObject* parent)
        : QObject(parent), Group(group.begin(), group.end())
    {
        for (QAbstractButton* button : Group) {
            button->installEventFilter(this);
            connect(button, &QAbstractButton::toggled, this, &TRadioGroupStop::PlaceStop);
        }
        PlaceStop();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt gives the Tab stop to the button that last had the focus; once the focus leaves the
        // group, the stop goes back to the checked button.
        if (event->type() == QEvent::FocusOut)
            PlaceStop();
        return false;
    }

private:
    void PlaceStop()
    {
        bool anyChecked = false;
        for (const QAbstractButton* button : Group)
            anyChecked = anyChecked || button->isChecked();
        for (QAbstractButton* button : Group) {
            if (button->hasFocus())
                continue;
            const bool stop = button->isChecked() || (!anyChecked && button == Group.front());
            button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

    std::vector<QAbstractButton*> Group;
};

} // namespace

void KeepTabStopOnChecked(const QList<QAbstractButton*>& group)
{
    if (group.isEmpty())
        return;
    // Without a button group, Qt takes every auto-exclusive button below the same parent, nested
    // boxes included, for one group when it moves the Tab stop, and a group inside another group's
    // box (the delimiter inside the serial mode's panel) loses its stop.
    if (group.front()->group() == nullptr) {
        auto* buttons = new QButtonGroup(group.front());
        for (QAbstractButton* button : group)
            buttons->addButton(button);
    }
    new TRadioGroupStop(group, group.front());
}
