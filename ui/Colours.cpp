#include "Colours.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

// Controls whose face is painted with the Base role.
bool PaintsWithBase(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QAbstractScrollArea*>(control);
}

void SetRoleInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

} // namespace

namespace Colours {

QColor Window() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor ButtonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }
QColor WindowText() { return QApplication::palette().color(QPalette::Active, QPalette::WindowText); }
QColor GreyText() { return QApplication::palette().color(QPalette::Disabled, QPalette::Text); }

} // namespace Colours

void SetBackground(QWidget* control, const QColor& colour)
{
    // Only the role the control paints with: children of a panel keep their own faces.
    QPalette palette = control->palette();
    const bool base = PaintsWithBase(control);
    SetRoleInAllGroups(palette, base ? QPalette::Base : QPalette::Window, colour);
    control->setPalette(palette);
    if (!base)
        control->setAutoFillBackground(true);
}

QColor Background(const QWidget* control)
{
    return control->palette().color(QPalette::Active, PaintsWithBase(control) ? QPalette::Base : QPalette::Window);
}

// Starts from the panel's present palette, so a background set before survives.
void SetTextColour(QWidget* panel, const QColor& colour)
{
    // The enabled groups only: disabled, the panel greys out like every other control.
    QPalette palette = panel->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, colour);
    panel->setPalette(palette);
}

QColor TextColour(const QWidget* control)
{
    // WindowText stands for the three roles SetTextColour writes, as they take the same colour.
    return control->palette().color(QPalette::Active, QPalette::WindowText);
}
