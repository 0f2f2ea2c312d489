#pragma once
// Test support: what an install puts below its prefix, and the programs run from there.

#include "Processes.h"

#include <QDir>
#include <QDirIterator>
#include <QStringList>

#include <string>
#include <vector>

// The files of each package, relative to the prefix: the command line's, and the desktop program's.
inline QStringList CommandLineFiles()
{
    return {
        "bin/nimbrel-k5",
        "bin/nimbrel-k5-sim",
        "share/man/man1/nimbrel-k5.1.gz",
        "share/man/man1/nimbrel-k5-sim.1.gz",
        "share/bash-completion/completions/nimbrel-k5",
        "share/zsh/vendor-completions/_nimbrel-k5",
        "share/fish/vendor_completions.d/nimbrel-k5.fish",
        "share/doc/nimbrel-k5/README",
        "share/doc/nimbrel-k5/changelog.gz",
        "share/doc/nimbrel-k5/copyright",
        "share/doc/nimbrel-k5/examples/radio.k5p",
        "share/doc/nimbrel-k5/examples/serial.k5p",
    };
}

inline QStringList DesktopFiles()
{
    const QString id = QStringLiteral(K5_APP_ID);
    QStringList files{
        "bin/nimbrel-k5-programmer",
        "share/applications/" + id + ".desktop",
        "share/icons/hicolor/scalable/apps/" + id + ".svg",
        "share/mime/packages/" + id + ".xml",
        "share/metainfo/" + id + ".metainfo.xml",
        "share/man/man1/nimbrel-k5-programmer.1.gz",
        "share/doc/nimbrel-k5-programmer/changelog.gz",
        "share/doc/nimbrel-k5-programmer/copyright",
    };
    if (K5_ICON_RENDERINGS)
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            files << QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + id + ".png";
    return files;
}

// Every file an install holds, relative to the prefix, sorted.
inline QStringList ExpectedInstalledFiles()
{
    QStringList files = CommandLineFiles() + DesktopFiles();
    files.sort();
    return files;
}

// The files below `root`, relative to it, sorted.
inline QStringList FilesBelow(const QString& root)
{
    QStringList files;
    QDirIterator walk(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(root).relativeFilePath(walk.next());
    files.sort();
    return files;
}

// The installed programs under a Qt platform that needs no display.
inline TFinishedRun RunInstalled(const QString& program, const QStringList& arguments)
{
    auto environment = ProgramEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return RunToEnd(program, arguments, environment);
}
