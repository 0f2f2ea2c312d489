// The manual inside the program: F1 in every window opens the section that tells of it, the pages are
// in the user's language where they are translated and in English, said so, where not, every link of
// every page leads to a page and an anchor that exist, and the contents and the search lead into the
// pages.
#include "AboutDialog.h"
#include "FlightSheetPrinting.h"
#include "FrequencyChannelWizard.h"
#include "HistoryWindow.h"
#include "ManualSections.h"
#include "ManualWindow.h"
#include "PortCheckDlg.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "SerialPortDialog.h"
#include "SeriesDialog.h"
#include "TraceDialog.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

namespace {

// The anchors `document` holds.
QStringList AnchorsOf(const QTextDocument& document)
{
    QStringList anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            anchors += fragment.fragment().charFormat().anchorNames();
    return anchors;
}

// The text of the page's viewport from its top: what the reader sees first.
QString ShownText(const TManualBrowser& page)
{
    QTextCursor top = page.cursorForPosition(QPoint(0, 0));
    QTextCursor bottom = page.cursorForPosition(QPoint(page.viewport()->width() - 1, page.viewport()->height() - 1));
    top.setPosition(bottom.position(), QTextCursor::KeepAnchor);
    return top.selectedText();
}

// The first heading shown at or below the viewport's top: the section the reader sees.
QString ShownHeading(const TManualBrowser& page)
{
    for (QTextBlock block = page.cursorForPosition(QPoint(0, 0)).block(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            return block.text().trimmed();
    return {};
}

} // namespace

using Manual = WindowTest;

// Each window (and a message box over one, which tells of the window it stands over) with the words
// that begin its section in the manual.
TEST_F(Manual, F1InEveryWindowShowsTheSectionOfThatWindow)
{
    TTraceDialog trace(THistoryTrace{}, Form);
    TFlightSheetDialog sheet(TFlightSheet{}, Form);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Nimbrel-K5 Programmer"), QStringLiteral("text"),
                    QMessageBox::Ok, Windows->HistoryWindow);
    Find<QAction>(*Form, "ProgramSeries1")->trigger();
    auto* series = Form->findChild<TSeriesDialog*>();
    ASSERT_NE(series, nullptr);
    const std::vector<std::pair<QWidget*, QString>> cases{
        {Form, "First programming"},
        {Windows->ProgrammingInstructionsDlg, "First programming"},
        {Windows->ProgramDlg.get(), "Programming the sonde"},
        {Windows->ProgramSuccessfulDlg, "Programming the sonde"},
        {Windows->VoltageWizardForm, "Channels and calibration"},
        {Windows->FrequencyWizardForm, "Channels and calibration"},
        {Windows->SerialPortDlg.get(), "The port field."},
        {Windows->PortCheckDlg, "The port check."},
        {Windows->HistoryWindow, "Every programming attempt that reaches the port"},
        {&box, "Every programming attempt that reaches the port"},
        {&trace, "The trace of each attempt."},
        {&sheet, "The flight sheet"},
        {series, "In the window"},
        {Windows->AboutDlg, "The Nimbrel-K5 Programmer's manual"},
        {Windows->ManualWindow.get(), "The Nimbrel-K5 Programmer's manual"},
    };
    TManualWindow& manual = *Windows->ManualWindow;
    for (const auto& [window, heading] : cases) {
        SCOPED_TRACE(window->metaObject()->className());
        manual.hide();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);
        ASSERT_TRUE(WaitUntil([&] { return manual.isVisible(); }));
        const TManualPlace place = ManualPlaceOf(window);
        EXPECT_EQ(manual.PageView->source().fragment(), place.Anchor);
        EXPECT_TRUE(AnchorsOf(*manual.PageView->document()).contains(place.Anchor)) << place.Anchor.toStdString();
        // The section is in view.
        EXPECT_TRUE(ShownText(*manual.PageView).contains(heading)) << ShownText(*manual.PageView).left(80).toStdString();
        if (window != Form && window != manual.window())
            window->hide();
    }
}

TEST_F(Manual, HelpManualInTheMainWindowShowsF1AndOpensTheManual)
{
    QAction* manualAction = Find<QAction>(*Form, "Manual1");
    EXPECT_EQ(manualAction->shortcut(), QKeySequence(Qt::Key_F1));
    manualAction->trigger();
    EXPECT_TRUE(Windows->ManualWindow->isVisible());
    EXPECT_EQ(Windows->ManualWindow->PageView->source().fragment(), QStringLiteral("main-window"));
}

