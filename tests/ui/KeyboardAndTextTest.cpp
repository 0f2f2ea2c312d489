// Every window of the program with this machine's real fonts: each label's and button's text fits
// the room it has, Tab visits the controls in the order they stand, and the channel rows'
// calculation panels work from the keyboard.
#include "AboutDialog.h"
#include "ChannelConfigFrame.h"
#include "FrequencyChannelWizard.h"
#include "Hints.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "SerialPortDialog.h"
#include "SeriesDialog.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QScrollBar>
#include <QTest>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

namespace {

using KeyboardAndText = WindowTest;

// Every window the program creates, shown as the program shows it.
std::vector<QWidget*> AllWindows(const TApplicationWindows& windows)
{
    return {windows.MainForm.get(),   windows.VoltageWizardForm, windows.FrequencyWizardForm,
            windows.ProgramDlg.get(), windows.ProgramSuccessfulDlg,  windows.SerialPortDlg.get(),
            windows.AboutDlg,         windows.ProgrammingInstructionsDlg, windows.SeriesDlg};
}

// The calculation descriptions the rows can show, one per row: every standard kind and manual fits.
void ShowEveryDescription(TMainForm& form)
{
    const int32_t voltageKinds[] = {ctRaw, ctSensorVoltage, ctStandardTemperature, ctStandardPressure,
                                    ctStandardHumidity};
    for (int n = 1; n <= 5; ++n)
        form.ChannelConfig(n).CalcType = voltageKinds[n - 1];
    TBaseChannelConfig& manual = form.ChannelConfig(6);
    manual.CalcType = ctManual;
    manual.X1 = "0.5";
    manual.X2 = "4.5";
    manual.Y1 = "100";
    manual.Y2 = "0";
    manual.CalculateEquation(".");
    TBaseChannelConfig& frequency = form.ChannelConfig(8);
    frequency.CalcType = ctManual;
    frequency.X1 = "100";
    frequency.X2 = "20000";
    frequency.Y1 = "0";
    frequency.Y2 = "1000";
    frequency.CalculateEquation(".");
    for (int n = 1; n <= 8; ++n) {
        form.ChannelConfig(n).Used = n % 2 == 1; // bold and regular
        form.UpdateChannelDisplay(n);
    }
}

TEST_F(KeyboardAndText, EveryLabelAndButtonTextFitsItsRoom)
{
    ShowEveryDescription(*Form);
    Windows->ProgramSuccessfulDlg->ConfigStringEdit->setText("K5P:TNNNNNNN");
    for (QWidget* window : AllWindows(*Windows)) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->show();
        ExpectTextsFit(window);
    }
    // The progress dialog's two action texts.
    TProgramDlg* progress = Windows->ProgramDlg.get();
    for (const char* action : {"Sending configuration", "Waiting for response"}) {
        Find<QLabel>(*progress, "ActionLabel")->setText(QString::fromLatin1(action));
        ExpectTextsFit(progress);
    }
    for (QWidget* window : AllWindows(*Windows))
        window->hide();
}

TEST_F(KeyboardAndText, InstructionsWrapToTheWindowAndScrollWhenItIsSmall)
{
    TProgrammingInstructionsDlg* dialog = Windows->ProgrammingInstructionsDlg;
    dialog->show();
    QTextEdit* text = dialog->RichEdit1;
    EXPECT_TRUE(text->isEnabled()) << "read-only, not greyed";
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->textInteractionFlags(), Qt::TextSelectableByKeyboard) << "a caret the keys move, no editing";
    EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::Text),
              QApplication::palette().color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "lines wrap instead of running out of sight";

    dialog->resize(160, 90);
    QApplication::processEvents();
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    EXPECT_TRUE(text->verticalScrollBar()->isEnabled());
    dialog->hide();
}

TEST_F(KeyboardAndText, InstructionsFitAtTheDefaultSizeAndWrappedLinesKeepTheirHangingIndent)
{
    TProgrammingInstructionsDlg* dialog = Windows->ProgrammingInstructionsDlg;
    dialog->show();
    QApplication::processEvents();
    QTextEdit* text = dialog->RichEdit1;
    EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << "the whole text shows at the size the window opens with";
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);

    // Narrow: a step's further lines stand under its text, a note's under the note.
    dialog->resize(240, 400);
    QApplication::processEvents();
    const QRegularExpression hanging(QStringLiteral("^ *(\\d+\\. )?"));
    int wrapped = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        SCOPED_TRACE(block.text().toStdString());
        const qreal indent = text->fontMetrics().horizontalAdvance(hanging.match(block.text()).captured(0));
        const QTextLayout* layout = block.layout();
        ASSERT_GT(layout->lineCount(), 0);
        EXPECT_NEAR(layout->lineAt(0).x(), 0, 0.5) << "the first line starts at the edge, blanks and all";
        for (int i = 1; i < layout->lineCount(); ++i, ++wrapped)
            EXPECT_NEAR(layout->lineAt(i).x(), indent, 0.5);
    }
    EXPECT_GT(wrapped, 5);
    dialog->hide();
}

// Whether `a` stands before `b` in reading order: at the first ancestor where they part, the upper
// one first, and of two at the same height the left one.
bool StandsBefore(const QWidget* a, const QWidget* b)
{
    auto path = [](const QWidget* widget) {
        std::vector<const QWidget*> chain;
        for (; !widget->isWindow(); widget = widget->parentWidget())
            chain.insert(chain.begin(), widget);
        return chain;
    };
    const auto pa = path(a), pb = path(b);
    size_t level = 0;
    while (level < pa.size() && level < pb.size() && pa[level] == pb[level])
        ++level;
    if (level == pa.size() || level == pb.size())
        return pa.size() < pb.size();
    const QPoint ta = pa[level]->pos(), tb = pb[level]->pos();
    return ta.y() != tb.y() ? ta.y() < tb.y() : ta.x() < tb.x();
}

