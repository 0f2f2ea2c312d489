#pragma once
// How a manual calibration is judged when the operator accepts it: the fit must succeed and come
// within 0.002 calibrated units per reading step, and each fault of the four texts has its mark
// and its line in the error list. The channel dialogs and the command line share these rules.

#include "ChannelConfiguration.h"
#include "Translatable.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class TChannelKind { Voltage, Frequency };

// The four calibration texts, in tab order.
enum class TCalibrationField { X1, X2, Y1, Y2 };

struct TCalibrationFault {
    uint16_t Bit;
    // Hint put on each field the fault marks; empty (no Short) where it marks none.
    std::array<THint, 4> Hints;
    const char* Line; // line of the error list
};

// The faults of one channel kind, in the order in which they are marked and listed.
const std::vector<TCalibrationFault>& CalibrationFaults(TChannelKind kind);

// The hints of the four fields when nothing is wrong with them.
const std::array<THint, 4>& CalibrationFieldHints(TChannelKind kind);

// The error list lines for `flags`, in handling order.
std::vector<std::string> CalibrationFaultLines(TChannelKind kind, uint16_t flags);

TChannelKind KindOf(const TBaseChannelConfig& config);

// The calculations by the names the command line and profiles use.
struct TCalculationName {
    const char* Name;
    int32_t CalcType;
};
inline constexpr std::array<TCalculationName, 6> CalculationNames{{
    {"raw", ctRaw},
    {"voltage", ctSensorVoltage},
    {"temperature", ctStandardTemperature},
    {"pressure", ctStandardPressure},
    {"humidity", ctStandardHumidity},
    {"manual", ctManual},
}};

// Whether a channel of `kind` offers `calcType`: a frequency channel is raw or manual only.
bool CalculationOffered(TChannelKind kind, int32_t calcType);

inline constexpr double MaxAcceptedFitError = 0.002;

struct TManualFitOutcome {
    enum TKind { Accepted, ErrorTooHigh, BadParameters, NoEquation } Kind;
    double Error = 0;         // the slope error of a fit (Accepted, ErrorTooHigh)
    uint16_t ErrorFlags = 0;  // the faults found (BadParameters)
    TText Message;            // what the operator is told (all but Accepted and BadParameters)
};

// Fits `config`'s manual equation from the texts it holds, as the operator's OK does. The fit's
// results stay in `config` whatever the outcome.
TManualFitOutcome FitManualEquation(TBaseChannelConfig& config, std::string_view decimalSeparator);
