// The pieces every window shares: hint splitting, the status-bar route, the message-box seam and
// the field colours.
#include "Colours.h"
#include "Hints.h"
#include "MessageBoxes.h"
#include "OpenFailureGuidance.h"
#include "Product.h"

#include <QApplication>
#include <algorithm>
#include <cerrno>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// One text for SetHint with the tool tip and status tip it must yield, all as UTF-8 literals.
struct THintCase {
    const char* Hint;
    const char* Short;
    const char* Long;
};

class HintSplit : public ::testing::TestWithParam<THintCase> {};

TEST_P(HintSplit, ShortPartIsToolTipLongPartIsStatusTip)
{
    const THintCase& c = GetParam();
    QLineEdit edit;
    SetHint(&edit, QString::fromUtf8(c.Hint));
    EXPECT_EQ(edit.toolTip(), QString::fromUtf8(c.Short));
    EXPECT_EQ(edit.statusTip(), QString::fromUtf8(c.Long));
    // Hint must give back the whole text, bar included. Joining the two tips would not do: "no bar
    // here" would come back as "no bar here|no bar here".
    EXPECT_EQ(Hint(&edit), QString::fromUtf8(c.Hint));
}

// Without a bar the whole text serves as both tips; a leading bar leaves the tool tip empty.
INSTANTIATE_TEST_SUITE_P(
    Hints, HintSplit,
    ::testing::Values(THintCase{"Amateur radio callsign|FCC regulations require", "Amateur radio callsign",
                                "FCC regulations require"},
                      THintCase{"no bar here", "no bar here", "no bar here"},
                      THintCase{"a|b|c", "a", "b|c"},      // split at the first bar only
                      THintCase{"|long only", "", "long only"},
                      THintCase{"", "", ""}));

// Makes the window active within Qt itself, so a tip sent next finds its target without waiting
// for a window manager.
void Activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
}

TEST(ApplicationHint, RoutesTipsToStatusBarOfActiveMainWindowAndDialog)
{
    InstallApplicationHint();
    InstallApplicationHint(); // a second call must not show tips twice or break anything

    QMainWindow main;
    main.statusBar()->setObjectName("StatusBar1");
    auto* edit = new QLineEdit(&main);
    main.setCentralWidget(edit);
    Activate(main);

    // sendEvent delivers before it returns and leaves the event with its caller, so a local event
    // will do and the bar can be read on the next line.
    QStatusTipEvent tip(QStringLiteral("long text"));
    QApplication::sendEvent(edit, &tip);
    EXPECT_EQ(main.statusBar()->currentMessage(), "long text");
    // Qt sends an empty tip when the pointer leaves a widget; it has to clear the bar, not be
    // ignored.
    QStatusTipEvent empty{QString()};
    QApplication::sendEvent(edit, &empty);
    EXPECT_EQ(main.statusBar()->currentMessage(), "");

    // A dialog shows nothing by itself; its own status bar (name in another letter case) gets it.
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new QLineEdit(&dialog);
    auto* bar = new QStatusBar(&dialog);
    bar->setObjectName("Statusbar1");
    layout->addWidget(field);
    layout->addWidget(bar);
    // The main window stays visible with its bar already cleared, so text found there afterwards
    // could only come from this tip.
    Activate(dialog);
    QStatusTipEvent dialogTip(QStringLiteral("dialog tip"));
    QApplication::sendEvent(field, &dialogTip);
    EXPECT_EQ(bar->currentMessage(), "dialog tip");
    EXPECT_EQ(main.statusBar()->currentMessage(), "") << "only the active window's status bar shows it";
}

TEST(ApplicationHint, ActiveWindowWithoutStatusBarShowsNothing)
{
    InstallApplicationHint();
    QDialog dialog;
    auto* label = new QLabel(&dialog);
    label->setObjectName("Label1");
    Activate(dialog);
    QStatusTipEvent tip(QStringLiteral("nowhere"));
    QApplication::sendEvent(label, &tip);
    EXPECT_EQ(label->text(), "");
    // The return value tells whether a bar took the text. A null window, which is what
    // QApplication::activeWindow() gives when none is active, counts as no bar.
    EXPECT_FALSE(ShowInStatusBar(&dialog, "x"));
    EXPECT_FALSE(ShowInStatusBar(nullptr, "x"));
}

