/*
 * Finds a recent attempt that gave the same name to another sonde and words the notice about it.
 */
#include "SharedName.h"

#include "HistoryFields.h"
#include "ShownQText.h"

#include <QCoreApplication>

std::optional<THistoryEntry> SharedNameAttempt(const std::string& path, const THistoryAttempt& attempt, int hours,
                                               std::chrono::system_clock::time_point now)
{
    if (hours <= 0 || !attempt.Identity.Sonde)
        return std::nullopt;
    try {
        // With `hours` 24 the search begins one day before `now`. The temporary reader is gone
        // once the result is built.
        return THistoryReader(path).SameNameElsewhere(attempt, now - std::chrono::hours(hours));
    } catch (const EHistoryUnavailable&) {
        return std::nullopt;
    }
}

QString SharedNameText(const THistoryEntry& other)
{
    const THistoryAttempt& attempt = other.Attempt;
    // The macro only marks the text; translate() below looks it up under the same context.
    const char* text = attempt.Callsign
                           ? QT_TRANSLATE_NOOP("History", "The callsign \"%1\" was programmed into sonde \"%2\" at %3.")
                           : QT_TRANSLATE_NOOP("History", "The identifier \"%1\" was programmed into sonde \"%2\" at %3.");
    // One arg() call fills all three places together, so a "%2" within a recorded name is not
    // substituted.
    return QCoreApplication::translate("History", text)
        .arg(ShownQText(ShownName(other)), ShownQText(attempt.Identity.Sonde.value_or(std::string())),
             LocalTimeText(other.Started));
}
