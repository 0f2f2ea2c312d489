// The windows in the pseudo-language (a run with K5_TEST_CATALOGUE naming it): every text a person
// reads or a screen reader speaks comes through the translations, so a text left out of them shows at
// once, without the pseudo-language's brackets.
#include "AboutDialog.h"
#include "FormMain.h"
#include "FrequencyChannelWizard.h"
#include "HistoryWindow.h"
#include "PortCheckDialog.h"
#include "Product.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "SerialPortDialog.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

namespace {

using Translation = WindowTest;

// The brackets around every text of the pseudo-language.
constexpr char16_t PseudoOpening = u'⟦';

// Texts that are data, the same in every language: the program's and its maker's names and address.
bool IsData(const QString& text)
{
    static const QStringList names{Product::ProgramName, Product::MakerName, Product::MakerWebAddress,
                                   Product::ApplicationTitle, Product::MakerNotice};
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) || names.contains(text);
}

// What `window` shows or says, each text with where it stands.
std::vector<std::pair<std::string, QString>> ShownTexts(QWidget* window)
{
    std::vector<std::pair<std::string, QString>> texts;
    auto add = [&](const QObject* where, const char* what, const QString& text) {
        texts.emplace_back(std::string(where->metaObject()->className()) + " " + where->objectName().toStdString() +
                               " " + what,
                           text);
    };
    add(window, "title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        add(widget, "tool tip", widget->toolTip());
        add(widget, "status tip", widget->statusTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button, "text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group, "title", group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(edit, "placeholder", edit->placeholderText());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            add(menu, "title", menu->title());
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        add(action, "text", action->text());
        add(action, "status tip", action->statusTip());
    }
    return texts;
}

TEST_F(Translation, EveryTextOfEveryWindowComesThroughTheTranslations)
{
    if (qEnvironmentVariableIsEmpty("K5_TEST_CATALOGUE"))
        GTEST_SKIP() << "a run in the pseudo-language (K5_TEST_CATALOGUE) checks this";
    const std::vector<QWidget*> windows{Windows->MainForm.get(),   Windows->VoltageWizardForm,
                                        Windows->FrequencyWizardForm, Windows->ProgramDlg.get(),
                                        Windows->ProgramSuccessfulDlg,  Windows->SerialPortDlg.get(),
                                        Windows->AboutDlg,            Windows->ProgrammingInstructionsDlg,
                                        Windows->HistoryWindow,       Windows->PortCheckDlg};
    for (QWidget* window : windows) {
        window->show();
        for (const auto& [where, text] : ShownTexts(window))
            if (!text.isEmpty() && !IsData(text))
                EXPECT_TRUE(text.contains(PseudoOpening)) << where << ": " << text.toStdString();
        window->hide();
    }
}

} // namespace