// The controls Tab visits in `window`, in the order of its focus chain.
std::vector<QWidget*> TabChain(QWidget* window)
{
    std::vector<QWidget*> chain;
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain())
        if (widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() &&
            widget->isVisibleTo(window))
            chain.push_back(widget);
    return chain;
}

TEST_F(KeyboardAndText, TabVisitsEveryWindowsControlsInTheOrderTheyStand)
{
    for (QWidget* window : AllWindows(*Windows)) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->show();
        const std::vector<QWidget*> chain = TabChain(window);
        for (size_t i = 1; i < chain.size(); ++i)
            EXPECT_TRUE(StandsBefore(chain[i - 1], chain[i]))
                << Describe(chain[i - 1]) << " comes before " << Describe(chain[i]);
        window->hide();
    }
}

// What a screen reader reads of every control the keyboard reaches, in every window and both modes.
TEST_F(KeyboardAndText, EveryFocusableControlHasAnAccessibleNameAndDescription)
{
    for (const char* mode : {"SerialTransmissionRBtn", "RadioTransmissionRBtn"}) {
        Find<QRadioButton>(*Form, mode)->setChecked(true);
        for (QWidget* window : AllWindows(*Windows)) {
            SCOPED_TRACE(window->windowTitle().toStdString());
            window->show();
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (control->window() != window || control->focusPolicy() == Qt::NoFocus || control->focusProxy() ||
                    !control->isVisibleTo(window))
                    continue;
                QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
                ASSERT_NE(reader, nullptr) << Describe(control);
                EXPECT_FALSE(reader->text(QAccessible::Name).trimmed().isEmpty()) << Describe(control);
                EXPECT_FALSE(reader->text(QAccessible::Description).trimmed().isEmpty()) << Describe(control);
            }
            window->hide();
        }
    }
}

// Every control Tab reaches in the main window (serial mode: all of them enabled) looks different
// while it has the focus, the baud list too: each is photographed with the focus, then after the
// next real Tab press. Every choice of serial mode is among them, the delimiter too, whose buttons sit
// inside the mode's box.
TEST_F(KeyboardAndText, EveryControlShowsWhenItHasTheFocus)
{
    Find<QRadioButton>(*Form, "SerialTransmissionRBtn")->setChecked(true);
    Form->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == Form; }));
    auto* first = Find<QWidget>(*Form, "TxDelayEdit");
    first->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return first->hasFocus(); }));
    std::vector<QWidget*> visited;
    do {
        QWidget* control = QApplication::focusWidget();
        ASSERT_NE(control, nullptr);
        visited.push_back(control);
        SCOPED_TRACE(Describe(control));
        const QImage focused = control->grab().toImage();
        QTest::keyClick(control, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_NE(control->grab().toImage(), focused);
    } while (QApplication::focusWidget() != first && visited.size() < 40);
    std::vector<std::string> names;
    for (const QWidget* w : visited)
        names.push_back(w->objectName().toStdString());
    for (const char* name : {"SerialTransmissionRBtn", "CommaRBtn", "BaudList", "IdentifierEdit"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is a Tab stop";
}

TEST_F(KeyboardAndText, CalculationPanelsFollowTheirCheckBoxAndActOnSpaceAndEnter)
{
    const std::vector<QWidget*> chain = TabChain(Form);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        TChannelConfigDisplay* row = ChannelRow(*Form, n);
        const auto box = std::find(chain.begin(), chain.end(), row->ChannelUsedCheckbox);
        ASSERT_NE(box, chain.end());
        ASSERT_NE(box + 1, chain.end());
        EXPECT_EQ(*(box + 1), row->CalculationPanel);
        EXPECT_EQ(Hint(row->CalculationPanel).section(u'|', 0, 0),
                  QStringLiteral("Click to change the calculation of channel %1").arg(n));
        EXPECT_FALSE(LongHint(Hint(row->CalculationPanel)).isEmpty());
    }

    // Rows 2, 8 and 3 start unused; a calculation click switches the channel on and opens its dialog.
    const std::pair<int, Qt::Key> presses[] = {{2, Qt::Key_Space}, {8, Qt::Key_Return}, {3, Qt::Key_Enter}};
    for (const auto& [n, key] : presses) {
        SCOPED_TRACE(n);
        Form->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == Form; }));
        TChannelConfigDisplay* row = ChannelRow(*Form, n);
        row->ChannelUsedCheckbox->setFocus();
        QTest::keyClick(row->ChannelUsedCheckbox, Qt::Key_Tab);
        ASSERT_TRUE(row->CalculationPanel->hasFocus());
        const QImage focused = row->CalculationPanel->grab().toImage();
        QDialog* opened = nullptr;
        QTimer::singleShot(0, [&] {
            opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (opened)
                opened->reject();
        });
        QTest::keyClick(row->CalculationPanel, key);
        EXPECT_EQ(opened, n == 8 ? static_cast<QDialog*>(Windows->FrequencyWizardForm)
                                 : static_cast<QDialog*>(Windows->VoltageWizardForm));
        EXPECT_TRUE(row->ChannelUsedCheckbox->isChecked());

        row->ChannelUsedCheckbox->setFocus();
        EXPECT_NE(row->CalculationPanel->grab().toImage(), focused) << "the focus shows on the panel";
    }
}

} // namespace
