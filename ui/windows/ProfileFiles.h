#pragma once
// The main window's profile file: the File menu's New, Open, Save, Save As and Recent Profiles, the
// window title with the profile's name and "*" while the window differs from the file, and the
// question before unsaved changes are dropped. Reading and writing are the profile library's; this
// only asks for paths, reports refusals and remembers the recent files with QSettings.

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

// The window's settings file, where the recent profiles and the flight sheet's contact are kept
// (StoredSettingsKeys), is UserSettingsStore().
#include "SiteSettings.h"

class QAction;
class QMenu;
class QWidget;
class TSetupView;

class TProfileFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int RecentCount = 5;

    // Adds New, Open, Save, Save As and Recent Profiles to the end of `fileMenu`. `setup` is what
    // `window` shows; the window carries the title and owns the questions and refusals.
    TProfileFiles(QWidget& window, TSetupView& setup, QMenu& fileMenu);

    void NewClick();
    void OpenClick();
    bool SaveClick();
    bool SaveAsClick();

    // Opens the profile at `path` into the window; a file that cannot be read or is refused is
    // reported in one error box and leaves the window as it was. Answers whether it opened.
    bool OpenFile(const QString& path);
    // Opens `path` as File > Open does once its file is chosen (a profile dropped on the window): the
    // question before unsaved changes are dropped, then OpenFile. Answers whether it
    // opened.
    bool OpenChosen(const QString& path);

    // Whether the window may drop what it shows: true when nothing is unsaved, or the user saved
    // or discarded it when asked; false when they cancelled or the save failed.
    bool MayDiscard();

    // A profile is open and the window differs from it.
    bool Modified() const;
    const QString& FilePath() const { return Path; }
    QStringList RecentFiles() const;

    // Where Open and Save As ask for a file: a file dialog, replaceable by tests. An empty answer
    // means the user cancelled.
    std::function<QString()> AskOpenPath;
    std::function<QString()> AskSavePath;

    QAction* New1;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QMenu* RecentProfiles1;

    void RefreshTitle();

private:
    QByteArray WindowBytes() const;
    bool SaveTo(const QString& path);
    void OpenAfterAsking(const QString& path);
    // The window now shows the profile at `path` exactly as saved.
    void Remember(const QString& path);
    void RefreshRecentMenu();
    // The file dialogs' filter, as the user reads it.
    static QString FileFilter();
    QString LastFolder() const;

    QWidget& Window;
    TSetupView& Setup;
    QString Path;
    QByteArray SavedBytes;
};
