/*
 * Resolves each site setting from two QSettings stores, the user's and the machine's, into one
 * value that also tells where it came from. ReadSiteSettings asks the one-argument SiteValue for
 * each key; that opens both stores and hands them to the three-argument overload, which alone
 * holds the rule of precedence. In a portable copy only the user's store moves beside the
 * programs, while the machine's stays where the system keeps it.
 */
#include "SiteSettings.h"

#include "PortableCopy.h"
#include "SondeIdentity.h"

#include <QCoreApplication>
#include <QDir>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SiteSettings)
};

std::optional<std::string> TextSetting(const TSiteValue& value)
{
    return IdentityField(value.Value.toString().toStdString());
}

std::optional<QString> PathSetting(const TSiteValue& value)
{
    // A path of blanks alone counts as not set, so callers get no path rather than an empty one.
    const QString text = value.Value.toString().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

QSettings UserSettingsStore()
{
    if (const std::optional<QString> folder = PortableFolder())
        return QSettings(*folder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(K5_MAKER),
                     QStringLiteral(K5_PROGRAM_NAME));
}

QSettings MachineSettingsStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral(K5_MAKER),
                     QStringLiteral(K5_PROGRAM_NAME));
}

QString StartProfileFolder()
{
    if (const std::optional<QString> folder = PortableFolder())
        return *folder + QStringLiteral("/profiles");
    return QDir::homePath();
}

TSiteValue SiteValue(const char* key)
{
    // The user's scope would fall back to the machine's by itself and hide where a value came from.
    QSettings user = UserSettingsStore();
    user.setFallbacksEnabled(false);
    return SiteValue(key, &user, MachineSettingsStore());
}

TSiteValue SiteValue(const char* key, const QSettings* user, const QSettings& machine)
{
    const QString name = QString::fromLatin1(key);
    // A lock needs both the value and the name in the machine's file: Site/Port listed in
    // Site/Locked without a Site/Port value there locks nothing, and the user's value still wins.
    const bool locked = machine.contains(name) &&
                        machine.value(QString::fromLatin1(LockedKeysKey)).toStringList().contains(name);
    if (user != nullptr && user->contains(name) && !locked)
        return {user->value(name), false, false};
    if (machine.contains(name))
        return {machine.value(name), true, locked};
    return {};
}

QString LockedReason()
{
    return Texts::tr("Set for every user of this machine and locked in %1")
        .arg(MachineSettingsStore().fileName());
}

TSiteSettings ReadSiteSettings()
{
    TSiteSettings site;
    const TSiteValue operatorValue = SiteValue(OperatorKey);
    const TSiteValue stationValue = SiteValue(StationKey);
    const TSiteValue port = SiteValue(SitePortKey);
    site.Operator = TextSetting(operatorValue);
    site.Station = TextSetting(stationValue);
    site.SondeRequired = SiteValue(SondeRequiredKey).Value.toBool();
    bool isNumber = false;
    // A missing key or a text such as "abc" clears isNumber, and -1 fails the range, so each
    // leaves the default of 12; 0 is taken as it stands.
    const int hours = SiteValue(SharedNameHoursKey).Value.toInt(&isNumber);
    if (isNumber && hours >= 0)
        site.SharedNameHours = hours;
    site.Port = PathSetting(port);
    site.Profile = PathSetting(SiteValue(SiteProfileKey));
    site.PortLocked = port.Locked;
    site.OperatorLocked = operatorValue.Locked;
    site.StationLocked = stationValue.Locked;
    return site;
}
