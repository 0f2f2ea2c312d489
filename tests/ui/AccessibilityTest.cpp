// What a screen reader is told, read through Qt's accessibility interfaces as the bus reads them:
// the calculations are buttons that open their dialog, every control that takes the focus has a name
// without trailing blanks, layout frames carry none, a refused field has a sign besides its colour,
// and the program is known by its name.
#include "AboutDialog.h"
#include "Colours.h"
#include "FieldState.h"
#include "FrequencyChannelWizard.h"
#include "HistoryWindow.h"
#include "SeriesDialog.h"
#include "MessageBoxes.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "Product.h"
#include "SerialPortDialog.h"
#include "TransmissionSettings.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <tuple>

namespace {

using Accessibility = WindowTest;

QAccessibleInterface* Face(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr);
    return face;
}

QString NameOf(QObject* object) { return Face(object)->text(QAccessible::Name); }

// Every interface below `face`, depth first, with the path of names that leads to it.
void Walk(QAccessibleInterface* face, const QString& path, std::vector<std::pair<QAccessibleInterface*, QString>>& all)
{
    all.emplace_back(face, path);
    for (int i = 0; i < face->childCount(); ++i)
        if (QAccessibleInterface* child = face->child(i))
            Walk(child, path + " / " + child->text(QAccessible::Name), all);
}

TEST_F(Accessibility, TheProgramIsKnownByItsName)
{
    EXPECT_EQ(NameOf(qApp), "Nimbrel-K5 Programmer");
}

TEST_F(Accessibility, CalculationsAreButtonsNamedByChannelThatOpenTheirDialog)
{
    for (int n : {3, 8}) {
        SCOPED_TRACE(n);
        TClickPanel* panel = ChannelRow(*Form, n)->CalculationPanel;
        QAccessibleInterface* face = Face(panel);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Channel %1 calculation").arg(n));
        EXPECT_EQ(face->text(QAccessible::Description), panel->text()) << "the calculation it shows";
        QAccessibleActionInterface* actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        QDialog* dialog = n == 8 ? static_cast<QDialog*>(Windows->FrequencyWizardForm)
                                 : static_cast<QDialog*>(Windows->VoltageWizardForm);
        QString shownAs;
        WhenShown(dialog, [&] {
            shownAs = NameOf(dialog);
            dialog->reject();
        });
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(WaitUntil([&] { return !shownAs.isEmpty(); }, 5000)) << "Press opens the channel's dialog";
        EXPECT_EQ(shownAs, dialog->windowTitle() + QStringLiteral(", channel %1").arg(n));
        EXPECT_TRUE(Form->ChannelConfig(n).Used) << "Press switches the channel on, as a click does";
    }
}

// Every control of every window that takes the focus is named (labels by their text), no name has
// blanks around it, and the frames that only place controls are fillers without a name.
TEST_F(Accessibility, EveryFocusableControlOfEveryWindowIsNamed)
{
    const std::vector<QWidget*> windows{Form, Windows->VoltageWizardForm, Windows->FrequencyWizardForm,
                                        Windows->ProgramDlg.get(), Windows->ProgramSuccessfulDlg,
                                        Windows->SerialPortDlg.get(), Windows->AboutDlg,
                                        Windows->ProgrammingInstructionsDlg, Windows->HistoryWindow,
                                        Windows->SeriesDlg};
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        std::vector<std::pair<QAccessibleInterface*, QString>> all;
        Walk(Face(window), window->windowTitle(), all);
        for (const auto& [face, path] : all) {
            SCOPED_TRACE(path.toStdString());
            const QString name = face->text(QAccessible::Name);
            EXPECT_EQ(name, name.trimmed()) << "no blanks around a name";
            // A label is read by its text; an empty one (a status line with nothing to say) is no control.
            if (face->state().focusable && face->role() != QAccessible::StaticText) {
                EXPECT_FALSE(name.isEmpty()) << "role " << face->role();
            }
            if (face->role() == QAccessible::Border)
                ADD_FAILURE() << "a bare frame: mark it as layout or as a named group";
        }
    }
    QAccessibleInterface* row = Face(ChannelRow(*Form, 2));
    EXPECT_EQ(row->role(), QAccessible::Client);
    EXPECT_EQ(row->text(QAccessible::Name), "");
    EXPECT_EQ(NameOf(ChannelRow(*Form, 2)->CheckBoxPanel), "");
    auto* port = Find<QComboBox>(*Form, "ProgramPortName");
    EXPECT_EQ(NameOf(port), "Com Port");
    EXPECT_EQ(NameOf(port->lineEdit()), "Com Port") << "the text field that takes the focus";
    EXPECT_EQ(NameOf(Find<QWidget>(*Form, "RadioPanel")), "Radio settings");
    EXPECT_EQ(Face(Find<QWidget>(*Form, "RadioPanel"))->role(), QAccessible::Grouping);
    EXPECT_EQ(NameOf(Find<QProgressBar>(*Windows->ProgramDlg, "ProgressBar")), "Programming progress");
    EXPECT_EQ(NameOf(Find<QProgressBar>(*Windows->SerialPortDlg, "ProgressBar")), "Search progress");
    EXPECT_EQ(NameOf(Find<QWidget>(*Windows->HistoryWindow, "HistoryList")), "Programming History");
}

