#pragma once
// The user's manual (docs/manual/, made into HTML at build time and embedded), offline, in the user's
// language: a page the language lacks is shown in English with a line that says so. Beside the page
// the contents (every page and its sections, in the order of the manual's contents page) and a search
// through every page, each hit named by its page and section. It stands above the window it was
// asked from; asked from a modal dialog, it is modal itself, so that it can be read there.

#include <QDialog>
#include <QTextBrowser>

#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;

// The page shown: a link to another page of the manual leads to that page in the manual's language
// where it has it, else to the English page.
class TManualBrowser : public QTextBrowser {
    Q_OBJECT

public:
    TManualBrowser(QString language, QWidget* parent);

    // The page's resource in the manual's language where there is one, else in English.
    QUrl PageUrl(const QString& page) const;
    // Whether the page shown is in the manual's language (English counts for English).
    bool Translated() const;
    // The page shown, by its name.
    QString Page() const;

signals:
    void PageShown();

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    // A picture wider than the page is shown at the page's width.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString Language;
};

class TManualWindow : public QDialog {
    Q_OBJECT

public:
    // `language` as LanguageOfUser() gives it; empty for English.
    explicit TManualWindow(const QString& language = LanguageOfUser(), QWidget* parent = nullptr);
    ~TManualWindow() override;

    // Shows `page` (its name, "history") at `anchor`, above the other windows.
    void ShowSection(const QString& page, const QString& anchor);
    // Shows the section of `window` (ManualPlaceOf), modal where a modal dialog is open.
    void ShowSectionOf(const QWidget* window);

    // Finds `text` in every page; the hits stand in SearchResults, one per section.
    void Search(const QString& text);

    // The manual's language ("de", "fr"), empty for English: the first of the user's languages that it
    // has, as Qt picks the catalogue.
    static QString LanguageOfUser();

    QTreeWidget* Contents;
    QLineEdit* SearchEdit;
    QListWidget* SearchResults;
    QLabel* SearchStatus;
    QLabel* FallbackNote;
    TManualBrowser* PageView;
    QPushButton* CloseButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Every page in the order of the contents page, it first, each with its document, and the contents
    // page shown: once, when the window first shows, so that the program's start does not wait for it.
    void LoadPages();
    void ContentsClicked(QTreeWidgetItem* item);
    void ResultClicked(QListWidgetItem* item);
    void PageChanged();
    // Shows `page` with the text from `position` to `end` selected and in view.
    void ShowAt(const QString& page, int position, int end);

    QStringList Pages;
    std::map<QString, std::unique_ptr<QTextDocument>> Documents;
};
