// The Debian package as the build makes it: its name, its control fields, the installed files and
// nothing else, the libraries it needs declared, and no errors for Debian's package checker.

#include "InstalledFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string Trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

TEST(Package, HoldsTheInstallDeclaresItsNeedsAndPassesTheChecker)
{
    QTemporaryDir output;
    const auto packed = RunToEnd(K5_CPACK, {"-G", "DEB", "-B", output.path(), "--config",
                                            K5_BUILD_DIR "/CPackConfig.cmake"});
    ASSERT_EQ(packed.ExitCode, 0) << packed.Out << packed.Err;
    const std::string architecture = Trimmed(RunToEnd("dpkg", {"--print-architecture"}).Out);
    const QString deb = output.filePath(QString::fromStdString("nimbrel-k5_" K5_VERSION "_" + architecture + ".deb"));
    ASSERT_TRUE(QFileInfo::exists(deb)) << packed.Out;

    struct Field {
        const char* Name;
        std::string Value;  // a pattern the whole value matches
    };
    const Field fields[] = {
        {"Package", "nimbrel-k5"},
        {"Version", K5_VERSION},
        {"Architecture", architecture},
        {"Section", "electronics"},
        {"Priority", "optional"},
        {"Maintainer", K5_MAKER " <[^>]+@[^>]+>"},
        {"Homepage", "https://" K5_WEB_ADDRESS},
        // Found by dpkg-shlibdeps in the programs, with versions.
        {"Depends", ".*libc6 \\(>= [^)]+\\).*libqt6svg6 \\(>= [^)]+\\).*libqt6widgets6 \\(>= [^)]+\\).*libsqlite3-0 \\(>= [^)]+\\).*"},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.Name);
        const std::string value = Trimmed(RunToEnd("dpkg-deb", {"--field", deb, field.Name}).Out);
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(QString::fromStdString(field.Value)))
                        .match(QString::fromStdString(value))
                        .hasMatch())
            << value;
    }

    // The files, owned by root, and no maintainer scripts: Debian's triggers refresh the menus.
    const QString contents = QString::fromStdString(RunToEnd("dpkg-deb", {"--contents", deb}).Out);
    QStringList files;
    for (const QString& line : contents.split('\n', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(line.contains(" root/root ")) << line.toStdString();
        if (!line.startsWith('d'))
            files << line.section(" ./usr/", 1);
    }
    files.sort();
    EXPECT_EQ(files.join("\n").toStdString(), ExpectedInstalledFiles().join("\n").toStdString());
    const std::string control = RunToEnd("dpkg-deb", {"--info", deb}).Out;
    for (const char* script : {"preinst", "postinst", "prerm", "postrm"})
        EXPECT_FALSE(QString::fromStdString(control).contains(script)) << control;

    const auto checked = RunToEnd("lintian", {"--no-tag-display-limit", deb});
    EXPECT_FALSE(QRegularExpression("^E: ", QRegularExpression::MultilineOption)
                     .match(QString::fromStdString(checked.Out))
                     .hasMatch())
        << checked.Out;
}

} // namespace