TEST(MessageBoxes, ErrorAndPlainBoxesCarryTheirCaptions)
{
    TMessageBoxRecorder boxes;
    ShowErrorBox("bad delay");
    ShowPlainBox("Internal error: wrong # channels");
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0], (TMessage{TMessageKind::Error, "Error", "bad delay"}));
    EXPECT_EQ(boxes.Shown[1],
              (TMessage{TMessageKind::Plain, "Nimbrel-K5 Programmer", "Internal error: wrong # channels"}));
}

TEST(MessageBoxes, RecorderPutsBackTheSeamItFound)
{
    TMessageBoxRecorder outer;
    {
        // The inner recorder takes over from the outer one and hands back at the end of the block.
        // The outer count of 1 shows both that it records again and that "inner" never reached it.
        TMessageBoxRecorder inner;
        ShowErrorBox("inner");
        EXPECT_EQ(inner.Shown.size(), 1u);
    }
    ShowErrorBox("outer");
    ASSERT_EQ(outer.Shown.size(), 1u);
    EXPECT_EQ(outer.Shown[0].Text, "outer");
}

TEST(Colours, BackgroundHoldsWhetherEnabledOrNot)
{
    QLineEdit edit;
    SetBackground(&edit, Colours::Red());
    EXPECT_EQ(Background(&edit), QColor(255, 0, 0));
    // Qt palettes hold separate colours for disabled widgets, so that group is checked directly.
    edit.setEnabled(false);
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 0, 0));

    QWidget panel;
    // Made before the panel is coloured, because Qt passes a parent's palette changes on to its
    // existing children.
    auto* box = new QLineEdit(&panel);
    SetBackground(&panel, Colours::ButtonFace());
    EXPECT_EQ(Background(&panel), Colours::ButtonFace());
    // A plain QWidget paints its palette background only with this set.
    EXPECT_TRUE(panel.autoFillBackground());
    EXPECT_EQ(Background(box), Colours::Window()) << "a panel's colour must not spill into its fields";
}

// A port error box as the operator sees it, laid out at this machine's font: every path and command
// stands whole on one line, each command alone on its own, and the text can be selected.
TEST(MessageBox, PathsAndCommandsStandWholeAndCanBeSelected)
{
    const QString byId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    const QString text = "Error programming sonde:\n\n   There was an error opening the COM port named \"" + byId +
                         "\"\n\n" +
                         OpenFailureGuidance(ESerialPortException("Cannot open port", EBUSY), "/dev/ttyUSB0", {}).join('\n') +
                         "\nThe group \"dialout\" may read and write /dev/ttyUSB0; add your user to it:\n"
                         "   sudo usermod -aG dialout $USER\nthen log out and in again.";
    // EBUSY is what brings this command into the guidance; without it the check for the command's
    // own line below would fail for the wrong reason.
    ASSERT_TRUE(text.contains("sudo apt remove brltty")) << text.toStdString();
    const auto box = MakeMessageBox({TMessageKind::Error, "Error", text}, nullptr);
    // The label gets its final font and width only once the box is shown and its events handled;
    // both are read below.
    box->show();
    QApplication::processEvents();
    // The object name Qt itself gives the text label of a QMessageBox.
    const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));

    // QLabel does not tell where it wraps, so the same text is laid out again with the label's
    // font and width.
    QTextDocument shown;
    shown.setDefaultFont(label->font());
    shown.setHtml(label->text());
    shown.setTextWidth(label->contentsRect().width());
    QStringList lines;
    (void)shown.size(); // lays the text out
    // A block is a paragraph and may wrap into several lines; textStart counts from the start of
    // its block. Trimming drops the indent, so "   sudo usermod" and the rest compares equal to
    // the bare command.
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines.append(block.text().mid(line.textStart(), line.textLength()).trimmed());
        }
    const auto lineHolding = [&lines](const QString& part) {
        return std::count_if(lines.begin(), lines.end(), [&part](const QString& line) { return line.contains(part); });
    };
    for (const QString& path : {byId, QStringLiteral("/dev/ttyUSB0")})
        EXPECT_GT(lineHolding(path), 0) << path.toStdString() << " broken apart in:\n" << lines.join('\n').toStdString();
    // Whole-line equality, stricter than the search for paths, which may stand inside a sentence.
    for (const QString& command : {QStringLiteral("sudo apt remove brltty"), QStringLiteral("sudo usermod -aG dialout $USER")})
        EXPECT_TRUE(lines.contains(command)) << command.toStdString() << " not alone on a line:\n"
                                             << lines.join('\n').toStdString();
    // One from the guidance and one from the text added after it.
    EXPECT_EQ(shown.toPlainText().count("sudo"), 2) << "nothing of the text is lost";
}

} // namespace
