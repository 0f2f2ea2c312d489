#include "ScreenFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// Fits its window each time it shows, and once more when the window manager has framed it.
class TScreenFitter : public QObject {
public:
    explicit TScreenFitter(QWidget* window) : QObject(window), Window(window) {}

    // `requested`: the size it opens with where the screen has room (invalid: as it is). Answers the
    // frame it reckoned with.
    static QMargins Fit(QWidget* window, QSize requested);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Window) {
            // Before its first showing, the size the program gave it, before its layout first takes
            // the content's sizes (some of them not yet in the style's measures).
            if (event->type() == QEvent::Polish)
                Requested = Window->size();
            if (event->type() == QEvent::Show) {
                Reckoned = Fit(Window, std::exchange(Requested, QSize()));
                WatchFrame();
            }
        } else if (event->type() == QEvent::Expose && Window->isVisible()) {
            // An X11 window manager tells the frame it drew only once the window is on the screen;
            // a frame other than the one reckoned with places the window anew.
            if (const QWindow* handle = Window->windowHandle(); handle && handle->isExposed() &&
                                                                 handle->frameMargins() != Reckoned)
                Reckoned = Fit(Window, QSize());
        }
        return false;
    }

private:
    // The least size of `window` with its scroll frames `cut` or not.
    static QSize MinimumSize(QWidget& window, bool cut)
    {
        for (TScrollFrame* frame : window.findChildren<TScrollFrame*>())
            if (frame->window() == &window)
                frame->SetCut(cut);
        if (window.layout())
            window.layout()->activate();
        return window.minimumSize();
    }

    // The frame around the window's client as the platform knows it; before an X11 window manager
    // has told it, room for a title bar and a thin border.
    static QMargins Frame(const QWidget& window)
    {
        QMargins frame;
        if (const QWindow* handle = window.windowHandle())
            frame = handle->frameMargins();
        if (frame.isNull() && !window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
            const int border = 4;
            frame = QMargins(border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
        }
        return frame;
    }

    // Its platform window's events (the exposure) come to this filter too.
    void WatchFrame()
    {
        if (QWindow* handle = Window->windowHandle(); handle && handle != Watched) {
            handle->installEventFilter(this);
            Watched = handle;
        }
    }

    QWidget* Window;
    QSize Requested;
    QMargins Reckoned;
    QWindow* Watched = nullptr;
};

QMargins TScreenFitter::Fit(QWidget* window, QSize requested)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    if (const int title = TitleBarWidth(*window); title > window->width()) {
        if (window->minimumWidth() == window->maximumWidth())
            window->setFixedWidth(title);
        else
            window->setMinimumWidth(title);
    }
    const QMargins frame = Frame(*window);
    const QRect free = screen->availableGeometry();
    const QRect room = free.marginsRemoved(frame);
    // The whole content where the screen has room for it; where it has not, scroll bars.
    const QSize whole = MinimumSize(*window, false);
    const QSize minimum = whole.boundedTo(room.size()) == whole ? whole : MinimumSize(*window, true);
    const QSize wanted = requested.isValid() ? requested : window->size();
    const QSize size = FittedSize(wanted.expandedTo(minimum), room.size(),
                                  window->style()->pixelMetric(QStyle::PM_ScrollBarExtent))
                           .expandedTo(minimum)
                           .boundedTo(window->maximumSize());
    // A dialog stands centred over the window it belongs to, frame over frame; any other window
    // centred where its owner placed it. Then as far as the room allows, the top left corner first.
    QRect framed = QRect(QPoint(), size).marginsAdded(frame);
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    framed.moveCenter(owner && owner->isVisible() ? owner->geometry().marginsAdded(Frame(*owner)).center()
                                                  : window->geometry().marginsAdded(frame).center());
    framed.moveRight(std::min(framed.right(), free.right()));
    framed.moveBottom(std::min(framed.bottom(), free.bottom()));
    framed.moveLeft(std::max(framed.left(), free.left()));
    framed.moveTop(std::max(framed.top(), free.top()));
    // Placed by its client, which every platform puts where it is told: on X11 at a scale other
    // than 1, a position given with the frame (move) was taken for the client's, and the title bar
    // went above the screen.
    window->setGeometry(framed.marginsRemoved(frame));
    return frame;
}

} // namespace

int TitleBarWidth(const QWidget& window)
{
    // Under Wayland the window draws its own title bar (Qt's decoration): the title in 14 pixels of
    // the application's face, centred over the whole width, cut where the three 18-pixel buttons
    // (5 apart, 8 from the right edge) begin.
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return 0;
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    constexpr int buttons = 3 * 18 + 2 * 5 + 8;
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + 2 * buttons + 2;
}

TScrollFrame::TScrollFrame(QWidget* content, bool resizable)
{
    setFrameShape(QFrame::NoFrame);
    // The content's controls take the focus, and the area scrolls to the one that has it.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(resizable);
    setWidget(content);
    // The content's own background shows through, not the scroll area's.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
}

QSize TScrollFrame::sizeHint() const
{
    return widgetResizable() ? widget()->sizeHint() : widget()->size();
}

QSize TScrollFrame::minimumSizeHint() const
{
    if (!Cut)
        return widgetResizable() ? widget()->minimumSizeHint() : widget()->size();
    // Small enough for any screen: the scroll bars show the rest.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return QSize(4 * extent, 4 * extent);
}

bool TScrollFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The content's layout changed (its fonts polished, a control shown): the window's layout asks
    // this area's sizes again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void TScrollFrame::SetCut(bool cut)
{
    // Asked again even when unchanged: the content may have changed since its last answer.
    Cut = cut;
    updateGeometry();
}

void KeepOnScreen(QWidget* window)
{
    window->installEventFilter(new TScreenFitter(window));
}

void FitOnScreen(QWidget* window)
{
    TScreenFitter::Fit(window, QSize());
}

QSize FittedSize(QSize full, QSize room, int scrollBarExtent)
{
    QSize size = full.boundedTo(room);
    // A cut height brings a vertical scroll bar, which wants room beside the content, and the other
    // way round.
    if (size.height() < full.height())
        size.setWidth(std::min(room.width(), full.width() + scrollBarExtent));
    if (size.width() < full.width())
        size.setHeight(std::min(room.height(), full.height() + scrollBarExtent));
    return size;
}
