#include "TextRoom.h"

#include "DialogLook.h"
#include "ScreenFit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A control reaches its parent's right margin when it ends this close to it: designs leave a pixel
// or two.
constexpr int ReachTolerance = 2;

// Whether `widget` places its children itself, at design positions: a plain widget or frame (or one
// of the program's classes made from one), a group box or a dialog. Not the viewport of a scroll
// area, whose content the area places, nor Qt's composite controls, which place their own parts.
bool PlacesChildren(const QWidget* widget)
{
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
        area && area->viewport() == widget)
        return false;
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        if (meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject ||
            meta == &QGroupBox::staticMetaObject || meta == &QDialog::staticMetaObject)
            return true;
        if (meta->className()[0] == 'Q')
            return false;
    }
    return false;
}

// The children `container` places at design positions, those it shows or will show.
QList<QWidget*> PlacedChildren(const QWidget* container)
{
    QList<QWidget*> placed;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !LaidOut(child) && child->isVisibleTo(container))
            placed.append(child);
    return placed;
}

QRect Reach(const QList<QWidget*>& placed)
{
    QRect reach;
    for (const QWidget* child : placed)
        reach |= child->geometry();
    return reach;
}

int LeftMargin(const QList<QWidget*>& placed)
{
    return std::max(0, Reach(placed).left());
}

// The limits of one dimension that let a widget have `wanted` where it has `current`: a fixed size
// becomes `wanted`; a limit grows as far as the size does, and at least to `wanted`.
std::pair<int, int> Limits(int minimum, int maximum, int current, int wanted)
{
    if (minimum == maximum)
        return {std::max(minimum, wanted), std::max(maximum, wanted)};
    if (maximum >= QWIDGETSIZE_MAX)
        return {minimum, maximum};
    return {minimum, std::max(maximum + std::max(0, wanted - current), wanted)};
}

// Lets `widget` have `size`: its fixed size, or a limit below it, follows.
void Allow(QWidget* widget, QSize size)
{
    const auto [minWidth, maxWidth] = Limits(widget->minimumWidth(), widget->maximumWidth(), widget->width(), size.width());
    const auto [minHeight, maxHeight] =
        Limits(widget->minimumHeight(), widget->maximumHeight(), widget->height(), size.height());
    widget->setMaximumSize(std::max(maxWidth, widget->maximumWidth()), std::max(maxHeight, widget->maximumHeight()));
    widget->setMinimumSize(minWidth, minHeight);
}

// Gives `widget` `size` (never less than it has); a scroll area showing it learns of its new size.
void GiveSize(QWidget* widget, QSize size)
{
    size = size.expandedTo(widget->size());
    if (size == widget->size())
        return;
    Allow(widget, size);
    widget->resize(size);
    if (const QWidget* viewport = widget->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()); area && area->viewport() == viewport)
            area->updateGeometry();
}

bool RowsMeet(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool ColumnsMeet(const QRect& a, const QRect& b)
{
    return a.left() <= b.right() && b.left() <= a.right();
}

// Moves `first` and every sibling standing right of it in its rows by `by` pixels.
void ShiftRow(const QList<QWidget*>& placed, const QWidget* first, int by)
{
    const QRect start = first->geometry();
    for (QWidget* sibling : placed)
        if (sibling->x() >= start.left() && RowsMeet(sibling->geometry(), start))
            sibling->move(sibling->x() + by, sibling->y());
}

// Moves `first` and every sibling standing below it in its columns down by `by` pixels.
void ShiftColumn(const QList<QWidget*>& placed, const QWidget* first, int by)
{
    const QRect start = first->geometry();
    for (QWidget* sibling : placed)
        if (sibling->y() >= start.top() && ColumnsMeet(sibling->geometry(), start))
            sibling->move(sibling->x(), sibling->y() + by);
}

// Siblings that now cover one another make way, `gap` pixels apart: the one below moves down with
// its column, the one to the right moves right with its row.
void MakeWay(const QList<QWidget*>& placed, int gap)
{
    for (bool moved = true; moved;) {
        moved = false;
        for (const QWidget* a : placed) {
            for (const QWidget* b : placed) {
                const QRect ra = a->geometry(), rb = b->geometry();
                if (a == b || !ra.intersects(rb))
                    continue;
                if (rb.top() > ra.top() + ra.height() / 2)
                    ShiftColumn(placed, b, ra.bottom() + 1 + gap - rb.top());
                else if (rb.left() > ra.left())
                    ShiftRow(placed, b, ra.right() + 1 + gap - rb.left());
                else
                    continue;
                moved = true;
            }
        }
    }
}

// Whether `child` stands alone in its row, centred in `width`.
bool Centred(const QWidget* child, const QList<QWidget*>& placed, int width)
{
    const QRect at = child->geometry();
    for (const QWidget* sibling : placed)
        if (sibling != child && RowsMeet(sibling->geometry(), at))
            return false;
    const int left = at.left(), right = width - at.right() - 1;
    return left > 0 && right > 0 && std::abs(left - right) <= std::max(left, right) / 10;
}

void Widen(QWidget* widget, int by);

// `container`, `oldWidth` wide before, has grown: the children that reached its right margin (as wide
// as its left one, `margin`) stretch to the new one, centred children stay centred.
void FollowWidth(QWidget* container, const QList<QWidget*>& placed, int oldWidth, int margin)
{
    const int growth = container->width() - oldWidth;
    for (QWidget* child : placed) {
        const QRect at = child->geometry();
        const int gapBefore = oldWidth - margin - (at.right() + 1);
        if (gapBefore >= 0 && gapBefore <= ReachTolerance)
            Widen(child, growth);
        else if (Centred(child, placed, oldWidth))
            child->move(at.x() + growth / 2, at.y());
    }
}

void Widen(QWidget* widget, int by)
{
    const int oldWidth = widget->width();
    GiveSize(widget, {oldWidth + by, widget->height()});
    if (!PlacesChildren(widget))
        return;
    const QList<QWidget*> placed = PlacedChildren(widget);
    if (!placed.isEmpty())
        FollowWidth(widget, placed, oldWidth, LeftMargin(placed));
}

// The texts `container` places get their room; what they cover makes way, and the container grows
// as far as its children reach, with its left margin on the right too and the bottom margin it had.
void MakeRoomIn(QWidget* container, int gap)
{
    const QList<QWidget*> placed = PlacedChildren(container);
    if (placed.isEmpty())
        return;
    const int margin = LeftMargin(placed);
    const int bottomMargin = std::max(0, container->height() - Reach(placed).bottom() - 1);
    for (QWidget* child : placed) {
        const QSize room = TextRoom(child);
        if (room.width() > child->width())
            Widen(child, room.width() - child->width());
        if (room.height() > child->height())
            GiveSize(child, {child->width(), room.height()});
    }
    MakeWay(placed, gap);
    const QRect reach = Reach(placed);
    // A pixel's difference between the margins is the rounding of a design grown with the font.
    const int width = reach.right() + 1 + margin;
    const QSize needed(width > container->width() + 1 ? width : container->width(), reach.bottom() + 1 + bottomMargin);
    if (needed.width() <= container->width() && needed.height() <= container->height())
        return;
    const int oldWidth = container->width();
    GiveSize(container, needed);
    FollowWidth(container, placed, oldWidth, margin);
}

int Depth(const QWidget* widget)
{
    int depth = 0;
    for (; !widget->isWindow(); widget = widget->parentWidget())
        ++depth;
    return depth;
}

// The widgets of `window` itself (not of the windows it owns), itself included, deepest first.
QList<QWidget*> DeepestFirst(QWidget* window)
{
    QList<QWidget*> widgets{window};
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->window() == window)
            widgets.append(widget);
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const QWidget* a, const QWidget* b) { return Depth(a) > Depth(b); });
    return widgets;
}