// A refused field is red and shows an error icon that a screen reader reads; both go when it is
// judged again and accepted.
TEST_F(Accessibility, RefusedFieldHasASignBesidesItsColour)
{
    auto* delay = Find<QLineEdit>(*Form, "TxDelayEdit");
    auto* port = Find<QComboBox>(*Form, "ProgramPortName");
    EXPECT_EQ(RefusedSign(delay), nullptr);
    delay->setText("x");
    {
        TMessageBoxRecorder boxes;
        Find<QPushButton>(*Form, "ProgramButton")->click();
        EXPECT_EQ(boxes.Shown.size(), 1u);
    }
    EXPECT_EQ(Background(delay), Colours::Red());
    QAction* sign = RefusedSign(delay);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text(), "Invalid entry");
    EXPECT_FALSE(sign->icon().isNull());

    ShowFieldState(port, {.Refused = true}, ShownHint(port));
    EXPECT_NE(RefusedSign(port), nullptr) << "the port field's text field";
    ShowFieldState(port, {}, ShownHint(port));
    EXPECT_EQ(RefusedSign(port), nullptr);

    delay->setText("15000");
    Form->ShowSetup(StartSetup());
    EXPECT_EQ(RefusedSign(delay), nullptr);
}

// The status bar keeps its name; its message is its description.
TEST_F(Accessibility, StatusBarIsNamedAndReadsItsMessageAsDescription)
{
    auto* bar = Find<QStatusBar>(*Form, "StatusBar1");
    bar->showMessage("Channel data will be sent by the Nimbrel");
    EXPECT_EQ(NameOf(bar), "Status");
    EXPECT_EQ(Face(bar)->text(QAccessible::Description), "Channel data will be sent by the Nimbrel");
    bar->clearMessage();
    EXPECT_EQ(Face(bar)->text(QAccessible::Description), "");
}

// The baud list's chosen entry stays selected, as the settings read it, in either mode; only while
// the list can be used (serial mode) is it read as focused, never in radio mode, where the list is
// disabled.
TEST_F(Accessibility, BaudEntryIsFocusedOnlyWhileTheListCanBeUsed)
{
    auto* baud = Find<QListWidget>(*Form, "BaudList");
    const auto stateOf = [&](const QString& entry) {
        QAccessibleInterface* list = Face(baud);
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* item = list->child(i); item && item->text(QAccessible::Name) == entry)
                return item->state();
        ADD_FAILURE() << "no entry " << entry.toStdString();
        return QAccessible::State();
    };
    const auto expect = [&](const QString& entry, bool focused, int baudIndex) {
        EXPECT_TRUE(stateOf(entry).selected);
        EXPECT_EQ(stateOf(entry).focused, focused);
        EXPECT_EQ(Form->GatherSettings().BaudIndex, baudIndex);
    };
    {
        SCOPED_TRACE("the start, in radio mode");
        expect("9600", false, 1);
    }
    Find<QRadioButton>(*Form, "SerialTransmissionRBtn")->click();
    {
        SCOPED_TRACE("serial mode");
        expect("9600", true, 1);
        QTest::keyClick(baud, Qt::Key_Down);
        expect("300", true, 2);
    }
    Find<QRadioButton>(*Form, "RadioTransmissionRBtn")->click();
    {
        SCOPED_TRACE("back in radio mode");
        expect("300", false, 2);
    }
    TProfile setup = StartSetup();
    setup.Transmission.BaudIndex = 4;
    Form->ShowSetup(std::move(setup));
    {
        SCOPED_TRACE("a radio mode setup shown");
        expect("9600 Inverted", false, 4);
    }
    Find<QRadioButton>(*Form, "SerialTransmissionRBtn")->click();
    {
        SCOPED_TRACE("serial mode again");
        expect("9600 Inverted", true, 4);
    }
}

