#pragma once
// What the sonde sends for every reading it can take under one integer equation, and how far that is
// from the operator's calibration line: the equation's budget. The window's channel dialogs (their lines
// and their plot) and the command line (fit, decode) show the same budget.
//
// The sonde's arithmetic, as this tool assumes it: for a reading r (converter steps 0 to 1023 on channels
// 1 to 7, Hz 0 to 25000 on channel 8) it sends the whole number (M x r + O) / D, the division truncating
// toward zero, as C++'s integer division does. The sonde's own arithmetic lies outside this tool; what it
// makes of a numerator outside 0..65535 is unknown, so such readings are "outside what the equation can
// represent" and named so.
//
// Everything is computed once, in one pass over the readings (25001 for channel 8), and kept.

#include "CalibrationRules.h"
#include "ChannelConfiguration.h"
#include "Translatable.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The three numbers of a channel's integer equation.
struct TEquationNumbers {
    int32_t Multiplier = 1;
    int32_t Offset = 0;
    int32_t Divisor = 1;

    friend bool operator==(const TEquationNumbers&, const TEquationNumbers&) = default;
};

// The equation in force in `config`: the manual one or the built-in one its CalcType names.
TEquationNumbers EquationOf(const TBaseChannelConfig& config);

// The largest numerator the sonde's 16-bit arithmetic holds; the smallest is 0.
inline constexpr int64_t MaxNumerator = 65535;

// The top reading of a channel kind: 1023 converter steps, or 25000 Hz.
int32_t TopReadingOf(TChannelKind kind);

// What the converter's input is at `reading`: volts (reading x 5 / 1023) for a voltage channel, Hz
// (the reading itself) for the frequency channel.
double InputOfReading(TChannelKind kind, int32_t reading);

// The reading nearest to `input` (volts or Hz) on the same scale, halves to even, held within 0 to the
// top reading: what "What the sonde sends" looks up for a typed voltage.
int32_t ReadingOfInput(TChannelKind kind, double input);

// M x reading + O, in 64 bits (no 32-bit equation overflows it).
int64_t Numerator(const TEquationNumbers& equation, int32_t reading);

// Whether the numerator at `reading` lies within 0..65535.
bool Representable(const TEquationNumbers& equation, int32_t reading);

// The whole number the sonde sends at `reading`: the numerator divided by D, truncated toward zero.
// D must not be 0.
int64_t SentValue(const TEquationNumbers& equation, int32_t reading);

// The operator's calibration line, in readings: the value Y1 at reading X1 and Y2 at X2 (X1 < X2;
// readings as the fit reads them, so 0.5 V is 102.3 steps).
struct TCalibrationLine {
    double X1 = 0, X2 = 1;
    int32_t Y1 = 0, Y2 = 1;

    double Slope() const;                // calibrated units per step (per Hz)
    double At(double reading) const;     // the line's value at `reading`
};

// The calibration line of a manual `config` as its four texts read (volts with `decimalSeparator`);
// nothing when the texts do not read as a calibration the fit takes.
std::optional<TCalibrationLine> CalibrationLineOf(const TBaseChannelConfig& config,
                                                  std::string_view decimalSeparator);

// Readings First to Last, both included.
struct TReadingSpan {
    int32_t First = 0, Last = 0;

    friend bool operator==(const TReadingSpan&, const TReadingSpan&) = default;
};

// One reading in the budget: what the plot draws and the table prints.
struct TBudgetPoint {
    int32_t Reading = 0;     // converter steps or Hz
    double Input = 0;        // volts or Hz
    double Exact = 0;        // (M x reading + O) / D without rounding; NaN when D is 0
    int64_t Sent = 0;        // SentValue; 0 when D is 0
    bool Representable = false; // the numerator lies within 0..65535 (and D is not 0)
    double Line = 0;         // the calibration line's value; NaN without a calibration line
    double Deviation = 0;    // Sent - Line; NaN without a calibration line
};

// The largest deviation of the sent value from the calibration line over some readings.
struct TLargestDeviation {
    double Value = 0;        // Sent - Line at Reading, the largest in magnitude (the lowest reading on ties)
    int32_t Reading = 0;
    // The same as a count of whole calibrated units: Sent minus the line's value rounded to the nearest
    // whole number (halves to even), at Reading.
    int64_t Counts = 0;
};

struct TCalibrationBudget {
    TChannelKind Kind = TChannelKind::Voltage;
    TEquationNumbers Equation;
    int32_t TopReading = 1023;
    std::optional<TCalibrationLine> Line;      // a manual channel's calibration, else nothing

    // Calibrated units per step (per Hz): M / D; NaN when D is 0.
    double Resolution = 0;
    // The readings whose numerator lies within 0..65535: one span, since the numerator is linear in the
    // reading; nothing when no reading is (or D is 0). The readings outside it are outside what the
    // equation can represent.
    std::optional<TReadingSpan> RepresentableSpan;
    // The integer readings within the calibration's [X1, X2]; nothing without a line or when no whole
    // reading lies in it.
    std::optional<TReadingSpan> CalibratedSpan;
    // The largest deviation over CalibratedSpan, and over the whole range 0 to TopReading; nothing without
    // a line (and, for the first, without a CalibratedSpan).
    std::optional<TLargestDeviation> InCalibratedSpan;
    std::optional<TLargestDeviation> OverWholeRange;

    // Every reading from 0 to TopReading, Points[r].Reading == r.
    std::vector<TBudgetPoint> Points;

    bool Divides() const { return Equation.Divisor != 0; }
};

// The budget of `equation` on a channel of `kind`, with the deviation from `line` when there is one.
TCalibrationBudget CalibrationBudget(TChannelKind kind, const TEquationNumbers& equation,
                                     const std::optional<TCalibrationLine>& line = std::nullopt);

// The budget of `config`'s equation in force; for a manual one (after a successful fit) with the line
// of its calibration texts.
TCalibrationBudget ChannelBudget(const TBaseChannelConfig& config, std::string_view decimalSeparator);

// The equation as the operator reads it: "(38 x reading - 3887) / 311".
std::string EquationText(const TEquationNumbers& equation);

// The budget's lines as the dialogs and the command line show them, volts with `decimalSeparator`:
// what is sent (the equation and its truncation), the resolution, the representable readings, and for a
// calibrated channel the largest deviations.
std::vector<TText> BudgetLines(const TCalibrationBudget& budget, std::string_view decimalSeparator);
