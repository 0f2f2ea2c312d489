/*
 * Shows the embedded manual with its contents tree and a full-text search. On first use LoadPages
 * parses each page into a document of its own; the tree and the search work on these, while the
 * browser loads the shown page separately. Clicks on contents and results, and the help key, end
 * in ShowSection, which shows the window and sets the browser's source. The browser picks the
 * language of each page and emits PageShown, upon which PageChanged updates the fallback note and
 * the tree.
 */
#include "ManualWindow.h"

#include "DialogLook.h"
#include "Language.h"
#include "ManualSections.h"
#include "ScreenFit.h"
#include "StandardButton.h"
#include "TextRoom.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Where the build put the manual's pages: :/docs/manual/ for English, a folder per language below it.
QString ResourceOf(const QString& language, const QString& page)
{
    // "de" and "history" give ":/docs/manual/de/history.html"; an empty language gives
    // ":/docs/manual/history.html".
    return QStringLiteral(":/docs/manual/%1%2.html").arg(language.isEmpty() ? QString() : language + u'/', page);
}

// ":/docs/manual/history.html" becomes "qrc:/docs/manual/history.html". The URL's path lacks the
// colon, so callers put one before it to get the resource name back.
QUrl UrlOf(const QString& resource)
{
    return QUrl(QStringLiteral("qrc") + resource);
}

// Keeps the bare name, "history" for "/docs/manual/de/history.html". The language folder is
// dropped, so PageUrl can choose it anew.
QString PageOf(const QUrl& url)
{
    return QFileInfo(url.path()).completeBaseName();
}

constexpr int PageRole = Qt::UserRole;
constexpr int AnchorRole = Qt::UserRole + 1;
// Has the same value as AnchorRole without a clash: anchors are stored on items of the contents
// tree, start positions on items of the result list.
constexpr int StartRole = Qt::UserRole + 1;
constexpr int EndRole = Qt::UserRole + 2;

// The heading that `block` stands under: the nearest heading at or before it.
QTextBlock HeadingOf(QTextBlock block)
{
    // Text above the first heading runs out of blocks and gives an invalid one, which callers must
    // test for.
    while (block.isValid() && block.blockFormat().headingLevel() == 0)
        block = block.previous();
    return block;
}

// The anchor a heading's text carries (cmake/ManualPage.cmake gives each heading one).
QString AnchorOf(const QTextBlock& heading)
{
    // A heading without an anchor gives an empty string, and its entry in the contents then opens
    // the page at the top.
    for (auto fragment = heading.begin(); !fragment.atEnd(); ++fragment)
        if (const QStringList names = fragment.fragment().charFormat().anchorNames(); !names.isEmpty())
            return names.first();
    return {};
}

} // namespace

TManualBrowser::TManualBrowser(QString language, QWidget* parent) : QTextBrowser(parent), Language(std::move(language))
{
    setOpenExternalLinks(true);
}

QUrl TManualBrowser::PageUrl(const QString& page) const
{
    const QString translated = ResourceOf(Language, page);
    return UrlOf(!Language.isEmpty() && QFile::exists(translated) ? translated : ResourceOf({}, page));
}

bool TManualBrowser::Translated() const
{
    return Language.isEmpty() || source().path().startsWith(QStringLiteral("/docs/manual/%1/").arg(Language));
}

QString TManualBrowser::Page() const
{
    return PageOf(source());
}

// Every setSource and every link clicked passes through here. The target is made absolute, reduced
// to its page name and looked up again in the manual's language, so a link on a page shown in
// English leads back to a translated page where there is one.
void TManualBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    Q_UNUSED(type);
    const QUrl asked = name.isRelative() ? source().resolved(name) : name;
    QUrl page = PageUrl(PageOf(asked));
    // A link out of the manual (the development guide) leaves the page as it is.
    if (asked.scheme() != u"qrc" || !asked.path().startsWith(QStringLiteral("/docs/manual/")) ||
        !QFile::exists(u':' + page.path()))
        return;
    // PageUrl knows only the page, so the anchor of the link is put back; without it the page
    // would open at its top.
    page.setFragment(asked.fragment());
    QTextBrowser::doSetSource(page, QTextDocument::HtmlResource);
    // Sent after the base class has taken the new source, because PageChanged reads the page and
    // its language from source().
    emit PageShown();
}