// Asked from a modal dialog, the manual is modal above it, so that it takes the keyboard and the mouse.
TEST_F(Manual, OverAModalDialogTheManualTakesInput)
{
    QDialog* dialog = Windows->VoltageWizardForm;
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_TRUE(Press(Qt::Key_F1));
    TManualWindow& manual = *Windows->ManualWindow;
    ASSERT_TRUE(WaitUntil([&] { return manual.isVisible(); }));
    EXPECT_EQ(QApplication::activeModalWidget(), &manual);
    manual.close();
    dialog->hide();
    dialog->setWindowModality(Qt::NonModal);
    // Asked again from a window that is not modal, it is not modal either.
    Windows->ManualWindow->ShowSectionOf(Form);
    EXPECT_EQ(manual.windowModality(), Qt::NonModal);
}

// A page in the language it is translated into, and an untranslated page in English with the note.
TEST(ManualLanguage, APageMissingInTheLanguageIsShownInEnglishAndSaysSo)
{
    struct Case {
        QString Language, Page, ShownPath, Words;
        bool Note;
    };
    const std::vector<Case> cases{
        {"", "first-programming", "/docs/manual/first-programming.html", "Program Sonde", false},
        {"", "history", "/docs/manual/history.html", "history", false},
        {"de", "first-programming", "/docs/manual/de/first-programming.html", "Sonde programmieren", false},
        {"de", "history", "/docs/manual/history.html", "history", true},
        {"fr", "first-programming", "/docs/manual/fr/first-programming.html", "Programmer la sonde", false},
        {"fr", "profiles", "/docs/manual/profiles.html", "profile", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Language + " " + c.Page).toStdString());
        TManualWindow manual(c.Language);
        manual.ShowSection(c.Page, {});
        EXPECT_EQ(manual.PageView->source().path(), c.ShownPath);
        EXPECT_TRUE(manual.PageView->toPlainText().contains(c.Words));
        EXPECT_EQ(manual.FallbackNote->isVisibleTo(&manual), c.Note);
        // A screen reader hears the note with the page.
        EXPECT_EQ(manual.PageView->accessibleDescription().isEmpty(), !c.Note);
        manual.close();
    }
}

// A link between pages leads to the linked page in the manual's language where it has it.
TEST(ManualLanguage, ALinkFromAnEnglishPageLeadsToTheTranslatedPage)
{
    TManualWindow manual(QStringLiteral("de"));
    manual.ShowSection(QStringLiteral("README"), {});
    manual.PageView->setSource(QUrl(QStringLiteral("first-programming.html#program-sonde")));
    EXPECT_EQ(manual.PageView->source().path(), QStringLiteral("/docs/manual/de/first-programming.html"));
    EXPECT_EQ(manual.PageView->source().fragment(), QStringLiteral("program-sonde"));
    EXPECT_FALSE(manual.FallbackNote->isVisibleTo(&manual));
}

TEST(ManualLanguage, TheUsersLanguageIsTheFirstOfTheirsThatTheManualHas)
{
    const std::vector<std::pair<QLocale, QString>> cases{
        {QLocale(QLocale::German, QLocale::Austria), "de"},
        {QLocale(QLocale::French, QLocale::Canada), "fr"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), ""},
        {QLocale(QLocale::Japanese), ""},
        {QLocale::c(), ""},
    };
    const QLocale before;
    for (const auto& [locale, language] : cases) {
        QLocale::setDefault(locale);
        EXPECT_EQ(TManualWindow::LanguageOfUser(), language) << locale.name().toStdString();
    }
    QLocale::setDefault(before);
}

