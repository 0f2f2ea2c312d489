#include "StandardButton.h"

#include <QPushButton>

QPushButton* StandardButton(QDialogButtonBox::StandardButton which, QWidget* parent)
{
    // Only a button box makes a standard button; it lets the button go again without deleting it.
    QDialogButtonBox box;
    QPushButton* button = box.addButton(which);
    box.removeButton(button);
    button->setParent(parent);
    return button;
}
