#include "RadioGroupStop.h"

#include <QAbstractButton>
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
    if (!group.isEmpty())
        new TRadioGroupStop(group, group.front());
}