QVariant TManualBrowser::loadResource(int type, const QUrl& name)
{
    const QVariant loaded = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource || loaded.typeId() != QMetaType::QByteArray)
        return loaded;
    const QImage picture = QImage::fromData(loaded.toByteArray());
    // The width left after both document margins and a vertical scroll bar, which is counted
    // whether or not it shows. With a viewport of 640, margins of 4 and a bar of 16 this is 640 -
    // 8 - 16 = 616, and a picture of 800 by 400 becomes 616 by 308.
    const int room = viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) -
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Undecodable data, a very narrow view and pictures that fit keep the loaded bytes. No picture
    // is therefore scaled to less than 200 pixels.
    if (picture.isNull() || room < 200 || picture.width() <= room)
        return loaded;
    return picture.scaledToWidth(room, Qt::SmoothTransformation);
}

TManualWindow::TManualWindow(const QString& language, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(tr("Manual"));
    SetDialogFace(this);
    resize(900, 620);

    auto* contentsLabel = new QLabel(tr("C&ontents"), this);
    Contents = new QTreeWidget(this);
    Contents->setObjectName(QStringLiteral("Contents"));
    Contents->setHeaderHidden(true);
    Contents->setAccessibleName(tr("Contents"));
    contentsLabel->setBuddy(Contents);
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    SearchEdit = new QLineEdit(this);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setAccessibleName(tr("Search"));
    SearchEdit->setClearButtonEnabled(true);
    searchLabel->setBuddy(SearchEdit);
    SearchResults = new QListWidget(this);
    SearchResults->setObjectName(QStringLiteral("SearchResults"));
    SearchResults->setAccessibleName(tr("Search results"));
    SearchStatus = new QLabel(this);
    SearchStatus->setObjectName(QStringLiteral("SearchStatus"));
    SearchStatus->setWordWrap(true);

    FallbackNote = new QLabel(tr("This page is not yet translated into your language; it is shown in English."), this);
    FallbackNote->setObjectName(QStringLiteral("FallbackNote"));
    FallbackNote->setWordWrap(true);
    FallbackNote->hide();
    PageView = new TManualBrowser(language, this);
    PageView->setObjectName(QStringLiteral("PageView"));
    PageView->setAccessibleName(tr("Manual page"));

    CloseButton = StandardButton(QDialogButtonBox::Close, this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // Push buttons in a dialog are auto-default, so Enter in the search field would otherwise
    // press Close.
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(contentsLabel);
    sideLayout->addWidget(Contents, 3);
    sideLayout->addWidget(searchLabel);
    sideLayout->addWidget(SearchEdit);
    sideLayout->addWidget(SearchResults, 2);
    sideLayout->addWidget(SearchStatus);
    auto* main = new QWidget(this);
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(FallbackNote);
    mainLayout->addWidget(PageView);
    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(side);
    splitter->addWidget(main);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({240, 640});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addLayout(buttons);

    // The click serves the mouse, the activation the Enter key. Where one action sends both
    // signals, the same place is merely shown twice.
    connect(Contents, &QTreeWidget::itemClicked, this, &TManualWindow::ContentsClicked);
    connect(Contents, &QTreeWidget::itemActivated, this, &TManualWindow::ContentsClicked);
    connect(SearchEdit, &QLineEdit::textChanged, this, &TManualWindow::Search);
    connect(SearchResults, &QListWidget::itemClicked, this, &TManualWindow::ResultClicked);
    connect(SearchResults, &QListWidget::itemActivated, this, &TManualWindow::ResultClicked);
    connect(PageView, &TManualBrowser::PageShown, this, &TManualWindow::PageChanged);

    MakeRoomForTexts(this);
    KeepOnScreen(this);
}

TManualWindow::~TManualWindow() = default;

// The user's languages are tried in order, each cut to its first part: "fr-CH" becomes "fr_CH" and
// then "fr". English ends the search, as it needs no folder, so a user with English before German
// gets English. If none of them has a folder, English is the answer too.
QString TManualWindow::LanguageOfUser()
{
    for (const QString& name : QLocale().uiLanguages()) {
        const QString language = QLocale(name).name().section(u'_', 0, 0);
        if (language == u"en")
            return {};
        if (QFileInfo(QStringLiteral(":/docs/manual/") + language).isDir())
            return language;
    }
    return {};
}

void TManualWindow::showEvent(QShowEvent* event)
{
    LoadPages();
    QDialog::showEvent(event);
}

// A filled Pages marks the work as done. Search calls this as well, since it can run before the
// window was ever shown.
void TManualWindow::LoadPages()
{
    if (!Pages.isEmpty())
        return;
    // Both containers are filled only after the file has opened, so each name in Pages has its
    // document and Documents.at() finds it.
    const auto load = [this](const QString& page) {
        QFile file(QStringLiteral(":") + PageView->PageUrl(page).path());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        auto document = std::make_unique<QTextDocument>();
        document->setHtml(QString::fromUtf8(file.readAll()));
        Documents[page] = std::move(document);
        Pages.append(page);
        return true;
    };
    // The contents page must be among the resources: the loop below starts from Pages.first().
    // Loading it first also puts it at the top of the tree.
    load(QStringLiteral("README"));
    // The contents page's links, in their order, name the pages; one not built (yet) is left out.
    for (QTextBlock block = Documents.at(Pages.first())->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // Only plain page names count. "history.html" is taken, while "../guide.html" has a
            // slash and "history.html#trace" does not end in ".html". A page linked twice is
            // loaded once. Adding to the map during this walk is harmless, as the contents
            // document stays where it is.
            const QString link = fragment.fragment().charFormat().anchorHref();
            if (link.endsWith(QStringLiteral(".html")) && !link.contains(u'/') && !Pages.contains(PageOf(QUrl(link))))
                load(PageOf(QUrl(link)));
        }
    for (const QString& page : Pages) {
        const QTextDocument& document = *Documents.at(page);
        auto* item = new QTreeWidgetItem(Contents, {document.metaInformation(QTextDocument::DocumentTitle)});
        // No anchor is stored for the page itself, so a click on it reads an empty one and opens
        // the page at its top. Only headings of level 2 become entries below it.
        item->setData(0, PageRole, page);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() == 2) {
                auto* section = new QTreeWidgetItem(item, {block.text().trimmed()});
                section->setData(0, PageRole, page);
                section->setData(0, AnchorRole, AnchorOf(block));
            }
    }
    // Comes last, because PageChanged then looks for the page among the tree items made above.
    PageView->setSource(PageView->PageUrl(QStringLiteral("README")));
}

