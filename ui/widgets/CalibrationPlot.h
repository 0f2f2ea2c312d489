#pragma once
// A channel's calibration drawn: the converter's range across (volts or Hz), the calibrated value up,
// the calibration line, its two points, the whole numbers the sonde sends, the readings the
// equation can represent, and the deviation of the sent value from the line on a second axis at the
// right. It draws the plain data it is given and judges nothing; the series come from the
// calibration's budget.
//
//   plot->SetData(data);   // draws data; an empty TCalibrationPlotData leaves the plot empty
//
// The lines are told apart by their pattern as well as their colour, each colour keeps 3:1 against
// the plot's background in a light and a dark palette, and every measure follows the font.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

struct TPlotPoint {
    double X = 0;
    double Y = 0;
};

struct TPlotSpan {
    double Low = 0;
    double High = 0;
};

struct TCalibrationPlotData {
    QString XTitle;                        // "Volts" or "Hz"
    TPlotSpan XRange;                      // the converter's whole range in XTitle's unit
    std::vector<TPlotPoint> Line;          // the calibration line; empty for a standard equation
    std::vector<TPlotPoint> Points;        // the two calibration points; empty alike
    std::vector<TPlotPoint> Sent;          // the whole number sent at each reading, ascending in X
    std::optional<TPlotSpan> Representable; // where the equation's numerator stays within 0..65535
    std::vector<TPlotPoint> Deviation;     // the sent value minus the line, calibrated units

    bool Empty() const { return Sent.empty(); }
};

// Round tick values for an axis over [low, high]: multiples of 1, 2 or 5 times a power of ten, as
// many as fit `most` (at least two where low < high), and the decimals their labels need.
struct TAxisTicks {
    std::vector<double> Values;
    int Decimals = 0;
};
TAxisTicks RoundTicks(double low, double high, int most);

// A tick's label with the user's decimal separator.
QString TickLabel(double value, int decimals);

// The plot's colours against `background`: each keeps at least PlotContrast against it.
struct TPlotColours {
    QColor Line, Points, Sent, Deviation, Outside, Axis;
};
inline constexpr double PlotContrast = 3.0;
TPlotColours PlotColoursOn(const QColor& background, const QColor& text);

class TCalibrationPlot : public QWidget {
    Q_OBJECT

public:
    explicit TCalibrationPlot(QWidget* parent = nullptr);

    void SetData(TCalibrationPlotData data);
    const TCalibrationPlotData& Data() const { return PlotData; }

    // The ticks the axes show for the data and the plot's size: the converter's range across, the
    // calibrated values up (the sent values and the line together), the deviation at the right.
    TAxisTicks XTicks() const;
    TAxisTicks YTicks() const;
    TAxisTicks DeviationTicks() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The legend's entries for the data, and in how many columns they fit.
    QStringList LegendTexts() const;
    int LegendColumns() const;
    // How many ticks fit along `pixels` with labels of the font's size.
    int TicksAlong(int pixels, bool across) const;
    QRect PlotArea() const;

    TCalibrationPlotData PlotData;
};