// Every link of every page, translated pages too, leads to a page of the manual and to an anchor of
// it, as the reader's click would, and every picture is there: a section renamed or a page moved
// without its links fails here. Links out of the manual (the development guide, the web) are not
// followed.
TEST(ManualPages, EveryLinkLeadsToAPageAndAnAnchorThatExist)
{
    int followed = 0;
    for (const QString& language : {QString(), QStringLiteral("de"), QStringLiteral("fr")}) {
        TManualWindow manual(language);
        manual.show();
        for (int i = 0; i < manual.Contents->topLevelItemCount(); ++i) {
            const QString page = manual.Contents->topLevelItem(i)->data(0, Qt::UserRole).toString();
            manual.ShowSection(page, {});
            const QUrl shown = manual.PageView->source();
            QTextDocument document;
            QFile file(u':' + shown.path());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << shown.path().toStdString();
            document.setHtml(QString::fromUtf8(file.readAll()));
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QTextCharFormat format = fragment.fragment().charFormat();
                    if (format.isImageFormat()) {
                        const QUrl picture = shown.resolved(QUrl(format.toImageFormat().name()));
                        EXPECT_TRUE(QFile::exists(u':' + picture.path())) << picture.path().toStdString();
                    }
                    const QUrl link = shown.resolved(QUrl(format.anchorHref()));
                    if (format.anchorHref().isEmpty() || link.scheme() != u"qrc" ||
                        !link.path().startsWith(QStringLiteral("/docs/manual/")))
                        continue;
                    // The contents may name a page still being written; the program leaves it out.
                    if (page == u"README" &&
                        !QFile::exists(QStringLiteral(K5_MANUAL_DIR "/") + QFileInfo(link.path()).completeBaseName() + ".md"))
                        continue;
                    SCOPED_TRACE((shown.path() + " -> " + format.anchorHref()).toStdString());
                    manual.ShowSection(page, {});
                    manual.PageView->setSource(link);
                    EXPECT_EQ(QFileInfo(manual.PageView->source().path()).fileName(), QFileInfo(link.path()).fileName())
                        << "no such page";
                    if (!link.fragment().isEmpty())
                        EXPECT_TRUE(AnchorsOf(*manual.PageView->document()).contains(link.fragment()))
                            << "no such anchor";
                    ++followed;
                }
        }
    }
    EXPECT_GE(followed, 30);
}

// The contents name every page the contents page links, in its order, each with its sections; a
// section chosen there is shown.
TEST(ManualPages, TheContentsLeadToEveryPageAndSection)
{
    TManualWindow manual(QString{});
    manual.show();
    QTreeWidget& contents = *manual.Contents;
    ASSERT_GE(contents.topLevelItemCount(), 11);
    EXPECT_EQ(contents.topLevelItem(0)->text(0), QStringLiteral("The Nimbrel-K5 Programmer's manual"));
    EXPECT_EQ(contents.topLevelItem(1)->text(0), QStringLiteral("First programming"));
    for (int i = 0; i < contents.topLevelItemCount(); ++i) {
        QTreeWidgetItem* page = contents.topLevelItem(i);
        SCOPED_TRACE(page->text(0).toStdString());
        for (int s = 0; s < page->childCount(); ++s) {
            QTreeWidgetItem* section = page->child(s);
            emit contents.itemActivated(section, 0);
            EXPECT_EQ(manual.PageView->documentTitle(), page->text(0));
            // Its heading first where the page runs on far enough below it.
            EXPECT_TRUE(ShownHeading(*manual.PageView) == section->text(0) ||
                        ShownText(*manual.PageView).contains(section->text(0)))
                << section->text(0).toStdString();
        }
    }
}

TEST(ManualPages, TheSearchFindsEverySectionThatHoldsTheWordsAndShowsThemSelected)
{
    TManualWindow manual(QString{});
    manual.show();
    QTest::keyClicks(manual.SearchEdit, QStringLiteral("loopback plug"));
    ASSERT_GE(manual.SearchResults->count(), 2);
    EXPECT_EQ(manual.SearchStatus->text(),
              QStringLiteral("Found in %1 sections.").arg(manual.SearchResults->count()));
    for (int i = 0; i < manual.SearchResults->count(); ++i) {
        emit manual.SearchResults->itemActivated(manual.SearchResults->item(i));
        EXPECT_EQ(manual.PageView->textCursor().selectedText().toLower(), QStringLiteral("loopback plug"));
        EXPECT_TRUE(ShownText(*manual.PageView).contains(manual.PageView->textCursor().selectedText()));
    }
    manual.SearchEdit->setText(QStringLiteral("no such words anywhere"));
    EXPECT_EQ(manual.SearchResults->count(), 0);
    EXPECT_EQ(manual.SearchStatus->text(), QStringLiteral("Not found."));
}
