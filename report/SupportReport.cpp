#include "SupportReport.h"

#include "HistoryFields.h"
#include "NetworkConnection.h"
#include "PortCheck.h"
#include "ProgrammingHistory.h"
#include "ShownQText.h"
#include "StoredSettings.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <vector>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DeviceAccess.h"
#endif

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SupportReport)
};

QString Heading(const QString& title)
{
    return QStringLiteral("== %1 ==").arg(title);
}

QString CompilerName()
{
#if defined(__clang__)
    return QStringLiteral(__VERSION__);
#elif defined(__GNUC__)
    return QStringLiteral("GCC " __VERSION__);
#else
    return Texts::tr("unknown");
#endif
}

QStringList ProgramSection()
{
    return {Heading(Texts::tr("Program")),
            Texts::tr("Version: %1").arg(QStringLiteral(K5_VERSION)),
            Texts::tr("Compiler: %1").arg(CompilerName()),
            Texts::tr("Build type: %1").arg(QStringLiteral(K5_BUILD_TYPE)),
            Texts::tr("Qt built against: %1").arg(QStringLiteral(QT_VERSION_STR))};
}

QStringList SystemSection()
{
    return {Heading(Texts::tr("System")),
            Texts::tr("System: %1").arg(ShownQText(QSysInfo::prettyProductName())),
            Texts::tr("Kernel: %1 %2")
                .arg(ShownQText(QSysInfo::kernelType()), ShownQText(QSysInfo::kernelVersion())),
            Texts::tr("Qt run with: %1")
                .arg(ShownQText(QString::fromLatin1(qVersion())))};
}

// The variables that choose the language and the number format, as this process sees them.
constexpr const char* LocaleVariables[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"};

QString EnvironmentValue(const char* name);

QStringList LocaleSection()
{
    const QLocale system = QLocale::system();
    QStringList lines{Heading(Texts::tr("Locale")),
                      Texts::tr("System locale: %1").arg(ShownQText(system.name())),
                      Texts::tr("Languages: %1")
                          .arg(ShownQText(system.uiLanguages().join(QStringLiteral(", "))))};
    for (const char* name : LocaleVariables)
        lines.append(qEnvironmentVariableIsSet(name)
                         ? QStringLiteral("%1=%2").arg(QLatin1String(name), EnvironmentValue(name))
                         : Texts::tr("%1 is not set").arg(QLatin1String(name)));
    return lines;
}

// The most of the settings file that is read: the program writes a few hundred bytes there.
constexpr qint64 MaxSettingsBytes = 64 * 1024;

// The stored keys of `settings` by name, each value on a line of its own and escaped; nothing else of
// the file (a key of another program, a password put there by hand) is shown.
QStringList StoredSettingsLines(const QSettings& settings)
{
    QStringList lines;
    for (const char* key : StoredSettingsKeys) {
        const QString name = QString::fromLatin1(key);
        if (!settings.contains(name)) {
            lines.append(Texts::tr("%1 is not set").arg(name));
            continue;
        }
        const QStringList values = settings.value(name).toStringList();
        for (const QString& value : values)
            lines.append(QStringLiteral("%1=%2").arg(name, ShownQText(value)));
        if (values.isEmpty())
            lines.append(name + QLatin1Char('='));
    }
    return lines;
}

#ifndef _WIN32

// The variable's bytes as they are: a value that is not UTF-8 is shown byte by byte.
QString EnvironmentValue(const char* name)
{
    return ShownQText(qgetenv(name).toStdString());
}

// The desktop program's settings file, where QSettings keeps its native format for the user's scope.
QString SettingsFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/" K5_MAKER "/" K5_PROGRAM_NAME ".conf");
}

// Read by the report itself, never by QSettings on its name: that would open a FIFO there and wait for
// good, follow a link anywhere and read a file of any size. The bytes read are handed to QSettings in
// a copy of the report's own.
QStringList SettingsSection()
{
    const QString path = SettingsFileName();
    QStringList lines{Heading(Texts::tr("Settings")),
                      Texts::tr("Settings file: %1").arg(ShownQText(path))};
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        lines.append(Texts::tr("There is no settings file."));
        return lines;
    }
    const TWholeFileBytes file = ReadWholeFile(path, MaxSettingsBytes, TLinkRule::OwnFiles);
    QTemporaryFile copy;
    const bool copied = file.Read() && copy.open() && copy.write(file.Bytes) == file.Bytes.size() && copy.flush();
    if (!copied) {
        const QString reason = file.TooLarge ? Texts::tr("larger than 64 KiB")
                               : !file.Read() ? file.Failure
                                              : copy.errorString();
        lines.append(Texts::tr("The settings file cannot be read: %1")
                         .arg(ShownQText(reason)));
        return lines;
    }
    return lines << StoredSettingsLines(QSettings(copy.fileName(), QSettings::IniFormat));
}

