/*
 * Keeps track of which profile file the main window shows and whether the window still matches it.
 * Path names the open file and SavedBytes holds the window's contents, in profile form, as of the
 * last open or save; comparing them with the present contents gives the modified state. New, Open
 * and the recent entries pass through MayDiscard before they replace what is shown. A successful
 * open or save ends in Remember, which updates Path, SavedBytes, the stored recent list and the
 * title together.
 */
#include "ProfileFiles.h"

#include "ChannelWizardForm.h"
#include "TextConversion.h"
#include "MessageBoxes.h"
#include "Named.h"
#include "Product.h"
#include "Profile.h"
#include "SetupView.h"
#include "ShownQText.h"
#include "SiteSettings.h"
#include "StoredSettings.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString RecentKey = QString::fromLatin1(RecentProfilesKey);
const QString LastFolderKey = QString::fromLatin1(LastProfileFolderKey);

} // namespace

// The window is the parent, so this object is deleted with it at the latest. `setup` is kept by
// reference and must stay alive as long as this object is used.
TProfileFiles::TProfileFiles(QWidget& window, TSetupView& setup, QMenu& fileMenu)
    : QObject(&window), Window(window), Setup(setup)
{
    setObjectName(QStringLiteral("Profiles"));
    New1 = Named(fileMenu.addAction(tr("&New")), "New1");
    New1->setShortcut(QKeySequence::New);
    Open1 = Named(fileMenu.addAction(tr("&Open...")), "Open1");
    Open1->setShortcut(QKeySequence::Open);
    Save1 = Named(fileMenu.addAction(tr("&Save")), "Save1");
    Save1->setShortcut(QKeySequence::Save);
    SaveAs1 = Named(fileMenu.addAction(tr("Save &As...")), "SaveAs1");
    SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    RecentProfiles1 = fileMenu.addMenu(tr("Recent Profiles"));
    RecentProfiles1->setObjectName(QStringLiteral("RecentProfiles1"));
    fileMenu.addSeparator();

    connect(New1, &QAction::triggered, this, &TProfileFiles::NewClick);
    connect(Open1, &QAction::triggered, this, &TProfileFiles::OpenClick);
    connect(Save1, &QAction::triggered, this, &TProfileFiles::SaveClick);
    connect(SaveAs1, &QAction::triggered, this, &TProfileFiles::SaveAsClick);

    AskOpenPath = [this] {
        return QFileDialog::getOpenFileName(&Window, tr("Open Profile"), LastFolder(), FileFilter());
    };
    // Built by hand, not through a static call, so that a default suffix can be set: a name typed
    // without one gets ProfileSuffix.
    AskSavePath = [this] {
        QFileDialog dialog(&Window, tr("Save Profile As"), LastFolder(), FileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(ProfileSuffix));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    RefreshRecentMenu();
}

void TProfileFiles::NewClick()
{
    if (!MayDiscard())
        return;
    Setup.ShowSetup(StartSetup());
    Path.clear();
    // With Path empty, Modified answers false whatever the bytes are, so the fresh setup counts as
    // unchanged.
    SavedBytes.clear();
    RefreshTitle();
}

void TProfileFiles::OpenClick()
{
    if (!MayDiscard())
        return;
    if (const QString path = AskOpenPath(); !path.isEmpty())
        OpenFile(path);
}

bool TProfileFiles::OpenChosen(const QString& path)
{
    return MayDiscard() && OpenFile(path);
}

void TProfileFiles::OpenAfterAsking(const QString& path)
{
    // Three cases end here: the user kept the changes, the file opened, or it failed to open but
    // still exists. A file that is merely unreadable or refused therefore stays in the list.
    if (!MayDiscard() || OpenFile(path) || QFileInfo::exists(path))
        return;
    // Gone (moved, deleted, on a drive no longer there): its message said so; it leaves the list.
    QStringList recent = RecentFiles();
    recent.removeAll(path);
    UserSettingsStore().setValue(RecentKey, recent);
    RefreshRecentMenu();
}

bool TProfileFiles::SaveClick()
{
    // The answer matters to MayDiscard: a cancelled dialog or a failed write gives false, and the
    // changes are then not dropped.
    return Path.isEmpty() ? SaveAsClick() : SaveTo(Path);
}

bool TProfileFiles::SaveAsClick()
{
    const QString path = AskSavePath();
    return !path.isEmpty() && SaveTo(path);
}

bool TProfileFiles::OpenFile(const QString& path)
{
    try {
        // ReadProfile finishes before ShowSetup is called, so when it throws, the window and Path
        // are untouched.
        Setup.ShowSetup(ReadProfile(path, UserDecimalSeparator()));
    } catch (const EProfileUnreadable& e) {
        ShowErrorBox(tr("Cannot open the profile:\n\n   %1").arg(QString::fromStdString(e.Message())), &Window);
        return false;
    } catch (const EProfileRefused& e) {
        ShowErrorBox(tr("This is not a profile the programmer takes:\n\n   %1").arg(QString::fromStdString(e.Message())),
                     &Window);
        return false;
    }
    // Must follow ShowSetup, because Remember takes its bytes from the window.
    Remember(path);
    return true;
}

bool TProfileFiles::SaveTo(const QString& path)
{
    try {
        WriteProfile(path, Setup.GatherSettings(), Setup.ChannelConfigList(), UserDecimalSeparator());
    } catch (const EProfileNotSaved& e) {
        ShowErrorBox(tr("The profile was not saved:\n\n   %1").arg(QString::fromStdString(e.Message())), &Window);
        return false;
    }
    // Reached only after a successful write: a failed save keeps the old Path and SavedBytes, so
    // the changes still count as unsaved.
    Remember(path);
    return true;
}

bool TProfileFiles::MayDiscard()
{
    if (!Modified())
        return true;
    switch (AskSaveChanges(QFileInfo(Path).fileName(), &Window)) {
    case TSaveAnswer::Save:
        // Modified was true, so Path is set and this writes to the open file without asking for a
        // name.
        return SaveClick();
    case TSaveAnswer::Discard:
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TProfileFiles::Modified() const
{
    // Contents are compared, not edits counted: a value changed and then changed back leaves the
    // profile unmodified. A window with no open profile never counts as modified, so MayDiscard
    // asks nothing there.
    return !Path.isEmpty() && WindowBytes() != SavedBytes;
}

QByteArray TProfileFiles::WindowBytes() const
{
    // Takes the same inputs as the WriteProfile call in SaveTo; a setting added to one must be
    // added to the other, or changes to it go unnoticed.
    return ProfileBytes(Setup.GatherSettings(), Setup.ChannelConfigList(), UserDecimalSeparator());
}

void TProfileFiles::Remember(const QString& path)
{
    Path = path;
    // Taken from the window, not from the file, so a file laid out differently from what the
    // window would write does not show as modified on opening.
    SavedBytes = WindowBytes();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = RecentFiles();
    // Removing before prepending moves a known file to the top without a duplicate. With A B C D E
    // stored, opening C gives C A B D E; opening F gives F A B C D, and E drops off at
    // RecentCount. Absolute paths make a relative and a full name of one file match.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    QSettings store = UserSettingsStore();
    store.setValue(RecentKey, recent.mid(0, RecentCount));
    store.setValue(LastFolderKey, QFileInfo(absolute).absolutePath());
    RefreshRecentMenu();
    RefreshTitle();
}

QStringList TProfileFiles::RecentFiles() const
{
    // Cut on reading too, so a longer stored list cannot lengthen the menu.
    return UserSettingsStore().value(RecentKey).toStringList().mid(0, RecentCount);
}

QString TProfileFiles::LastFolder() const
{
    return UserSettingsStore().value(LastFolderKey, StartProfileFolder()).toString();
}

QString TProfileFiles::FileFilter()
{
    return tr("Nimbrel-K5 profiles (*.k5p)");
}

void TProfileFiles::RefreshRecentMenu()
{
    RecentProfiles1->clear();
    const QStringList recent = RecentFiles();
    // Entries are numbered from 1, and the digit is the shortcut key. The path is filled in by the
    // last arg call, so a "%1" in a file name is not taken for a placeholder.
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // The name as shown: an "&" in it is no shortcut mark.
        QAction* action = RecentProfiles1->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(ShownQText(path).replace(u'&', QStringLiteral("&&"))));
        // The lambda holds its own copy of the stored path, not the text shown, so OpenAfterAsking
        // can find exactly that entry to remove.
        connect(action, &QAction::triggered, this, [this, path] { OpenAfterAsking(path); });
    }
    RecentProfiles1->setEnabled(!recent.isEmpty());
}

void TProfileFiles::RefreshTitle()
{
    // The star is worked out anew at each call, so after an edit the title is right only once this
    // has run again.
    if (Path.isEmpty())
        Window.setWindowTitle(Product::ProgramName);
    else
        Window.setWindowTitle(ShownQText(QFileInfo(Path).fileName()) + (Modified() ? QStringLiteral("*") : QString()) +
                              QStringLiteral(" - ") + Product::ProgramName);
}