// A screen reader builds what it speaks of a text field from its runs of text attributes: each field's
// text is one run from its first character to its last, whatever character it is asked about.
TEST_F(Accessibility, LineEditsReadTheirTextAsOneRun)
{
    QLineEdit* configuration = Windows->ProgramSuccessfulDlg->ConfigStringEdit;
    configuration->setText("K5P:TCNNNNNN");
    const std::pair<QLineEdit*, QString> fields[] = {
        {Find<QLineEdit>(*Form, "TxDelayEdit"), "15000"},
        {Find<QLineEdit>(*Form, "CallSignEdit"), "N0CALL"},
        {Find<QLineEdit>(*Form, "TxDelayEdit"), "x"},
        {Find<QComboBox>(*Form, "ProgramPortName")->lineEdit(), "COM3"},
        {configuration, "K5P:TCNNNNNN"},
    };
    for (const auto& [field, value] : fields) {
        SCOPED_TRACE(value.toStdString());
        if (!field->isReadOnly())
            field->setText(value);
        QAccessibleTextInterface* text = Face(field)->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->characterCount(), value.size());
        EXPECT_EQ(text->text(0, text->characterCount()), value);
        for (int offset = 0; offset < value.size(); ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << "at " << offset;
            EXPECT_EQ(end, value.size()) << "at " << offset;
        }
        EXPECT_EQ(Face(field)->role(), QAccessible::EditableText);
        EXPECT_EQ(Face(field)->state().readOnly, field->isReadOnly());
    }
}

// After the error box the operator meets the first refused field, its refusal as its description.
TEST_F(Accessibility, TheFocusGoesToTheFirstRefusedFieldAfterTheErrorBox)
{
    struct TCase {
        QString Delay, Callsign, Focused;
    };
    const TCase cases[] = {
        {"x", "", "TxDelayEdit"},
        {"15000", "", "CallSignEdit"},
        {"x", "N0CALL", "TxDelayEdit"},
    };
    auto* program = Find<QPushButton>(*Form, "ProgramButton");
    for (const TCase& refused : cases) {
        SCOPED_TRACE(refused.Focused.toStdString());
        Find<QLineEdit>(*Form, "TxDelayEdit")->setText(refused.Delay);
        Find<QLineEdit>(*Form, "CallSignEdit")->setText(refused.Callsign);
        program->setFocus();
        TMessageBoxRecorder boxes;
        program->click();
        ASSERT_EQ(boxes.Shown.size(), 1u);
        ASSERT_NE(Form->focusWidget(), nullptr);
        EXPECT_EQ(Form->focusWidget()->objectName(), refused.Focused);
        EXPECT_FALSE(Face(Form->focusWidget())->text(QAccessible::Description).isEmpty());
    }
}

// The instructions open with the focus on their text and its caret at the start, the first line.
TEST_F(Accessibility, InstructionsOpenAtTheirStart)
{
    TProgrammingInstructionsDlg* dialog = Windows->ProgrammingInstructionsDlg;
    for (int opening = 0; opening < 2; ++opening) {
        dialog->show();
        QApplication::processEvents();
        QTextEdit* text = dialog->RichEdit1;
        EXPECT_EQ(dialog->focusWidget(), text);
        QAccessibleTextInterface* reading = Face(text)->textInterface();
        ASSERT_NE(reading, nullptr);
        EXPECT_EQ(reading->cursorPosition(), 0);
        int start = -1;
        int end = -1;
        EXPECT_EQ(reading->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
                  "How to program the Nimbrel-K5");
        text->moveCursor(QTextCursor::End);
        dialog->hide();
    }
}

