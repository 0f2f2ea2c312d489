#pragma once
// What a channel's calibration gives, shown beside the dialog's fields while the operator types: the
// equation the sonde would get, the lines of its budget (what it sends, how far that lies from the
// calibration line, where it can represent a reading, its resolution), a plot of the same, and "What
// the sonde sends" for one input the operator types. A calibration the fit refuses shows why, in the
// words of the error box OK would show, and no plot.
//
//   view->Show(ctManual, {"0.5", "4.5", "0", "100"});

#include "CalibrationBudget.h"
#include "CalibrationRules.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class TCalibrationPlot;
struct TCalibrationPlotData;

// What the plot draws of `budget`: the values sent and their deviation at every reading the equation
// can represent, the calibration line across the whole range and its two points (a manual channel),
// the representable span; volts or Hz across.
TCalibrationPlotData PlotDataOf(const TCalibrationBudget& budget);

// The error box's text for a fit that was not accepted, as the channel dialog's OK shows it: the
// faults' list and the separator advice on `texts` (the four calibration texts), or the fit's message.
QString CalibrationRefusalText(const TManualFitOutcome& outcome, TChannelKind kind, const std::vector<std::string>& texts);

// A channel row's tool tip: its `hint`, then `config`'s equation in force and, for a manual one, its
// largest deviation from the calibration line.
QString CalibrationTip(const QString& hint, const TBaseChannelConfig& config);

class TCalibrationView : public QWidget {
    Q_OBJECT

public:
    // The room it takes beside a dialog's fields, in design pixels (grown with the font as the
    // dialog's own).
    static constexpr int DesignWidth = 450;
    static constexpr int DesignHeight = 600;

    explicit TCalibrationView(TChannelKind kind, QWidget* parent = nullptr);
    ~TCalibrationView() override;

    // Fits and shows what the calculation `calcType` gives: a standard equation, or the manual fit of
    // `texts` (X1, X2, Y1, Y2 as typed) read with the user's decimal separator.
    void Show(int32_t calcType, const std::array<std::string, 4>& texts);

    // Controls, named as their objectName.
    QLabel* Equation;        // the equation, or empty where the fit refused
    QLabel* Budget;          // the budget's lines, or why the fit refused
    TCalibrationPlot* Plot;  // hidden where the fit refused
    QLineEdit* SendsInput;   // a voltage or frequency
    QLabel* SendsValue;      // what the sonde sends for it

private:
    void ShowSent();

    TChannelKind Kind;
    // The budget shown; nothing where the fit refused.
    std::optional<TCalibrationBudget> Shown;
};