// The kernel's driver of the tty at `path` (links followed), as sysfs names it; empty when unknown.
QString DriverOf(const QString& path)
{
    const QString device = QFileInfo(QFileInfo(path).canonicalFilePath()).fileName();
    if (device.isEmpty())
        return {};
    return QFileInfo(QFileInfo(QStringLiteral("/sys/class/tty/%1/device/driver").arg(device)).canonicalFilePath())
        .fileName();
}

// The processes that have the device at `path` open, "name (process id)" each.
QStringList HoldersOf(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    QStringList holders;
    for (const TDeviceHolder& holder : DeviceHolders(status.st_rdev))
        holders.append(Texts::tr("%1 (process %2)")
                           .arg(ShownQText(holder.Name))
                           .arg(holder.Pid));
    return holders;
}

QStringList GroupNames()
{
    std::vector<gid_t> ids(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    ids.resize(static_cast<std::size_t>(std::max(getgroups(static_cast<int>(ids.size()), ids.data()), 0)));
    ids.insert(ids.begin(), getgid());
    QStringList names;
    for (const gid_t id : ids) {
        const group* entry = getgrgid(id);
        const QString name = entry != nullptr ? ShownQText(std::string(entry->gr_name)) : QString::number(id);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

#else

// Windows keeps the environment in UTF-16: its text is the value.
QString EnvironmentValue(const char* name)
{
    return ShownQText(qEnvironmentVariable(name));
}

// The settings are in the registry, which QSettings reads without any of a file's surprises.
QStringList SettingsSection()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(K5_MAKER),
                             QStringLiteral(K5_PROGRAM_NAME));
    return QStringList{Heading(Texts::tr("Settings")),
                       Texts::tr("Settings file: %1")
                           .arg(ShownQText(settings.fileName()))}
           << StoredSettingsLines(settings);
}

QString DriverOf(const QString&)
{
    return {};
}

QStringList HoldersOf(const QString&)
{
    return {};
}

QStringList GroupNames()
{
    return {};
}

#endif

QStringList DevicesSection(const TSerialDeviceSource& source)
{
    QStringList lines{Heading(Texts::tr("Serial devices"))};
    const TSerialDeviceList devices = source.Devices();
    if (devices.isEmpty())
        lines.append(Texts::tr("This machine knows no serial device."));
    for (const TSerialDevice& device : devices) {
        lines.append(DeviceListLine(device));
        if (const QString driver = DriverOf(device.Path); !driver.isEmpty())
            lines.append(Texts::tr("   driver: %1").arg(ShownQText(driver)));
        if (const QStringList holders = HoldersOf(device.Path); !holders.isEmpty())
            lines.append(Texts::tr("   held open by: %1")
                             .arg(holders.join(QStringLiteral(", "))));
    }
    return lines;
}

QStringList GroupsSection()
{
    const QStringList names = GroupNames();
    return {Heading(Texts::tr("Groups")),
            names.isEmpty() ? Texts::tr("Not known on this system.")
                            : names.join(QLatin1Char(' '))};
}

// The station network: the server the setting names, never a secret of it, and the history's last
// successful sync.
QStringList NetworkSection(const std::function<bool()>& stop)
{
    QStringList lines{Heading(QCoreApplication::translate("SupportReport", "Station network"))};
    const std::string server = NetworkServerShown(ReadNetworkSetting());
    lines << (server.empty() ? QCoreApplication::translate("SupportReport", "No server configured.")
                             : QCoreApplication::translate("SupportReport", "Server: %1").arg(ShownQText(server)));
    try {
        const std::optional<THistorySync> last = THistoryReader(HistoryPath(), stop).LastSync();
        lines << (last ? QCoreApplication::translate("SupportReport", "Last sync: %1 to %2")
                             .arg(LocalTimeText(last->At), ShownQText(last->Server))
                       : QCoreApplication::translate("SupportReport", "Last sync: never"));
    } catch (const EHistoryUnavailable& e) {
        lines << QString::fromStdString(e.what());
    }
    return lines;
}

QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown.append(QString::fromStdString(line));
    return shown;
}

