/*
 * Scales dialogs drawn in design pixels to the user's application font and the screen's
 * resolution. FontGrowth combines the two into one factor, never below 1, and GrowWithFont applies
 * it to the children, then to the layouts, then to the window. It belongs after the window is
 * built, and once only, since a second call would grow the grown sizes again. TahomaFont scales
 * text by the user's font alone, because its sizes are in points and Qt applies the resolution.
 */
#include "DialogLook.h"

#include "Colours.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The design's screen and its default font, and the default font's size on this machine when the
// user chose none: what Qt gives an application without a desktop's setting, and Windows' message
// font.
constexpr qreal DesignDpi = 96;
constexpr qreal DesignDefaultPixels = 11;
constexpr qreal PlatformDefaultPoints = 9;

qreal ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : DesignDpi;
}

// The user's application font against the platform's default size.
qreal UserFontScale()
{
    const QFont font = QApplication::font();
    // A font set in pixels has no point size and reports -1, so its pixels are converted: 12
    // pixels at 96 dpi are 12 * 72 / 96 = 9 points, a scale of 1.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72 / ScreenDpi();
    return points > 0 ? points / PlatformDefaultPoints : 1;
}

int Grown(int pixels, qreal growth)
{
    return static_cast<int>(std::lround(pixels * growth));
}

QPoint Grown(const QPoint& point, qreal growth)
{
    return {Grown(point.x(), growth), Grown(point.y(), growth)};
}

// With growth 1.5, a rectangle at 5 of width 5 covers pixels 8 to 14, and its neighbour at 10
// starts at 15. Growing the width by itself would give 8 and overlap by a pixel. The 1 is taken
// off because QRect's right edge is the last pixel inside.
QRect Grown(const QRect& rect, qreal growth)
{
    // Edges grow, so that neighbours still meet.
    return QRect(QPoint(Grown(rect.left(), growth), Grown(rect.top(), growth)),
                 QPoint(Grown(rect.left() + rect.width(), growth) - 1, Grown(rect.top() + rect.height(), growth) - 1));
}

// Fixed sizes and minimum sizes grow.
void GrowSizeLimits(QWidget* widget, qreal growth)
{
    // Equal limits are what setFixedWidth leaves behind, so such a widget is fixed again at its
    // grown width. Width and height are judged separately.
    if (widget->minimumWidth() == widget->maximumWidth())
        widget->setFixedWidth(Grown(widget->width(), growth));
    else if (widget->minimumWidth() > 0)
        widget->setMinimumWidth(Grown(widget->minimumWidth(), growth));
    if (widget->minimumHeight() == widget->maximumHeight())
        widget->setFixedHeight(Grown(widget->height(), growth));
    else if (widget->minimumHeight() > 0)
        widget->setMinimumHeight(Grown(widget->minimumHeight(), growth));
}

void GrowLayout(QLayout* layout, qreal growth)
{
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(Grown(margins.left(), growth), Grown(margins.top(), growth),
                               Grown(margins.right(), growth), Grown(margins.bottom(), growth));
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->setHorizontalSpacing(Grown(grid->horizontalSpacing(), growth));
        // The guard below passes over a spacing of 0 and the -1 a form layout reports when its two
        // spacings differ.
        grid->setVerticalSpacing(Grown(grid->verticalSpacing(), growth));
    } else if (layout->spacing() > 0) {
        layout->setSpacing(Grown(layout->spacing(), growth));
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* spacer = item->spacerItem()) {
            const QSize size = spacer->sizeHint();
            // changeSize would reset the policies to its defaults if they were not passed, and an
            // expanding spacer would stop expanding.
            const QSizePolicy policy = spacer->sizePolicy();
            spacer->changeSize(Grown(size.width(), growth), Grown(size.height(), growth), policy.horizontalPolicy(),
                               policy.verticalPolicy());
        } else if (QLayout* inner = item->layout()) {
            // Follows nested layouts only; the layouts of child widgets are reached by
            // GrowWithFont's own loop.
            GrowLayout(inner, growth);
        }
    }
    // Changing a spacer does not tell the layout, which would otherwise keep its cached sizes.
    layout->invalidate();
}

bool SizedToText(const QWidget* widget)
{
    // Recognises a label still at the size its text asks for, as adjustSize leaves it. Wrapped
    // labels are excluded, because their height depends on the width they are given.
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && !label->wordWrap() && label->size() == label->sizeHint();
}

} // namespace

namespace {

// Whether `layout` or a layout inside it places `widget`.
bool Holds(QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && Holds(item->layout(), widget)))
            return true;
    }
    return false;
}

} // namespace

bool LaidOut(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && Holds(parent->layout(), widget);
}

QFont TahomaFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    // Design pixels become points at 96 dpi, then follow the user's font: 11 pixels are 8.25
    // points, and with a 12-point application font 8.25 * 12 / 9 = 11 points.
    font.setPointSizeF(pixels * 72 / DesignDpi * UserFontScale());
    font.setBold(bold);
    return font;
}

qreal FontGrowth()
{
    // A 9-point font at 120 dpi gives 1.25. An 8-point font at 96 dpi would give 0.89 and is
    // raised to 1, so the design does not shrink.
    return std::max<qreal>(1, UserFontScale() * ScreenDpi() / DesignDpi);
}

void GrowWithFont(QWidget* window)
{
    const qreal growth = FontGrowth();
    if (growth == 1)
        return;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // findChildren also descends into child dialogs, which are windows of their own and are
        // left alone.
        if (child->window() != window)
            continue;
        // Geometry and fit must be read before GrowSizeLimits, which can resize the child at once;
        // read later, the size would grow twice.
        const QRect design = child->geometry();
        const bool sizedToText = SizedToText(child);
        GrowSizeLimits(child, growth);
        // A layout places its own widgets, so only free ones are moved. A label sized to its text
        // takes its new size hint, since text width does not scale exactly with the factor.
        if (!LaidOut(child))
            child->setGeometry(sizedToText ? QRect(Grown(design.topLeft(), growth), child->sizeHint())
                                           : Grown(design, growth));
    }
    QList<QWidget*> laidOut = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself, whose layout has to grow too.
    laidOut.append(window);
    for (QWidget* widget : laidOut)
        if (widget->layout() && widget->window() == window)
            GrowLayout(widget->layout(), growth);
    if (window->minimumSize() == window->maximumSize())
        GrowSizeLimits(window, growth);
    else
        window->resize(Grown(window->width(), growth), Grown(window->height(), growth));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int pixels, int x, int y)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setFont(TahomaFont(pixels));
    label->move(x, y);
    // Comes after the font is set, so that the size fits the text and GrowWithFont later finds the
    // label sized to it.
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
    // right() is the last pixel inside, hence the 1. With a design width of 400 and a margin of
    // 12, a child whose right() is 419 widens the dialog to 432, and the centred children move by
    // 16. The width never falls below the design's.
    for (const QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        width = std::max(width, child->geometry().right() + 1 + margin);
    const int growth = width - design.width();
    for (QWidget* child : centred)
        child->move(child->x() + growth / 2, child->y());
    dialog->setFixedSize(width, design.height());
}
