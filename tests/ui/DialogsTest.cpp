// The about box, the programming instructions, and the top-level error report.
#include "AboutDialog.h"
#include "MessageBoxes.h"
#include "ProgrammingInstructionsDialog.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTextEdit>

namespace {

using Dialogs = WindowTest;

// The checks are handed over before the menu action is triggered, because the dialog is modal:
// they run while it is open, OK is pressed, and only then does trigger() give control back.
TEST_F(Dialogs, AboutBoxOpensModallyFromTheMenuWithTheMakersWords)
{
    TAboutDlg* about = Windows->AboutDlg;
    WhenShownPressOk(about, [&] {
        EXPECT_TRUE(about->isModal());
        EXPECT_EQ(about->windowTitle(), "About this program");
        EXPECT_EQ(Find<QLabel>(*about, "TitleLabel")->text(), "Nimbrel-K5 Programmer");
        EXPECT_EQ(Find<QLabel>(*about, "VersionLabel")->text(), "Version: 1.1");
        EXPECT_EQ(Find<QLabel>(*about, "CopywriteLabel")->text(), "Copyright (c) Veltrona");
        EXPECT_EQ(Find<QLabel>(*about, "WebsiteLabel")->text(), "www.veltrona.example");
    });
    Find<QAction>(*Form, "About1")->trigger();
    // No wait is needed here: the dialog has closed by the time trigger() returns. Accepted shows
    // that OK closed it, since a dialog closed by Escape or its frame would be Rejected.
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(about->result(), QDialog::Accepted);
}

// The icon the desktop's menu shows, drawn for every window: a light balloon on a transparent corner.
TEST_F(Dialogs, EveryWindowShowsTheProgramsIcon)
{
    const QIcon icon = Form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Equal cache keys mean both windows share one icon, not merely two that look alike.
    EXPECT_EQ(Windows->AboutDlg->windowIcon().cacheKey(), icon.cacheKey());
    for (const int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage picture = icon.pixmap(size).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        // Integer division picks the sample: (8, 5) at 16 pixels, (24, 16) at 48 and (128, 85) at
        // 256. The point is centred and above the middle, where the balloon must be opaque.
        const QRgb balloon = picture.pixel(size / 2, size / 3);
        EXPECT_EQ(qAlpha(balloon), 255);
        EXPECT_GT(qGray(balloon), 200);
    }
}

TEST_F(Dialogs, InstructionsOpenOnceBesideTheMainWindowAndCannotBeEdited)
{
    Form->show();
    QAction* menu = Find<QAction>(*Form, "ProgrammingInstructions1");
    menu->trigger();
    // The second trigger must find the window already open. The count below would be 2 if each
    // trigger made another.
    menu->trigger();
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += window->isVisible() && qobject_cast<TProgrammingInstructionsDlg*>(window) != nullptr;
    EXPECT_EQ(shown, 1);
    TProgrammingInstructionsDlg* dialog = Windows->ProgrammingInstructionsDlg;
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(Form->isEnabled());

    auto* text = Find<QTextEdit>(*dialog, "RichEdit1");
    EXPECT_TRUE(text->isReadOnly());
    // split() keeps empty parts, so blank lines count towards the 15 and the fixed indexes below
    // stay in step with the text.
    const QStringList lines = text->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], "How to program the Nimbrel-K5");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[4], "  3. Select the same serial port under \"Com Port\".");
    EXPECT_EQ(lines[9], "  6. Within the next 10 seconds, press the \"Program Sonde\" button.");
    EXPECT_EQ(lines[11], "        with the Skyledger program, available at www.veltrona.example.");
    EXPECT_EQ(lines[12], "        ");
    EXPECT_EQ(lines[14], "        address the errors presented, and start again at step 4.");

    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    // The same dialog object is shown again, so `text` still points at its editor.
    menu->trigger();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(text->toPlainText().split(u'\n'), lines);
}

// An object whose event handler fails the way an unforeseen fault would.
class TFaultyObject : public QObject {
protected:
    bool event(QEvent* event) override
    {
        // Other event types go on to QObject, so only the posted User events fail.
        if (event->type() == QEvent::User)
            throw std::runtime_error("Cannot switch COM ports: Port is already open");
        return QObject::event(event);
    }
};

TEST(TopLevelErrorReport, ShowsWhatNoHandlerCaughtAndCarriesOn)
{
    TMessageBoxRecorder boxes;
    TFaultyObject faulty;
    // postEvent() takes ownership of the heap event, so nothing here deletes it. Both are queued
    // before processEvents() delivers them in one call, which puts the second behind the first
    // one's exception.
    QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    ASSERT_EQ(boxes.Shown.size(), 2u) << "the second event is still delivered after the first failed";
    EXPECT_EQ(boxes.Shown[0], (TMessage{TMessageKind::Error, "Error", "Cannot switch COM ports: Port is already open"}));
}

} // namespace