// A widget whose layout needs more than a fixed size or a limit lets it have gets it; a window gets
// it at once.
void FitLayout(QWidget* widget)
{
    QLayout* layout = widget->layout();
    layout->invalidate();
    const QSize needed = layout->totalMinimumSize();
    const bool widthHeld = widget->maximumWidth() < needed.width() ||
                           (widget->minimumWidth() == widget->maximumWidth() && widget->width() < needed.width());
    const bool heightHeld = widget->maximumHeight() < needed.height() ||
                            (widget->minimumHeight() == widget->maximumHeight() && widget->height() < needed.height());
    if (!widthHeld && !heightHeld)
        return;
    const QSize held(widthHeld ? needed.width() : widget->width(), heightHeld ? needed.height() : widget->height());
    if (widget->isWindow())
        GiveSize(widget, held);
    else
        Allow(widget, held);
}

} // namespace

QSize TextRoom(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        return label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title().isEmpty() ? QSize() : group->minimumSizeHint();
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || button->text().isEmpty())
        return {};
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const QStyle* style = button->style();
    auto metric = [&](QStyle::PixelMetric which) { return style->pixelMetric(which, nullptr, button); };
    if (qobject_cast<const QRadioButton*>(button))
        return {metric(QStyle::PM_ExclusiveIndicatorWidth) + metric(QStyle::PM_RadioButtonLabelSpacing) + text.width(),
                std::max(metric(QStyle::PM_ExclusiveIndicatorHeight), text.height())};
    if (qobject_cast<const QCheckBox*>(button))
        return {metric(QStyle::PM_IndicatorWidth) + metric(QStyle::PM_CheckBoxLabelSpacing) + text.width(),
                std::max(metric(QStyle::PM_IndicatorHeight), text.height())};
    // A push button's minimum width is the style's, not room its text needs.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int margins = 2 * (metric(QStyle::PM_ButtonMargin) + metric(QStyle::PM_DefaultFrameWidth));
    return {text.width() + icon + margins, text.height()};
}

void MakeRoomForTexts(QWidget* window)
{
    const QSize before = window->size();
    const QList<QWidget*> widgets = DeepestFirst(window);
    // Controls a layout places: a fixed size or a limit gives way to the text, and a push button asks
    // for more than its size hint where Qt reckons its text's room tighter; the layout does the rest.
    for (QWidget* control : widgets) {
        const QSize room = TextRoom(control);
        if (!LaidOut(control) || !room.isValid())
            continue;
        if (room.width() > control->maximumWidth() || room.height() > control->maximumHeight())
            Allow(control, room.expandedTo(control->minimumSize()));
        else if (room.width() > std::max(control->minimumWidth(), control->sizeHint().width()))
            control->setMinimumWidth(room.width());
    }
    const int gap = static_cast<int>(std::lround(4 * FontGrowth()));
    for (QWidget* widget : widgets)
        if (PlacesChildren(widget))
            MakeRoomIn(widget, gap);
    for (QWidget* widget : widgets)
        if (widget->layout())
            FitLayout(widget);
    // A window shown keeps to its screen as it grows.
    if (window->isVisible() && window->size() != before)
        FitOnScreen(window);
}