// The newest attempts with their traces, then the check of the newest attempt's port.
QStringList AttemptsAndCheckSections(const TSerialDeviceSource& devices, const std::function<bool()>& stop)
{
    const std::string path = HistoryPath();
    QStringList attempts{Heading(Texts::tr("Latest attempts")),
                         Texts::tr("Programming history: %1").arg(ShownQText(path))};
    std::vector<THistoryTrace> traced;
    QString unreadable;
    try {
        THistoryReader reader(path, stop);
        for (const THistoryEntry& entry : reader.Newest(0, ReportedAttempts))
            if (std::optional<THistoryTrace> one = reader.Traced(entry.Id))
                traced.push_back(std::move(*one));
    } catch (const EHistoryUnavailable& e) {
        unreadable = Texts::tr("The programming history cannot be read: %1")
                         .arg(QString::fromStdString(e.what()));
        attempts.append(unreadable);
    }
    if (traced.empty() && unreadable.isEmpty())
        attempts.append(Texts::tr("No attempt is recorded."));
    for (const THistoryTrace& attempt : traced)
        attempts << QString() << Lines(AttemptTraceText(attempt).Lines);

    // With no history to read, the port last used is not known either, which is not "no port".
    if (traced.empty())
        return attempts << QString() << Heading(Texts::tr("Port check"))
                        << (unreadable.isEmpty()
                                ? Texts::tr("No port has been used yet.")
                                : unreadable);
    const std::string& port = traced.front().Entry.Attempt.Port;
    attempts << QString()
             << Heading(Texts::tr("Port check of %1").arg(ShownQText(port)));
    // A name that is not text cannot be opened as the attempt named it: checking its text would check
    // another name.
    const QString portText = QString::fromStdString(port);
    if (portText.toStdString() != port)
        return attempts << Texts::tr("Not checked: the port's name is not UTF-8 text.");
    TPortCheck check(devices);
    return attempts << PortCheckLines(check.Run(portText, {}));
}

// Where a file named `path` is or would be: links, "." and ".." resolved in the name and in its
// folder, so that two names of one file answer the same whether it exists yet or not.
QString ResolvedName(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

}  // namespace

bool IsHistoryFile(const QString& path)
{
#ifdef _WIN32
    constexpr Qt::CaseSensitivity FileNames = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity FileNames = Qt::CaseSensitive;
#endif
    const QString target = ResolvedName(path);
    const QString history = QString::fromStdString(HistoryPath());
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (ResolvedName(history + QLatin1String(suffix)).compare(target, FileNames) == 0)
            return true;
    return false;
}

QString SupportReportText(const TSerialDeviceSource& devices, const std::function<bool()>& stop)
{
    const QList<QStringList> sections{ProgramSection(),          SystemSection(),
                                      LocaleSection(),           DevicesSection(devices),
                                      GroupsSection(),           AttemptsAndCheckSections(devices, stop),
                                      NetworkSection(stop),      SettingsSection()};
    QStringList lines{Texts::tr("%1 support report, written %2")
                          .arg(QStringLiteral(K5_PROGRAM_NAME),
                               QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))};
    for (const QStringList& section : sections)
        lines << QString() << section;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString SupportReportFileName(const QDateTime& now)
{
    return QStringLiteral("nimbrel-k5-report-%1.txt").arg(now.toString(QStringLiteral("yyyyMMdd-HHmm")));
}

void WriteSupportReport(const QString& path, const QString& text)
{
    const auto notSaved = [&path](const QString& reason) {
        return EReportNotSaved((ShownQText(path) + QStringLiteral(": ") + ShownQText(reason)).toStdString());
    };
    if (IsHistoryFile(path))
        throw notSaved(Texts::tr(
            "this file belongs to the programming history; write the report to another file"));
    // The report quotes the history, which only its user may read.
    const QByteArray bytes = text.toUtf8();
    if (const QString reason = WriteWholeFile(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        !reason.isEmpty())
        throw notSaved(reason);
}
