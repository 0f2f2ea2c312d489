#include "DialogLook.h"

#include "Colours.h"

#include <QLabel>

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
