// The keyboard flow under a real window manager, which activates each window itself and after the
// program has set its focus: run by tests/ui/window-manager-test (openbox on a virtual X server), the
// keys pressed on the X server's keyboard with xdotool, as a keyboard does; skipped elsewhere.
#include "AboutDialog.h"
#include "FrequencyChannelWizard.h"
#include "HistoryWindow.h"
#include "SeriesDialog.h"
#include "PortCheckDlg.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QAction>
#include <QGroupBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

using WindowManager = WindowTest;

// Presses `keys` (as xdotool names them) on the X server's keyboard, into the window that has its
// focus; answers whether xdotool could.
bool PressOnServer(const QStringList& keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys) == 0;
}

// Opens the voltage dialog of channel `n` by Space on its calculation and, once the window manager
// has given it the keyboard, presses `keys` in it; `inspect` then runs inside the dialog, and Escape
// closes it after Up and Tab have put the focus on the checked sensor type.
void OpenVoltageDialogAndPress(TMainForm& form, TVoltageWizardForm* dialog, int n, const QStringList& keys,
                               std::function<void()> inspect)
{
    form.activateWindow();
    TClickPanel* panel = ChannelRow(form, n)->CalculationPanel;
    panel->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &form && panel->hasFocus(); }))
        << "the main window never took the keyboard";
    bool ran = false;
    WhenShown(dialog, [&] {
        ran = true;
        EXPECT_TRUE(WaitUntil([dialog] { return QApplication::activeWindow() == dialog; }))
            << "the window manager never activated the dialog";
        EXPECT_TRUE(PressOnServer(keys));
        inspect();
        // Closed with the focus on the checked sensor type, as after a Tab into the sensor types.
        EXPECT_TRUE(PressOnServer({QStringLiteral("Up"), QStringLiteral("Tab")}));
        EXPECT_TRUE(WaitUntil([dialog] { return dialog->SensorTypeRadioBox->isAncestorOf(QApplication::focusWidget()); }));
        EXPECT_TRUE(PressOnServer({QStringLiteral("Escape")}));
        EXPECT_TRUE(WaitUntil([dialog] { return !dialog->isVisible(); })) << "Escape did not close the dialog";
    });
    ASSERT_TRUE(PressOnServer({QStringLiteral("space")}));
    ASSERT_TRUE(WaitUntil([&] { return ran && !dialog->isVisible(); }));
}

TEST_F(WindowManager, ChannelDialogOpensOnItsCalculationChoiceOnEveryOpening)
{
    if (qEnvironmentVariableIsEmpty("K5_TEST_WINDOW_MANAGER"))
        GTEST_SKIP() << "no window manager";
    TVoltageWizardForm* dialog = Windows->VoltageWizardForm;
    const int32_t sensorType = Form->ChannelConfig(3).CalcType;
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        // Down on "Standard Equation" chooses Manual; on a sensor type it would change the type.
        OpenVoltageDialogAndPress(*Form, dialog, 3, {QStringLiteral("Down")}, [dialog, sensorType] {
            EXPECT_TRUE(WaitUntil([dialog] { return dialog->ManualValues->isChecked(); }))
                << "the focus is on " << QApplication::focusWidget()->objectName().toStdString();
            EXPECT_TRUE(dialog->ManualValues->hasFocus());
            EXPECT_TRUE(dialog->SensorType(sensorType)->isChecked()) << "the sensor type kept";
        });
    }
}

std::string Describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

// What `program` prints for `arguments`, or empty when it fails.
QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The frame the window manager drew around `window`, as the X server has it: the client's place
// (xwininfo) widened by the window manager's _NET_FRAME_EXTENTS, in the server's pixels. Invalid
// while the window manager has not framed it yet.
QRect ServerFrame(const QWidget& window)
{
    const QString id = QString::number(window.winId());
    const QString extents = Output(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch sides =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    const QString info = Output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto field = [&info](const char* name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name))).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    if (!sides.hasMatch() || field("Width") <= 0)
        return {};
    const QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    return client.marginsAdded(
        QMargins(sides.captured(1).toInt(), sides.captured(3).toInt(), sides.captured(2).toInt(), sides.captured(4).toInt()));
}

// The free area of the screen `window` is on, in the server's pixels.
QRect ServerRoom(const QWidget& window)
{
    const QScreen& screen = *window.screen();
    const QRect room = screen.availableGeometry();
    const qreal ratio = screen.devicePixelRatio();
    return QRect(QPoint(qRound(room.x() * ratio), qRound(room.y() * ratio)), room.size() * ratio);
}

