/*
 * Gives windows laid out at fixed pixel positions their font, labels and face. FitFixedDialog runs
 * last, once the children have their final places, because it measures them.
 */
#include "DialogLook.h"

#include "Colours.h"

#include <QLabel>

#include <algorithm>

QFont TahomaFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int pixels, int x, int y)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setFont(TahomaFont(pixels));
    label->move(x, y);
    label->adjustSize();
    return label;
}

void SetDialogFace(QWidget* dialog)
{
    dialog->setFont(TahomaFont(11));
    SetBackground(dialog, Colours::ButtonFace());
}

void FitFixedDialog(QWidget* dialog, QSize design, int margin, std::initializer_list<QWidget*> centred)
{
    int width = design.width();
    // right() is the last pixel inside the child, hence the + 1. With a design width of 300, a
    // margin of 10 and a child whose right() is 304, the width becomes 315, and centred children
    // move by 15 / 2 = 7.
    for (const QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        width = std::max(width, child->geometry().right() + 1 + margin);
    const int growth = width - design.width();
    for (QWidget* child : centred)
        child->move(child->x() + growth / 2, child->y());
    dialog->setFixedSize(width, design.height());
}
