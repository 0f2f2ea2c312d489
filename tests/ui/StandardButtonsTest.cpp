// Qt's standard buttons bring their own words in the user's language, from Qt's catalogue that the
// program installs beside its own: the windows' "Close", the channel dialogs' "Cancel" and the boxes'
// "OK" are none of the program's texts. The suite runs in English, and again in German and French.
#include "HistoryWindow.h"
#include "SeriesDialog.h"
#include "MessageBoxes.h"
#include "PortCheckDlg.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

struct TStandardWords {
    const char* Language;
    const char* Close;
    const char* Cancel;
    const char* Ok;
};

constexpr TStandardWords Words[] = {
    {"en", "Close", "Cancel", "OK"},
    {"de", "Schließen", "Abbrechen", "OK"},
    {"fr", "Fermer", "Annuler", "OK"},
};

class StandardButtons : public WindowTest {};

} // namespace

TEST_F(StandardButtons, SpeakTheUsersLanguageFromQtsCatalogue)
{
    const QByteArray language = qgetenv("LANGUAGE");
    const auto words = std::find_if(std::begin(Words), std::end(Words),
                                    [&](const TStandardWords& w) { return language == w.Language; });
    ASSERT_NE(words, std::end(Words)) << "no words for the language " << language.toStdString();
    const struct {
        const char* Where;
        QPushButton* Button;
        const char* Text;
    } rows[] = {
        {"history window", Find<QPushButton>(*Windows->HistoryWindow, "CloseButton"), words->Close},
        {"port check", Find<QPushButton>(*Windows->PortCheckDlg, "CloseButton"), words->Close},
        {"series", Windows->SeriesDlg->CloseButton, words->Close},
        {"voltage channel dialog", Find<QPushButton>(*Windows->VoltageWizardForm, "Cancel"), words->Cancel},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Where);
        ASSERT_TRUE(row.Button);
        EXPECT_EQ(row.Button->text(), QString::fromUtf8(row.Text));
    }
    const auto box = MakeMessageBox(TMessage{TMessageKind::Error, QStringLiteral("Error"), QStringLiteral("x")}, nullptr);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), QString::fromUtf8(words->Ok));
}
