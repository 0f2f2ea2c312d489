#pragma once
// A calibration budget as the command line prints it: its lines (fit, decode), its fields under --json,
// and its table of readings (fit --table) as aligned text, CSV or JSON.

#include "CalibrationBudget.h"

#include <QCborMap>
#include <QCborValue>

#include <iosfwd>
#include <string>
#include <vector>

// The budget's lines in the user's language, volts with the locale's decimal separator, each after
// `indent` and ending in a line break.
std::string BudgetText(const TCalibrationBudget& budget, const std::string& indent = "");

// The budget as --json fields: {"equation": "(38 x reading - 3887) / 311", "resolution": 0.1222...,
// "representable": {"first": 103, "last": 1023} or null, "calibrated": {"first": 103, "last": 920} or
// null, "largest_deviation_calibrated": {"reading": 757, "input": 3.7, "deviation": -0.99756...,
// "counts": -1} or null, "largest_deviation": the same over the whole range or null}. Without a divisor
// the resolution is null too.
QCborMap BudgetJson(const TCalibrationBudget& budget);

enum class TTableFormat { Text, Csv, Json };

// The readings 0, step, 2 x step, ... and the top reading, each with its input (volts or Hz), the exact
// value, the value sent, the deviation from the calibration line and whether the equation represents it.
std::vector<TBudgetPoint> TableRows(const TCalibrationBudget& budget, int step);

// Prints `rows` on `out` in `format`: text in columns under translated headings, volts with the locale's
// decimal separator; CSV under the heading "reading,input,exact,sent,deviation,representable", numbers
// with "."; JSON as one array of objects with those keys.
void PrintTable(std::ostream& out, const TCalibrationBudget& budget, const std::vector<TBudgetPoint>& rows,
                TTableFormat format);
