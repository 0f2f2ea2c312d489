// Every text a window shows goes through the translation: under a catalogue that marks each text it
// translates, a text without the mark is one a translator could never reach.
#include "AboutDialog.h"
#include "FrequencyChannelWizard.h"
#include "HistoryWindow.h"
#include "MessageBoxes.h"
#include "PortCheckDialog.h"
#include "Product.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "SerialPortDialog.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// A catalogue of every language at once: each text, whatever its context, comes back in brackets.
class TMarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return u'[' + QString::fromUtf8(source) + u']';
    }
    bool isEmpty() const override { return false; }
};

bool Marked(const QString& text)
{
    return text.startsWith(u'[') && text.endsWith(u']');
}

// Texts that are data, the same in every language: the program's and the maker's names, the web
// address, numbers and the recent profiles' entries (a number and a path).
bool Data(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression recentProfile(QStringLiteral("^&[0-9]+ "));
    return text == Product::ProgramName || text == Product::MakerNotice || text == Product::MakerWebAddress ||
           number.match(text).hasMatch() || recentProfile.match(text).hasMatch();
}

// Every text of `window` a person reads or hears: its title, labels, captions, group titles, menus, tool
// tips, status tips, accessible names and descriptions, each with where it stands.
std::vector<std::pair<std::string, QString>> ReadTexts(QWidget* window)
{
    std::vector<std::pair<std::string, QString>> texts;
    const auto add = [&texts](const QObject* where, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts.emplace_back(std::string(where->metaObject()->className()) + " " +
                                   where->objectName().toStdString() + " " + what,
                               text);
    };
    add(window, "title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button, "text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group, "title", group->title());
        add(widget, "tool tip", widget->toolTip());
        add(widget, "status tip", widget->statusTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        add(menu, "title", menu->title());
        for (const QAction* action : menu->actions())
            add(action, "text", action->text());
    }
    return texts;
}

void ExpectAllMarked(QWidget* window)
{
    for (const auto& [where, text] : ReadTexts(window)) {
        if (!Data(text))
            EXPECT_TRUE(Marked(text)) << where << ": \"" << text.toStdString() << "\"";
    }
}

class TranslatedTexts : public WindowTest {
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&Marking);
        MakeWindows();
    }
    void TearDown() override { QCoreApplication::removeTranslator(&Marking); }

    TMarkingTranslator Marking;
};

TEST_F(TranslatedTexts, EveryWindowShowsOnlyTranslatedTexts)
{
    QWidget* const windows[] = {Form,
                                Windows->ProgramDlg.get(),
                                Windows->ProgramSuccessfulDlg,
                                Windows->SerialPortDlg.get(),
                                Windows->AboutDlg,
                                Windows->ProgrammingInstructionsDlg,
                                Windows->HistoryWindow,
                                Windows->PortCheckDlg};
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        ExpectAllMarked(window);
        window->hide();
    }
}

TEST_F(TranslatedTexts, ChannelDialogsShowOnlyTranslatedTextsForTheChannelTheyEdit)
{
    const std::pair<TChannelWizardForm*, int> dialogs[] = {{Windows->VoltageWizardForm, 3},
                                                           {Windows->FrequencyWizardForm, 8}};
    for (const auto& [dialog, channel] : dialogs) {
        SCOPED_TRACE(channel);
        WhenShown(dialog, [dialog = dialog] {
            ExpectAllMarked(dialog);
            dialog->reject();
        });
        dialog->EditConfig(Form->ChannelConfig(channel));
        EXPECT_TRUE(Marked(dialog->accessibleName())) << dialog->accessibleName().toStdString();
    }
}

TEST_F(TranslatedTexts, TheMainWindowsHintsFromTheSettingsRulesAreTranslatedPartByPart)
{
    // A refused delay puts the settings rules' error hint on the field, and lists the error.
    TMessageBoxRecorder boxes;
    Find<QLineEdit>(*Form, "TxDelayEdit")->setText(QStringLiteral("x"));
    Find<QAbstractButton>(*Form, "ProgramButton")->click();
    QWidget* delay = Find<QWidget>(*Form, "TxDelayEdit");
    EXPECT_TRUE(Marked(delay->toolTip())) << delay->toolTip().toStdString();
    EXPECT_TRUE(Marked(delay->statusTip())) << delay->statusTip().toStdString();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Caption, QStringLiteral("[Error]"));
    for (const QString& message : Form->ErrorList())
        EXPECT_TRUE(Marked(message)) << message.toStdString();
}

TEST_F(TranslatedTexts, ProfileBoxesAreTranslatedWithTheNameOrReasonInside)
{
    TMessageBoxRecorder boxes;
    const QString missing = QString::fromStdString((Ports.Path() / "no-such-profile.k5p").string());
    EXPECT_FALSE(Form->OpenProfile(missing));
    AskSaveChanges(QStringLiteral("site.k5p"));
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Caption, QStringLiteral("[Error]"));
    EXPECT_TRUE(boxes.Shown[0].Text.startsWith(QStringLiteral("[Cannot open the profile:\n\n   ")))
        << boxes.Shown[0].Text.toStdString();
    EXPECT_EQ(boxes.Shown[1].Text, QStringLiteral("[Save changes to site.k5p?]"));
}

} // namespace