void TManualWindow::ShowSection(const QString& page, const QString& anchor)
{
    // Shown first: the page scrolls to the anchor by the size it is shown in.
    show();
    // On the first call, show() has already loaded the pages and set the contents page; the wanted
    // page now replaces it.
    QUrl url = PageView->PageUrl(page);
    url.setFragment(anchor);
    // Setting the same source again would not bring a reader who has scrolled away back to the
    // anchor, so the view is scrolled directly.
    if (PageView->source() == url && !anchor.isEmpty())
        PageView->scrollToAnchor(anchor);
    else
        PageView->setSource(url);
    raise();
    activateWindow();
}

// Asked from the manual itself, the modality stays as it is. From another window, the manual is
// made modal if some other modal window is active, and non-modal if not.
void TManualWindow::ShowSectionOf(const QWidget* window)
{
    if (window != this) {
        // Over a modal dialog only a modal window takes input.
        const QWidget* modal = QApplication::activeModalWidget();
        const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
        if (windowModality() != wanted) {
            // Qt applies a new modality only when a window is shown afresh, so a visible one is
            // hidden first; ShowSection below shows it again.
            hide();
            setWindowModality(wanted);
        }
    }
    const TManualPlace place = ManualPlaceOf(window);
    ShowSection(place.Page, place.Anchor);
}

