/*
 * Builds one channel row and the clickable panel in it. TClickPanel turns a left click, Space or
 * Enter into one clicked() signal, and the row leaves the answer to whoever connects to it. The
 * row places its controls at fixed pixels, and SetTag later gives them the names and hints that
 * tell one channel from another.
 */
#include "ChannelConfigFrame.h"

#include "Accessibility.h"
#include "Colours.h"
#include "DialogLook.h"
#include "Hints.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

TClickPanel::TClickPanel(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // StrongFocus lets both Tab and a click bring the focus, without which keyPressEvent would get
    // no keys.
    setFocusPolicy(Qt::StrongFocus);
}

void TClickPanel::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag, so that press no longer
    // ends in a click.
    Pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TClickPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the panel cancels the click, as on a push button.
    const bool click = Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    Pressed = false;
    event->accept();
    // Emitted last, with Pressed already cleared, because a handler may run a dialog before it
    // returns.
    if (click)
        emit clicked();
}

void TClickPanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keypad's Enter carries KeypadModifier and still counts; with Ctrl, Shift or Alt the
        // key goes on to QLabel.
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        emit clicked();
        return;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void TClickPanel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Keeps one pixel clear of the border: a panel of 257 by 22 has contents of 255 by 20 and a
    // focus frame of 253 by 18.
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

TChannelConfigDisplay::TChannelConfigDisplay(QWidget* parent, int width) : QFrame(parent)
{
    setFixedSize(width, RowHeight);
    // The row and the box's panel only place the controls, which name their channel themselves.
    MarkLayoutOnly(this);

    CheckBoxPanel = new QFrame(this);
    CheckBoxPanel->setObjectName(QStringLiteral("CheckBoxPanel"));
    CheckBoxPanel->setGeometry(0, 0, 27, RowHeight);
    auto* boxLayout = new QHBoxLayout(CheckBoxPanel);
    boxLayout->setContentsMargins(6, 0, 0, 0);
    ChannelUsedCheckbox = new QCheckBox(CheckBoxPanel);
    ChannelUsedCheckbox->setObjectName(QStringLiteral("ChannelUsedCheckbox"));
    ChannelUsedCheckbox->setFixedWidth(15);
    ChannelUsedCheckbox->setChecked(true);
    boxLayout->addWidget(ChannelUsedCheckbox);
    SetBackground(CheckBoxPanel, Colours::ButtonFace());
    MarkLayoutOnly(CheckBoxPanel);

    ChannelNumberLabel = new QLabel(QStringLiteral("0"), this);
    ChannelNumberLabel->setObjectName(QStringLiteral("ChannelNumberLabel"));
    ChannelNumberLabel->setFont(TahomaFont(13));
    ChannelNumberLabel->setGeometry(28, 3, 18, 16);

    CalculationPanel = new TClickPanel(this);
    CalculationPanel->setObjectName(QStringLiteral("CalculationPanel"));
    // In a row 306 wide the panel covers 48 to 304, leaving one pixel free at the right and one
    // below as the line between rows.
    CalculationPanel->setGeometry(48, 0, width - 49, RowHeight - 1);
    CalculationPanel->setText(tr("Calculation"));
    SetBackground(CalculationPanel, Qt::white);
}

void TChannelConfigDisplay::SetTag(int tag)
{
    // ChannelNumberLabel is not touched: the owner sets the number shown itself.
    ChannelTag = tag;
    const QString channel = QString::number(tag);
    // The box has no caption; a screen reader names it by the row's heading and number.
    ChannelUsedCheckbox->setAccessibleName(tr("Channel %1").arg(channel));
    CalculationPanel->setAccessibleName(tr("Channel %1 calculation").arg(channel));
    SetHint(CalculationPanel, tr("Click to change the calculation of channel %1").arg(channel),
            tr("Click, or press Space, to choose how channel %1 is calculated").arg(channel));
}