// The window's frame as Qt has it from the window manager (the widget's own frameGeometry() is
// remembered from an earlier moment and may lag behind).
QRect Frame(const QWidget& window)
{
    return window.windowHandle()->frameGeometry();
}

// Waits until the window manager has framed `window`, shown, and Qt knows the frame.
void WaitUntilFramed(const QWidget& window)
{
    EXPECT_TRUE(WaitUntil([&window] {
        const QWindow* handle = window.windowHandle();
        return handle && handle->isExposed() && !handle->frameMargins().isNull() && ServerFrame(window).isValid();
    })) << "the window manager never framed " << window.metaObject()->className();
    // A window manager may move a window once more after it first shows it.
    QTest::qWait(200);
}

// Expects the whole frame of `window` (its title bar among it) inside the free area of its screen,
// as Qt and as the X server have it.
void ExpectFrameOnScreen(const QWidget& window)
{
    const QRect room = window.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(Frame(window))) << Describe(Frame(window)) << " outside " << Describe(room);
    const QRect serverFrame = ServerFrame(window), serverRoom = ServerRoom(window);
    EXPECT_TRUE(serverRoom.contains(serverFrame)) << "on the server " << Describe(serverFrame) << " outside "
                                                  << Describe(serverRoom);
}

// Run by tests/ui/window-manager-test on a laptop's and an office screen at the desktop's scales.
TEST_F(WindowManager, EveryWindowsFrameLiesWithinTheFreeAreaOfItsScreen)
{
    if (qEnvironmentVariableIsEmpty("K5_TEST_WINDOW_MANAGER"))
        GTEST_SKIP() << "no window manager";
    for (QWidget* window : EveryWindow(*Windows)) {
        SCOPED_TRACE(window->metaObject()->className());
        window->show();
        WaitUntilFramed(*window);
        ExpectFrameOnScreen(*window);
        if (window != Form)
            window->hide();
    }
}

// Each dialog the main window opens, opened as the program opens it, stands centred over the main
// window: frame over frame, where the screen has room around it.
TEST_F(WindowManager, EachDialogOpensCentredOverTheMainWindow)
{
    if (qEnvironmentVariableIsEmpty("K5_TEST_WINDOW_MANAGER"))
        GTEST_SKIP() << "no window manager";
    struct Row {
        QWidget* Dialog;
        std::function<void()> Open;
    };
    const auto trigger = [this](const char* action) { return [this, action] { Find<QAction>(*Form, action)->trigger(); }; };
    const auto press = [this](int channel) { return [this, channel] { ChannelRow(*Form, channel)->CalculationPanel->clicked(); }; };
    const Row rows[] = {
        {Windows->PortCheckDlg, trigger("CheckPort1")},
        {Windows->FrequencyWizardForm, press(8)},
        {Windows->VoltageWizardForm, press(1)},
        {Windows->AboutDlg, trigger("About1")},
        {Windows->ProgrammingInstructionsDlg, trigger("ProgrammingInstructions1")},
        {Windows->HistoryWindow, trigger("ProgrammingHistory1")},
        {Windows->SeriesDlg, trigger("ProgramSeries1")},
    };
    WaitUntilFramed(*Form);
    ExpectFrameOnScreen(*Form);
    for (const Row& row : rows) {
        QWidget* dialog = row.Dialog;
        SCOPED_TRACE(dialog->metaObject()->className());
        bool seen = false;
        WhenShown(dialog, [&] {
            seen = true;
            WaitUntilFramed(*dialog);
            ExpectFrameOnScreen(*dialog);
            // Centred over the main window, moved no further than the screen's edge asks.
            const QRect room = dialog->screen()->availableGeometry();
            QRect expected(QPoint(), Frame(*dialog).size());
            expected.moveCenter(Frame(*Form).center());
            expected.moveTopLeft(QPoint(std::clamp(expected.x(), room.left(), room.right() + 1 - expected.width()),
                                        std::clamp(expected.y(), room.top(), room.bottom() + 1 - expected.height())));
            const QPoint off = Frame(*dialog).topLeft() - expected.topLeft();
            EXPECT_LE(off.manhattanLength(), 4)
                << Describe(Frame(*dialog)) << " over " << Describe(Frame(*Form)) << ", not " << Describe(expected);
            dialog->close();
        });
        row.Open();
        EXPECT_TRUE(WaitUntil([&] { return seen && !dialog->isVisible(); }));
    }
}

} // namespace
