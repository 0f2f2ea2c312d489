// The flow of the windows: the programming and port-search dialogs end only through their result or
// their OK, the main window refuses to close while either runs, both stand centred above it, and the
// disabled main window greys out entirely.
#include "Colours.h"
#include "MessageBoxes.h"
#include "ProgrammingDialog.h"
#include "SerialPortDialog.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

namespace {

using WindowFlow = WindowTest;

// The two ways a user tries to leave a window: Escape, and a close request as the window manager's
// close button sends it.
void TryToLeave(QDialog* dialog)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->close();
}

TEST_F(WindowFlow, AttemptShowsUntilItsResultAndTheMainWindowWaitsForIt)
{
    TServedSonde served({fkSilent, 0});
    Ports.Link(4, served.Sonde.DevicePath());
    TypeCallsign("N0CALL");
    Find<QComboBox>(*Form, "ProgramPortName")->setEditText("COM4");
    bool closed = false;
    QObject::connect(Form, &TMainForm::Closed, [&] { closed = true; });
    TProgramDlg* progress = Windows->ProgramDlg.get();

    TMessageBoxRecorder boxes;
    Find<QPushButton>(*Form, "ProgramButton")->click();
    ASSERT_TRUE(progress->isVisible());
    TryToLeave(progress);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(closed);
    EXPECT_TRUE(progress->Exchange().IsRunning());

    ASSERT_TRUE(WaitUntil([&] { return Form->isEnabled(); }));
    EXPECT_FALSE(progress->isVisible());
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.startsWith("Error programming sonde:\n\n   Error!  The Nimbrel is not responding\n\n"));
    EXPECT_TRUE(Form->close());
    EXPECT_TRUE(closed);
}

TEST_F(WindowFlow, PortSearchEndsOnlyThroughOk)
{
    TSerialPortDlg* search = Windows->SerialPortDlg.get();
    auto* ok = Find<QPushButton>(*search, "OkButton");

    Find<QAction>(*Form, "Searchforcomports1")->trigger();
    TryToLeave(search); // while it searches
    EXPECT_TRUE(search->isVisible());
    EXPECT_FALSE(Form->close());
    ASSERT_TRUE(WaitUntil([&] { return ok->isEnabled(); }));
    TryToLeave(search); // finished, waiting for OK
    EXPECT_TRUE(search->isVisible());
    EXPECT_FALSE(Form->close());
    EXPECT_FALSE(Form->isEnabled());

    ok->click();
    EXPECT_FALSE(search->isVisible());
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_TRUE(Form->close());
}

TEST_F(WindowFlow, WorkDialogsStandCentredAboveTheMainWindowAndStayEnabled)
{
    Form->move(37, 61);
    TMessageBoxRecorder boxes; // the attempt on an empty port name fails to open
    const std::pair<QDialog*, std::function<void()>> dialogs[] = {
        {Windows->ProgramDlg.get(), [&] { Find<QPushButton>(*Form, "ProgramButton")->click(); }},
        {Windows->SerialPortDlg.get(), [&] { Find<QAction>(*Form, "Searchforcomports1")->trigger(); }},
    };
    TypeCallsign("N0CALL");
    for (const auto& [shown, start] : dialogs) {
        QDialog* dialog = shown; // a plain variable, for the lambda below
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        start();
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_FALSE(Form->isEnabled());
        EXPECT_TRUE(dialog->isEnabled());
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), Form->windowHandle());
        EXPECT_LE((dialog->frameGeometry().center() - Form->frameGeometry().center()).manhattanLength(), 2)
            << "dialog centre " << dialog->frameGeometry().center().x() << "," << dialog->frameGeometry().center().y();
        ASSERT_TRUE(WaitUntil([&] {
            if (auto* ok = dialog->findChild<QPushButton*>("OkButton"); ok && ok->isEnabled())
                ok->click();
            return Form->isEnabled();
        }));
    }
}

TEST_F(WindowFlow, DisabledMainWindowGreysOutTheModePanelsToo)
{
    for (const char* mode : {"RadioTransmissionRBtn", "SerialTransmissionRBtn"}) {
        Find<QRadioButton>(*Form, mode)->setChecked(true);
        Form->setEnabled(false);
        for (const char* panelName : {"RadioPanel", "SerialPanel"}) {
            const auto children = Find<QWidget>(*Form, panelName)->findChildren<QWidget*>();
            ASSERT_FALSE(children.isEmpty());
            for (QWidget* child : children) {
                SCOPED_TRACE(std::string(mode) + " " + panelName + " " + child->metaObject()->className());
                EXPECT_FALSE(child->isEnabled());
                for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    EXPECT_EQ(child->palette().color(QPalette::Disabled, role),
                              QApplication::palette().color(QPalette::Disabled, role));
            }
        }
        Form->setEnabled(true);
    }
    // Enabled, the mode's colours hold: serial mode shows the radio panel grey.
    EXPECT_EQ(TextColour(Find<QWidget>(*Form, "RadioPanel")), Colours::GreyText());
    EXPECT_EQ(TextColour(Find<QWidget>(*Form, "SerialPanel")), Colours::WindowText());
}

} // namespace
