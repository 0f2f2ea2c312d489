#pragma once
// Every window fits the screen it opens on: a window larger than the screen's free area opens
// smaller, its content scrolling, and never reaches past that area.

#include <QScrollArea>

class QWidget;

// A frameless scroll area around `content`. Resizable, the content follows its size; not resizable,
// the content keeps its own size. The area asks for the whole content and needs at least the
// content's minimum, so a window shows it all where the screen has room; cut for a smaller screen,
// it needs little and scrolls.
class TScrollFrame : public QScrollArea {
public:
    TScrollFrame(QWidget* content, bool resizable);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void SetCut(bool cut);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Cut = false;
};

// From now on, whenever `window` shows, it is cut to the free area of the screen it opens on (as far
// as its minimum size lets it) and moved inside that area by its frame, title bar and all; a dialog
// with a parent opens centred over the parent's window. Where the window manager tells the frame
// only once the window is on the screen (X11), the window is placed once more by the frame it drew.
void KeepOnScreen(QWidget* window);

// Cuts `window` to the free area of its screen and moves it inside, now, as KeepOnScreen does each
// time it shows: for a window shown that has grown.
void FitOnScreen(QWidget* window);

// The width `window` needs for its whole title where it draws its own title bar (Wayland); 0 elsewhere.
int TitleBarWidth(const QWidget& window);

// The size `full` cut to `room`, with room for a scroll bar beside what is cut where there is some.
QSize FittedSize(QSize full, QSize room, int scrollBarExtent);