// Short lines a screen reader passes over are read as part of a longer one: the success dialog's
// heading with its sentence, the whole instruction with "Skyledger"; About's name with its version and
// the web address with what it is. Copy says that it copied, as a notification.
TEST_F(Accessibility, DialogsReadWholeSentencesAndCopyIsConfirmed)
{
    TProgramSuccessfulDlg* success = Windows->ProgramSuccessfulDlg;
    EXPECT_EQ(NameOf(success->ProgrammedLabel), "Congratulations! The Nimbrel has been successfully programmed.");
    EXPECT_EQ(NameOf(success->ConfigLabel1), "You can copy this configuration string directly into Skyledger:");
    EXPECT_EQ(NameOf(success->ConfigLabel2), NameOf(success->ConfigLabel1));
    EXPECT_EQ(success->ConfigLabel1->text(), "You can copy this configuration string directly into") << "shown as before";

    success->ConfigStringEdit->setText("K5P:TCNNNNNN");
    success->show();
    EXPECT_FALSE(success->CopiedLabel->isVisible());
    success->CopyButton->click();
    EXPECT_TRUE(success->CopiedLabel->isVisible());
    EXPECT_EQ(Face(success->CopiedLabel)->role(), QAccessible::Notification);
    EXPECT_EQ(NameOf(success->CopiedLabel), "The configuration string is copied.");
    success->hide();
    success->show();
    EXPECT_FALSE(success->CopiedLabel->isVisible()) << "each showing starts without it";
    success->hide();

    TAboutDlg* about = Windows->AboutDlg;
    EXPECT_EQ(NameOf(about->TitleLabel), "Nimbrel-K5 Programmer Version: " + Product::Version);
    EXPECT_EQ(NameOf(about->WebsiteLabel), "Web address: " + Product::MakerWebAddress);
}

// Each field of the main form shows one state whatever the operator did before: red exactly while
// it is enabled and its error is listed, the error icon exactly with the red, and its tool tip, status
// tip and description the two parts of one hint, the error's while the error is listed.
TEST_F(Accessibility, EveryFieldsColourIconTipsAndDescriptionTellOneState)
{
    auto* serial = Find<QRadioButton>(*Form, "SerialTransmissionRBtn");
    auto* radio = Find<QRadioButton>(*Form, "RadioTransmissionRBtn");
    const auto program = [this] {
        TMessageBoxRecorder boxes;
        Find<QPushButton>(*Form, "ProgramButton")->click();
    };
    struct TStep {
        const char* Name;
        std::function<void()> Act;
        int Refused; // fields and channel rows shown refused afterwards
    };
    const TStep steps[] = {
        {"delay and dot time refused, callsign empty",
         [&] {
             Find<QLineEdit>(*Form, "TxDelayEdit")->setText("x");
             Find<QLineEdit>(*Form, "MorseTimeEdit")->setText("0");
             program();
         },
         3},
        {"serial mode greys the dot time and callsign", [&] { serial->click(); }, 1},
        {"radio mode shows their errors again", [&] { radio->click(); }, 3},
        {"no channel used",
         [&] {
             ChannelRow(*Form, 1)->ChannelUsedCheckbox->click();
             program();
         },
         3 + 8},
        {"a setup loaded", [&] { Form->ShowSetup(StartSetup()); }, 0},
    };
    const QString noChannels = QString::fromUtf8(SettingsErrorTexts[seNoChannels].Message);
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Act();
        const QStringList errors = Form->ErrorList();
        // The face that shows the colour, the control that carries the hint, whether its error is listed.
        std::vector<std::tuple<QWidget*, QWidget*, bool>> fields;
        for (const char* name : {"TxDelayEdit", "MorseTimeEdit", "CallSignEdit", "IdentifierEdit"}) {
            auto* edit = Find<QLineEdit>(*Form, name);
            fields.emplace_back(edit, edit, errors.contains(ShownHint(edit).Long));
        }
        for (int n = 1; n <= 8; ++n)
            fields.emplace_back(ChannelRow(*Form, n)->CheckBoxPanel, ChannelRow(*Form, n)->ChannelUsedCheckbox,
                                errors.contains(noChannels));
        int refused = 0;
        for (const auto& [face, hinted, listed] : fields) {
            SCOPED_TRACE(hinted->objectName().toStdString());
            const bool red = Background(face) == Colours::Red();
            refused += red;
            EXPECT_EQ(red, listed && face->isEnabled());
            if (qobject_cast<QLineEdit*>(face)) {
                EXPECT_EQ(RefusedSign(face) != nullptr, red);
            }
            const TShownHint hint = ShownHint(hinted);
            EXPECT_FALSE(hint.Short.isEmpty());
            EXPECT_EQ(hinted->toolTip(), hint.Short);
            EXPECT_EQ(hinted->statusTip(), hint.Long);
            EXPECT_EQ(hinted->accessibleDescription(), hint.Long);
        }
        EXPECT_EQ(refused, step.Refused);
    }
}

} // namespace
