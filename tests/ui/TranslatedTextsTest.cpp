// Every text a window shows goes through the translation: under a catalogue that marks each text it
// translates, a text without the mark is one a translator could never reach.
#include "AboutDialog.h"
#include "FrequencyChannelWizard.h"
#include "GeneratedLocales.h"
#include "HistoryWindow.h"
#include "SeriesDialog.h"
#include "MessageBoxes.h"
#include "PortCheckDlg.h"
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
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>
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

// What of `text` stands outside every marked piece: a composed text is marked piece by piece, so that
// "[Heading:]\n\n   [line]" leaves only blanks, and an unmarked heading stays.
QString Unmarked(const QString& text)
{
    QString rest;
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'[')
            ++depth;
        else if (c == u']' && depth > 0)
            --depth;
        else if (depth == 0)
            rest += c;
    }
    return rest.trimmed();
}

// Every text of the box that shows `message`, as the box itself holds it: title, text, informative and
// detailed text.
std::vector<std::pair<std::string, QString>> ReadBox(const TMessage& message)
{
    const auto box = MakeMessageBox(message, nullptr);
    return {{"title", box->windowTitle()},
            {"text", QTextDocumentFragment::fromHtml(box->text()).toPlainText()},
            {"informative text", box->informativeText()},
            {"detailed text", box->detailedText()}};
}

// Every box shown reads only marked texts and data, whole.
void ExpectBoxesMarked(const std::vector<TMessage>& shown)
{
    for (const TMessage& message : shown)
        for (const auto& [where, text] : ReadBox(message)) {
            const QString rest = Unmarked(text);
            EXPECT_TRUE(rest.isEmpty() || Data(rest)) << "box " << where << ": \"" << text.toStdString() << "\"";
        }
}

// Every text of `window` a person reads or hears: its title, labels, captions, group titles, list
// entries, menus, tool tips, status tips, accessible names and descriptions, each with where it stands.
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
        if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int row = 0; row < list->count(); ++row)
                add(list, "entry", list->item(row)->text());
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
        if (!Data(text)) {
            EXPECT_TRUE(Marked(text)) << where << ": \"" << text.toStdString() << "\"";
        }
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
                                Windows->PortCheckDlg,
                                Windows->SeriesDlg};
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
    ExpectBoxesMarked(boxes.Shown);
}

TEST_F(TranslatedTexts, ChannelDialogsErrorBoxesAreTranslatedWhole)
{
    TMessageBoxRecorder boxes;
    const std::pair<TChannelWizardForm*, int> dialogs[] = {{Windows->VoltageWizardForm, 2},
                                                           {Windows->FrequencyWizardForm, 8}};
    for (const auto& [dialog, channel] : dialogs) {
        SCOPED_TRACE(channel);
        dialog->LoadConfig(Form->ChannelConfig(channel));
        dialog->show();
        dialog->ManualValues->click();
        dialog->X1Edit->setText(QStringLiteral("x"));
        dialog->Ok->click();
        dialog->hide();
    }
    ASSERT_EQ(boxes.Shown.size(), 2u);
    ExpectBoxesMarked(boxes.Shown);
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

// The windows as a user who reads German sees them, where a text is composed of data and words.
// The catalogue and locale come before the windows, which SetUp makes.
class GermanWindows : public WindowTest {
protected:
    TGeneratedLocales Locales{{"de_DE.UTF-8"}};
    TScopedLocale Locale{Locales, "de_DE.UTF-8"};
    TScopedCatalogue German{"de"};
};

TEST_F(GermanWindows, TheBaudListShowsItsEntriesTranslatedAndTheSettingsKeepTheirRow)
{
    auto* baud = Find<QListWidget>(*Form, "BaudList");
    QStringList entries;
    for (int row = 0; row < baud->count(); ++row)
        entries << baud->item(row)->text();
    EXPECT_EQ(entries, (QStringList{"1200", "9600", "300", "1200 invertiert", "9600 invertiert", "300 invertiert"}));
    Find<QAbstractButton>(*Form, "SerialTransmissionRBtn")->click();
    baud->setCurrentRow(5);
    EXPECT_EQ(Form->GatherSettings().BaudIndex, 5);
    EXPECT_STREQ(BaudListEntries[5], "300 Inverted") << "the option value stays";
}

TEST_F(GermanWindows, ChannelRowsWriteTheirUnitTranslatedAndSetIntervalsApartAlike)
{
    const std::pair<int, std::array<const char*, 4>> fits[] = {{2, {"0,5", "4,5", "0", "100"}},
                                                               {8, {"100", "20000", "0", "1000"}}};
    for (const auto& [channel, values] : fits) {
        TBaseChannelConfig& config = Form->ChannelConfig(channel);
        config.X1 = values[0];
        config.X2 = values[1];
        config.Y1 = values[2];
        config.Y2 = values[3];
        config.CalcType = ctManual;
        config.CalculateEquation(",");
        Form->UpdateChannelDisplay(channel);
    }
    EXPECT_EQ(ChannelRow(*Form, 2)->CalculationPanel->text(), "[0,500; 4,500] Volt --> [0; 100]");
    EXPECT_EQ(ChannelRow(*Form, 8)->CalculationPanel->text(), "[100; 20000] Hz --> [0; 1000]");
}

} // namespace
