#pragma once
// One channel row of the main window: whether the channel is transmitted (a check box on its own
// panel), the channel's number, and the description of its calculation on a clickable panel.
// The row only shows; the main window decides what a click does.

#include <QFrame>
#include <QLabel>

class QCheckBox;

// The calculation panel: a bordered, centred caption that reports a click of the left button. It
// takes the keyboard focus by Tab or a click, shows it with a focus frame, and Space or Enter on it
// does what a click does. A screen reader meets it as a push button whose Press does the same
// (InstallAccessibleFaces).
class TClickPanel : public QLabel {
    Q_OBJECT

public:
    explicit TClickPanel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Pressed = false;
};

class TChannelConfigDisplay : public QFrame {
    Q_OBJECT

public:
    static constexpr int RowHeight = 23;

    // A row `width` pixels wide; its Tag is 0, its number "0", its box checked and its calculation
    // "Calculation" on white until the owner sets them.
    explicit TChannelConfigDisplay(QWidget* parent = nullptr, int width = 306);

    // The channel number, 1 to 8 in the main window; also the index of the channel's configuration.
    int Tag() const { return ChannelTag; }
    // Sets the tag and with it the calculation panel's hint and accessible name ("Channel 3
    // calculation"), which name the channel.
    void SetTag(int tag);

    QFrame* CheckBoxPanel;
    QCheckBox* ChannelUsedCheckbox;
    QLabel* ChannelNumberLabel;
    TClickPanel* CalculationPanel;

private:
    int ChannelTag = 0;
};
