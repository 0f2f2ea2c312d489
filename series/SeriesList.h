#pragma once
// The sondes of a series, in the order they are programmed: read from a small CSV list or counted up
// from a first sonde. Each sonde may bring its own callsign or identifier and delay; what it leaves out
// is the profile's. The list is data: its words and keys never change with the language.

#include "Exception.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TSeriesSonde {
    std::string Sonde;                      // the label on the sonde
    std::optional<std::string> Callsign;    // radio mode, instead of the profile's
    std::optional<std::string> Identifier;  // serial mode, instead of the profile's
    std::optional<std::string> Delay;       // ms as text, instead of the profile's

    friend bool operator==(const TSeriesSonde&, const TSeriesSonde&) = default;
};

// A list that does not read: "line 3: ..." in English marked for translation ("SeriesList"), with the
// line number as the list has it.
class ESeriesListRefused : public Exception {
public:
    using Exception::Exception;
};

// The columns a list's first line may name, in any order; `sonde` is required, each at most once.
inline constexpr const char* SeriesListColumns[] = {"sonde", "callsign", "identifier", "delay"};

// The sondes of a CSV list: a first line naming its columns (SeriesListColumns), then one sonde a line,
// cells separated by commas and trimmed, an empty cell leaving the profile's value; blank lines and
// lines starting with "#" are passed over. A sonde named twice, a line with more cells than columns, a
// line without a sonde and a list without sondes are refused. Raises ESeriesListRefused.
std::vector<TSeriesSonde> ReadSeriesList(std::string_view csv);

// `text` with the last run of digits in it counted up by `steps`, as wide as it was or wider when the
// number needs it ("K5-0099" + 1 = "K5-0100", "A9" + 1 = "A10"); nothing when `text` holds no digit.
std::optional<std::string> CountedUp(const std::string& text, int steps);

// `count` sondes from `first` on, each label counted up from the one before (CountedUp), and with the
// identifier `identifier` counted up alongside where it is given. Raises ESeriesListRefused when `first`
// holds no number to count, or `count` is below 1.
std::vector<TSeriesSonde> CountedSeries(const std::string& first, int count,
                                        const std::optional<std::string>& identifier);
