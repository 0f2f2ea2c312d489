/*
 * Reads colours from the application palette, measures their contrast, and gives a control its
 * background, text colour and error sign. PaintsWithBase picks the palette role for both
 * SetBackground and Background, so the one reads back what the other wrote. All state lives in the
 * widgets: their palettes, and the sign, which is found again by its object name.
 */
#include "Colours.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

bool PaintsWithBase(const QWidget* control)
{
    // The casts also match subclasses, so lists, tables and multi-line text edits come in through
    // QAbstractScrollArea.
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QAbstractScrollArea*>(control);
}

namespace {

void SetRoleInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

} // namespace

namespace Colours {

// Read from the palette at each call rather than stored, so a changed palette shows at the next
// call.
QColor Window() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor ButtonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }
QColor WindowText() { return QApplication::palette().color(QPalette::Active, QPalette::WindowText); }
QColor GreyText() { return QApplication::palette().color(QPalette::Disabled, QPalette::Text); }

} // namespace Colours

double Contrast(const QColor& a, const QColor& b)
{
    // Relative luminance of an sRGB colour.
    auto luminance = [](const QColor& colour) {
        // Undoes the sRGB curve, which is straight near black and a power above; a channel of 0.5
        // gives about 0.214.
        auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double first = luminance(a), second = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. The 0.05 keeps the
    // divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

void SetBackground(QWidget* control, const QColor& colour)
{
    // Only the role the control paints with, and the text roles where they must change: everything
    // else, and the text again once it reads, follows the parent (children of a panel keep their own
    // faces).
    QPalette palette;
    // With the mask cleared no role counts as set; each setColor below marks its own, and Qt takes
    // the unmarked ones from the parent.
    palette.setResolveMask(0);
    const bool base = PaintsWithBase(control);
    SetRoleInAllGroups(palette, base ? QPalette::Base : QPalette::Window, colour);
    // The parent's palette is asked, not the control's, which may still hold black or white from
    // an earlier call.
    const QPalette inherited = control->parentWidget() ? control->parentWidget()->palette() : QApplication::palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        if (Contrast(inherited.color(QPalette::Active, role), colour) >= ReadableContrast)
            continue;
        // On pure red, black reaches 5.25 and white about 4.0, so inherited white text falls below
        // 4.5 and turns black.
        const QColor black(Qt::black), white(Qt::white);
        // The enabled groups only: disabled, the control greys out like every other.
        for (auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, Contrast(black, colour) >= Contrast(white, colour) ? black : white);
    }
    control->setPalette(palette);
    // Qt does not fill a child's Window role unasked; without this the parent's background would
    // show through.
    if (!base)
        control->setAutoFillBackground(true);
}

namespace {

const QString RefusedSignName = QStringLiteral("RefusedSign");

QLineEdit* TextField(const QWidget* control)
{
    // Null for a combo box that is not editable, which the callers take as having no text field.
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->lineEdit();
    return const_cast<QLineEdit*>(qobject_cast<const QLineEdit*>(control));
}

} // namespace

QAction* RefusedSign(const QWidget* control)
{
    const QLineEdit* field = TextField(control);
    return field ? field->findChild<QAction*>(RefusedSignName, Qt::FindDirectChildrenOnly) : nullptr;
}

void ShowRefusedSign(QWidget* control, bool refused)
{
    QLineEdit* field = TextField(control);
    if (!field)
        return;
    QAction* sign = RefusedSign(control);
    // Repeated refusals keep the one icon. Deleting the action also takes it off the field, and
    // deleting a null one does nothing.
    if (refused && !sign) {
        sign = field->addAction(field->style()->standardIcon(QStyle::SP_MessageBoxCritical), QLineEdit::TrailingPosition);
        sign->setObjectName(RefusedSignName);
        sign->setText(QCoreApplication::translate("Colours", "Invalid entry"));
    } else if (!refused) {
        delete sign;
    }
}

QColor Background(const QWidget* control)
{
    return control->palette().color(QPalette::Active, PaintsWithBase(control) ? QPalette::Base : QPalette::Window);
}

void SetTextColour(QWidget* panel, const QColor& colour)
{
    // The enabled groups only: disabled, the panel greys out like every other control.
    QPalette palette = panel->palette();
    // Starts from the panel's present palette, so a background set earlier stays. SetBackground
    // builds a fresh palette instead, so calling it afterwards drops the colours set here.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, colour);
    panel->setPalette(palette);
}

QColor TextColour(const QWidget* control)
{
    return control->palette().color(QPalette::Active, QPalette::WindowText);
}
