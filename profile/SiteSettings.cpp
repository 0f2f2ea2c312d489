#include "SiteSettings.h"

#include "SondeIdentity.h"

#include <QSettings>

namespace {

std::optional<std::string> TextSetting(const QSettings& settings, const char* key)
{
    return IdentityField(settings.value(QString::fromLatin1(key)).toString().toStdString());
}

}  // namespace

TSiteSettings ReadSiteSettings()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(K5_MAKER),
                             QStringLiteral(K5_PROGRAM_NAME));
    TSiteSettings site;
    site.Operator = TextSetting(settings, OperatorKey);
    site.Station = TextSetting(settings, StationKey);
    site.SondeRequired = settings.value(QString::fromLatin1(SondeRequiredKey), false).toBool();
    bool isNumber = false;
    const int hours = settings.value(QString::fromLatin1(SharedNameHoursKey)).toInt(&isNumber);
    if (isNumber && hours >= 0)
        site.SharedNameHours = hours;
    return site;
}
