#pragma once
// One sonde channel: whether it is transmitted, which calculation turns its raw reading into a
// value, and the two-point calibration a manual equation is fitted to.
// value = (multiplier * reading + offset) / divisor

#include "CalibrationRecord.h"
#include "Exception.h"
#include "Translatable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Calculation type codes. CalcType is a plain 32-bit field and may hold any value; the setup
// string reads it as an unsigned byte, so ctManual shows there as 255.
enum TCalcType : int32_t {
    ctRaw = 0,
    ctSensorVoltage = 1,
    ctStandardTemperature = 2,
    ctStandardPressure = 3,
    ctStandardHumidity = 4,
    ctManual = -1,
};

// Bad calibration texts; ErrorFlags holds one bit per fault (see TCalibrationFlag).
class ECalcParameters : public Exception {
public:
    static constexpr const char* Text = QT_TRANSLATE_NOOP("Core", "Invalid calculationParameters");
    explicit ECalcParameters(uint16_t errorFlags) : Exception(Text), ErrorFlags(errorFlags) {}
    uint16_t ErrorFlags;
};

// No integer equation within the sonde's limits fits the calibration.
class EEquation : public Exception {
public:
    static constexpr const char* Text = QT_TRANSLATE_NOOP("Core", "Cannot compute valid equation");
    EEquation() : Exception(Text) {}
};

// A setter answered a code that can never come while the settings rules hold.
class EInternalConfigError : public Exception {
public:
    using Exception::Exception;
};

// ErrorFlags bits of ECalcParameters.
enum TCalibrationFlag : uint16_t {
    cfX1Negative = 0x0001,
    cfX2NotPositive = 0x0002,
    cfY1TooLow = 0x0004,
    cfY2TooLow = 0x0008,
    cfX1AboveRange = 0x0010,
    cfX2AboveRange = 0x0020,
    cfY1TooHigh = 0x0040,
    cfY2TooHigh = 0x0080,
    cfX1NotNumber = 0x0100,
    cfX2NotNumber = 0x0200,
    cfY1NotInteger = 0x0400,
    cfY2NotInteger = 0x0800,
    cfXOrder = 0x1000,
    cfYEqual = 0x2000,
};

// A closed interval of allowed multipliers inside the fit. Intersecting intervals that do not
// overlap leaves Low above High: an empty interval.
struct TDoubleSpan {
    double Low = 0;
    double High = 1;

    TDoubleSpan() = default;
    TDoubleSpan(double a, double b) { SetSpan(a, b); }
    void SetSpan(double a, double b);
    void CopySpan(const TDoubleSpan& other) { *this = other; }
    void Intersect(const TDoubleSpan& other);
};

// A built-in equation of a channel kind, with the words the sonde's operators know it by.
struct TEquation;

class TBaseChannelConfig {
public:
    TBaseChannelConfig() = default;
    TBaseChannelConfig(const TBaseChannelConfig&) = delete;
    TBaseChannelConfig& operator=(const TBaseChannelConfig&) = delete;
    virtual ~TBaseChannelConfig() = default;

    std::string ChannelNumber;     // "1" to "8", set by the owner
    int32_t Multiplier = 1;        // manual equation
    int32_t Offset = 0;
    int32_t Divisor = 1;
    std::string X1, X2, Y1, Y2;    // calibration texts exactly as typed
    TText ManualDescription;       // written by a successful CalculateEquation
    int32_t CalcType = ctRaw;
    bool Used = false;             // the channel is transmitted
    TCalibrationRecord Record;     // how the calibration was made; kept while the channel is manual

    // The record of a manual channel, an empty one for any other: a built-in equation has no
    // calibration of the operator's to record.
    TCalibrationRecord RecordInForce() const;

    // The equation in force: the manual one, or the built-in one that CalcType names; its
    // description for the user to read (CoreText), and in English.
    TText Description() const;
    std::string GetDescription() const;
    int32_t GetMultiplier() const;
    int32_t GetOffset() const;
    int32_t GetDivisor() const;

    // Copies every field, ChannelNumber included; the kinds are not compared.
    void Assign(const TBaseChannelConfig& source);

    // Fits the integer equation closest in slope to the calibration X1..Y2 and answers its slope
    // error. Bad texts raise ECalcParameters before anything changes. When no equation fits, raises
    // EEquation with Multiplier, Offset and Divisor set to 2147483647 and ManualDescription kept.
    // Volts (voltage kind) are read and described with `decimalSeparator`; the ends of each interval in
    // the description are set apart by its list separator (ListSeparator) in both kinds.
    virtual double CalculateEquation(std::string_view decimalSeparator = ".") = 0;

protected:
    // The built-in equation that CalcType names for this kind of channel; an "invalid" one for a code
    // the kind has none for.
    virtual const TEquation& BuiltInEquation() const = 0;

    // The check and fit shared by both kinds. `x1` and `x2` are the sensor range in readings, empty
    // when their text did not convert; `describe` words the fitted calibration from Y1 and Y2.
    double FitCalibration(std::optional<double> x1, std::optional<double> x2, double topReading,
                          const std::function<TText(int32_t y1, int32_t y2)>& describe);

private:
    // Searches the multipliers the sonde's 16-bit limits allow for the least slope error.
    double FitEquation(double x1, double x2, int32_t y1, int32_t y2, TText description);
};

// Channels 1 to 7: a 10-bit converter over 0 to 5 V, with the maker's built-in equations.
class TVoltageChannelConfig : public TBaseChannelConfig {
public:
    static constexpr double TopReading = 1023;
    static constexpr double TopVolts = 5.0;

    // The reading in converter steps of `volts` on the converter's scale: 5.0 V is 1023 steps.
    static double ReadingOfVolts(double volts) { return volts * TopReading / TopVolts; }

    double CalculateEquation(std::string_view decimalSeparator = ".") override;

protected:
    const TEquation& BuiltInEquation() const override;
};

// Channel 8: a frequency counter in Hz, raw or manual.
class TFrequencyChannelConfig : public TBaseChannelConfig {
public:
    static constexpr double TopReading = 25000;

    double CalculateEquation(std::string_view decimalSeparator = ".") override;

protected:
    const TEquation& BuiltInEquation() const override;
};