// Goes through the documents in page order and lists the first hit of each section. Blank text
// clears the results and the status. Other text is searched as typed, surrounding spaces included,
// and without regard to case, as is the default of find().
void TManualWindow::Search(const QString& text)
{
    LoadPages();
    SearchResults->clear();
    if (text.trimmed().isEmpty()) {
        SearchStatus->clear();
        return;
    }
    for (const QString& page : Pages) {
        const QTextDocument& document = *Documents.at(page);
        const QString title = document.metaInformation(QTextDocument::DocumentTitle);
        // -1 stands for text above the first heading, so the start value has to be another number,
        // or a first hit there would be skipped.
        int lastSection = -2;
        for (QTextCursor hit = document.find(text); !hit.isNull(); hit = document.find(text, hit)) {
            const QTextBlock heading = HeadingOf(hit.block());
            const int section = heading.isValid() ? heading.blockNumber() : -1;
            // Hits come in document order, so those of one section follow each other and comparing
            // with the last one is enough. Hits under the headings at blocks 4, 4 and 9 give two
            // entries.
            if (section == lastSection)
                continue;
            lastSection = section;
            // A hit above any heading goes by the page's title. Where heading and title are equal,
            // the title is shown once and not as "History - History".
            const QString headingText = heading.isValid() ? heading.text().trimmed() : title;
            auto* item = new QListWidgetItem(headingText == title ? title : title + QStringLiteral(" - ") + headingText,
                                             SearchResults);
            item->setData(PageRole, page);
            // Positions in the parsed copy of the page. They also fit the browser's document, as
            // both are made from the same HTML.
            item->setData(StartRole, hit.selectionStart());
            item->setData(EndRole, hit.selectionEnd());
        }
    }
    SearchStatus->setText(SearchResults->count() == 0
                              ? tr("Not found.")
                              : CountedShown("TManualWindow", QT_TRANSLATE_N_NOOP("TManualWindow", "Found in %n sections."),
                                             "Found in %n section.", SearchResults->count()));
}

void TManualWindow::ContentsClicked(QTreeWidgetItem* item)
{
    ShowSection(item->data(0, PageRole).toString(), item->data(0, AnchorRole).toString());
}

void TManualWindow::ResultClicked(QListWidgetItem* item)
{
    ShowAt(item->data(PageRole).toString(), item->data(StartRole).toInt(), item->data(EndRole).toInt());
}

// The page has to be set before the cursor is made, since the positions refer to that page's text.
// The first setPosition places both ends of the selection, the second moves only its end.
void TManualWindow::ShowAt(const QString& page, int position, int end)
{
    ShowSection(page, {});
    QTextCursor cursor(PageView->document());
    cursor.setPosition(position);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    PageView->setTextCursor(cursor);
    PageView->ensureCursorVisible();
}

// Runs after each PageShown. The note's text also becomes the page's accessible description, so a
// screen reader can tell of the fallback too.
void TManualWindow::PageChanged()
{
    const bool english = !PageView->Translated();
    FallbackNote->setVisible(english);
    PageView->setAccessibleDescription(english ? FallbackNote->text() : QString());
    // The contents follow the page shown.
    for (int i = 0; i < Contents->topLevelItemCount(); ++i)
        if (Contents->topLevelItem(i)->data(0, PageRole).toString() == PageView->Page()) {
            // The tree follows the browser here, so the change of item is made without the tree's
            // signals. The page's own item becomes current, even if one of its sections was
            // clicked.
            QSignalBlocker quiet(Contents);
            Contents->setCurrentItem(Contents->topLevelItem(i));
        }
}
