/*
 * Draws a calibration chart: the sent values, the calibration line and its points against the left
 * axis, and the deviation as a filled band against the right one. SetData stores the data and asks
 * for a repaint; paintEvent then works out everything else afresh from the data, the font and the
 * widget's size. The legend's texts and columns fix the plot area, the area fixes how many ticks
 * fit, and the outermost ticks fix the mappings from values to pixels. The free functions choose
 * round ticks, pick colours by contrast and thin long series down to what the pixels can show.
 */
#include "CalibrationPlot.h"

#include "Colours.h"
#include "TextConversion.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The least and the largest Y of every series given.
TPlotSpan YSpanOf(std::initializer_list<const std::vector<TPlotPoint>*> series)
{
    // The bounds start crossed over, so the first point sets both. Without a point they stay
    // crossed, and the span falls back to 0 to 1.
    double low = INFINITY, high = -INFINITY;
    for (const auto* points : series)
        for (const TPlotPoint& point : *points) {
            low = std::min(low, point.Y);
            high = std::max(high, point.Y);
        }
    if (low > high)
        return {0, 1};
    return {low, high};
}

// The one of `light` and `dark` that reads better on `background`; `text` where neither keeps
// PlotContrast (a background of middling brightness).
QColor Legible(QColor light, QColor dark, const QColor& background, const QColor& text)
{
    // The choice goes by measured contrast, not by the parameters' names; on a tie the first
    // colour wins.
    const QColor best = Contrast(light, background) >= Contrast(dark, background) ? light : dark;
    return Contrast(best, background) >= PlotContrast ? best : text;
}

// Maps the data's units onto the plot area's pixels.
class TMapping {
public:
    // The divisions below need High above Low in both spans.
    TMapping(const QRectF& area, TPlotSpan x, TPlotSpan y) : Area(area), X(x), Y(y) {}
    double Px(double x) const { return Area.left() + (x - X.Low) / (X.High - X.Low) * Area.width(); }
    // Pixels grow downwards, so the value is taken off the bottom: with the bottom at 200 and a
    // height of 100, a value halfway up the span lands at 150.
    double Py(double y) const { return Area.bottom() - (y - Y.Low) / (Y.High - Y.Low) * Area.height(); }
    QPointF At(const TPlotPoint& point) const { return {Px(point.X), Py(point.Y)}; }

private:
    QRectF Area;
    TPlotSpan X, Y;
};

TPlotSpan SpanOf(const TAxisTicks& ticks)
{
    // The axis runs from the first tick to the last, not over the bare data, so both ends of the
    // frame carry a label. The ticks must not be empty.
    return {ticks.Values.front(), ticks.Values.back()};
}

// `points` as a line: where more of them fall on one pixel column than it can show (25001 readings
// of the frequency channel), the column keeps its first, least, largest and last value, so that no
// step of the sent values vanishes between two drawn ones.
QPolygonF Polyline(const std::vector<TPlotPoint>& points, const TMapping& map)
{
    QPolygonF line;
    size_t i = 0;
    while (i < points.size()) {
        // Only neighbours in the vector are gathered into a column, so the points must come in
        // order of X.
        const double column = std::floor(map.Px(points[i].X));
        const QPointF first = map.At(points[i]);
        double least = first.y(), largest = first.y();
        QPointF last = first;
        size_t next = i + 1;
        for (; next < points.size() && std::floor(map.Px(points[next].X)) == column; ++next) {
            last = map.At(points[next]);
            least = std::min(least, last.y());
            largest = std::max(largest, last.y());
        }
        line << first;
        // A lone point is drawn as it is. Several at heights 50, 40, 60 and 55 give 50, 40, 60,
        // 55: a vertical stroke over the whole range that leaves from the last value towards the
        // next column.
        if (next > i + 1)
            line << QPointF(first.x(), least) << QPointF(first.x(), largest) << last;
        i = next;
    }
    return line;
}

// The band `points` fill: in columns `columnWidth` pixels wide, from their least to their largest
// value, so that a deviation that swings within a few readings (the sonde's truncation) reads as the
// range it keeps to.
QPolygonF Band(const std::vector<TPlotPoint>& points, const TMapping& map, double columnWidth)
{
    QPolygonF upper, lower;
    size_t i = 0;
    while (i < points.size()) {
        const double column = std::floor(map.Px(points[i].X) / columnWidth);
        double least = map.At(points[i]).y(), largest = least;
        size_t next = i + 1;
        for (; next < points.size() && std::floor(map.Px(points[next].X) / columnWidth) == column; ++next) {
            least = std::min(least, map.At(points[next]).y());
            largest = std::max(largest, map.At(points[next]).y());
        }
        const double x = map.Px(points[i].X);
        upper << QPointF(x, least);
        // Prepending turns the lower edge round, so that upper followed by lower makes one closed
        // outline: along the least pixels to the right, then back along the largest to the left.
        lower.prepend(QPointF(x, largest));
        i = next;
    }
    return upper + lower;
}

// The legend looks at Marker first, then at the brush, and draws a line only when neither is set.
struct TLegendEntry {
    QString Text;
    QPen Pen;
    QBrush Brush;  // a hatched sample instead of a line
    bool Marker;   // a point's marker instead of a line
};

// `size` is the circle's radius and half the length of each stroke of the cross, so the marker is
// twice as wide.
void DrawMarker(QPainter& painter, QPointF at, double size)
{
    painter.drawEllipse(at, size, size);
    painter.drawLine(at - QPointF(size, 0), at + QPointF(size, 0));
    painter.drawLine(at - QPointF(0, size), at + QPointF(0, size));
}

// A screen reader meets the plot as a chart, read by its accessible name and description.
QAccessibleInterface* PlotFace(const QString& className, QObject* object)
{
    if (className == QLatin1String("TCalibrationPlot") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    // Null lets Qt go on looking for another interface for the object, so other widgets keep
    // theirs.
    return nullptr;
}

} // namespace

// Picks the first step of 1, 2, 5 or 10 times a power of ten that covers the range with at most
// `most` ticks. For 0 to 97 with 6 ticks the wanted step is 19.4 and the power 10: 10 is too
// small, 20 needs ticks 0 to 5, which is six, and the axis runs from 0 to 100.
TAxisTicks RoundTicks(double low, double high, int most)
{
    // The wanted step is divided by `most` - 1, so fewer than two would not do.
    most = std::max(most, 2);
    if (!(high > low)) {
        // A single value still gets an axis around it.
        const double half = std::max(std::fabs(low) * 0.1, 1.0);
        // A single 50 gets 5 on either side, 45 to 55; a single 3 gets the least half of 1, 2 to
        // 4.
        low -= half;
        high += half;
    }
    const double wanted = (high - low) / (most - 1);
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    constexpr std::array<double, 4> Factors{1, 2, 5, 10};
    // When no factor fits, the next round tries the same ones ten times larger.
    for (int grow = 0;; ++grow) {
        for (double factor : Factors) {
            const double step = factor * power * std::pow(10.0, grow);
            if (step < wanted * (1 - 1e-9))
                continue;
            // The small tolerance absorbs rounding: 0.3 / 0.1 comes out just under 3 and would
            // otherwise add a needless tick at 0.2.
            const double first = std::floor(low / step + 1e-9);
            const double last = std::ceil(high / step - 1e-9);
            if (last - first + 1 > most)
                continue;
            TAxisTicks ticks;
            for (double k = first; k <= last; ++k)
                ticks.Values.push_back(k * step == 0 ? 0 : k * step); // no "-0"
            // As many decimals as the step needs: 0.05 has a logarithm of about -1.3, rounded down
            // to -2, hence two; 20 gives a negative count, raised to none.
            ticks.Decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
            return ticks;
        }
    }
}

QString TickLabel(double value, int decimals)
{
    return QString::fromStdString(FormatDecimal(value, decimals, UserDecimalSeparator()));
}

TPlotColours PlotColoursOn(const QColor& background, const QColor& text)
{
    // The dark shade, meant for a light background, stands first in each pair. The colours fill
    // TPlotColours by position, so their order matters.
    return {
        Legible(QColor(0x1a, 0x56, 0xb8), QColor(0x86, 0xb6, 0xff), background, text),
        Legible(QColor(0x9c, 0x1f, 0x9c), QColor(0xf0, 0x8c, 0xf0), background, text),
        Legible(QColor(0x20, 0x20, 0x20), QColor(0xf0, 0xf0, 0xf0), background, text),
        Legible(QColor(0xa8, 0x52, 0x00), QColor(0xff, 0xb0, 0x5c), background, text),
        Legible(QColor(0xb0, 0x10, 0x10), QColor(0xff, 0x80, 0x80), background, text),
        Legible(QColor(0x40, 0x40, 0x40), QColor(0xd0, 0xd0, 0xd0), background, text),
    };
}

TCalibrationPlot::TCalibrationPlot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CalibrationPlot"));
    // The static's initialiser runs once, so the first plot installs the factory for all later
    // ones.
    static const bool faceInstalled = [] {
        QAccessible::installFactory(PlotFace);
        return true;
    }();
    (void)faceInstalled;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TCalibrationPlot::SetData(TCalibrationPlotData data)
{
    PlotData = std::move(data);
    update();
}

int TCalibrationPlot::TicksAlong(int pixels, bool across) const
{
    const QFontMetrics metrics(font());
    // A label across is about six digits wide, one up about two lines high.
    const int room = across ? metrics.horizontalAdvance(QStringLiteral("000000")) : 2 * metrics.height();
    // 600 pixels with labels 48 wide have room for 12 ticks, cut to 11; a tiny area still gets
    // two. The lower bound of 1 on `room` avoids a division by zero.
    return std::clamp(pixels / std::max(room, 1), 2, 11);
}

// The one source for which entries the legend has: the column count, the plot area and the
// painting all rely on it. Each text must match its entry in paintEvent's table, which is looked
// up by text. The sent value is listed even without data, so the legend has at least one row.
QStringList TCalibrationPlot::LegendTexts() const
{
    QStringList texts;
    if (!PlotData.Line.empty())
        texts << tr("Calibration line");
    if (!PlotData.Points.empty())
        texts << tr("Calibration points");
    texts << tr("Value sent");
    if (!PlotData.Deviation.empty())
        texts << tr("Deviation (right axis)");
    if (PlotData.Representable)
        texts << tr("Not representable");
    return texts;
}

int TCalibrationPlot::LegendColumns() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& text : LegendTexts())
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // A sample, a gap, the text and a gap to the next column.
    const int entry = widest + 4 * metrics.height();
    // With a line height of 16 and a widest text of 120, an entry takes 184 pixels, so two columns
    // need 368 plus the margins of 32: a width of 400.
    return width() - 2 * metrics.height() >= 2 * entry ? 2 : 1;
}

QRect TCalibrationPlot::PlotArea() const
{
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    // A fixed sample instead of the real labels, because the ticks depend on this area and could
    // not be measured before it is known.
    const int labels = metrics.horizontalAdvance(QStringLiteral("-00000"));
    const int columns = LegendColumns();
    // Rounded up: five entries in two columns take three rows.
    const int rows = (int(LegendTexts().size()) + columns - 1) / columns;
    // Left: the title up and the labels; right: the deviation's; below: the labels, the title across
    // and the legend's rows.
    return rect().adjusted(line + labels + line / 2, line, -(line + labels + line / 2), -(line * (3 + rows) + line / 2));
}

TAxisTicks TCalibrationPlot::XTicks() const
{
    return RoundTicks(PlotData.XRange.Low, PlotData.XRange.High, TicksAlong(PlotArea().width(), true));
}

TAxisTicks TCalibrationPlot::YTicks() const
{
    // The three series share the left axis, so its range must cover them all.
    const TPlotSpan span = YSpanOf({&PlotData.Sent, &PlotData.Line, &PlotData.Points});
    return RoundTicks(span.Low, span.High, TicksAlong(PlotArea().height(), false));
}

TAxisTicks TCalibrationPlot::DeviationTicks() const
{
    TPlotSpan span = YSpanOf({&PlotData.Deviation});
    // Zero deviation is always on the axis, the sign of every deviation at a glance.
    span.Low = std::min(span.Low, 0.0);
    // Deviations from 2 to 5 give an axis from 0 to 5. Without any, the span's fallback of 0 to 1
    // is used.
    span.High = std::max(span.High, 0.0);
    return RoundTicks(span.Low, span.High, TicksAlong(PlotArea().height(), false));
}

QSize TCalibrationPlot::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 60, metrics.height() * 20};
}

QSize TCalibrationPlot::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& text : LegendTexts())
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // The second width keeps the widest legend text whole in one column: margins, sample and gap
    // take five line heights, which leaves one to spare.
    return {std::max(metrics.horizontalAdvance(QLatin1Char('0')) * 30, widest + 6 * metrics.height()),
            metrics.height() * 18};
}

void TCalibrationPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    painter.fillRect(rect(), background);
    // Without data only the background is painted.
    if (PlotData.Empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);

    const TPlotColours colours = PlotColoursOn(background, text);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const double width = std::max(1.0, line / 10.0); // pens follow the font, legible at any scale
    const QRect area = PlotArea();
    const TAxisTicks xTicks = XTicks(), yTicks = YTicks(), deviationTicks = DeviationTicks();
    const TMapping map(area, SpanOf(xTicks), SpanOf(yTicks));
    // Both mappings share the X axis; only the vertical scale differs.
    const TMapping deviationMap(area, SpanOf(xTicks), SpanOf(deviationTicks));

    // What lies outside the representable span, hatched.
    const QBrush outsideBrush(colours.Outside, Qt::BDiagPattern);
    if (PlotData.Representable) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(outsideBrush);
        // Clamping keeps the hatching inside the frame. A span that reaches past both ends of the
        // axis leaves two rectangles of no width.
        const double from = std::clamp(map.Px(PlotData.Representable->Low), double(area.left()), double(area.right()));
        const double to = std::clamp(map.Px(PlotData.Representable->High), double(area.left()), double(area.right()));
        painter.drawRect(QRectF(area.left(), area.top(), from - area.left(), area.height()));
        painter.drawRect(QRectF(to, area.top(), area.right() - to, area.height()));
    }

    // Axes, grid and labels.
    painter.setBrush(Qt::NoBrush);
    QPen gridPen(colours.Axis, width / 2, Qt::DotLine);
    painter.setPen(QPen(text));
    for (double x : xTicks.Values) {
        const double px = map.Px(x);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        painter.setPen(text);
        const QString label = TickLabel(x, xTicks.Decimals);
        painter.drawText(QPointF(px - metrics.horizontalAdvance(label) / 2.0, area.bottom() + line + 2), label);
    }
    for (double y : yTicks.Values) {
        const double py = map.Py(y);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
        painter.setPen(text);
        const QString label = TickLabel(y, yTicks.Decimals);
        // drawText takes the baseline here, so half the ascent moves the digits down to centre
        // them on the grid line.
        painter.drawText(QPointF(area.left() - line / 4.0 - metrics.horizontalAdvance(label), py + metrics.ascent() / 2.0), label);
    }
    // The right axis gets short strokes only; the grid lines belong to the left axis, whose ticks
    // lie elsewhere.
    for (double d : deviationTicks.Values) {
        const double py = deviationMap.Py(d);
        painter.setPen(QPen(colours.Deviation, width));
        painter.drawLine(QPointF(area.right(), py), QPointF(area.right() + line / 4.0, py));
        painter.drawText(QPointF(area.right() + line / 3.0, py + metrics.ascent() / 2.0), TickLabel(d, deviationTicks.Decimals));
    }
    painter.setPen(QPen(colours.Axis, width));
    painter.drawRect(area);

    // Titles.
    painter.setPen(text);
    painter.drawText(QRectF(area.left(), area.bottom() + line + 4, area.width(), line), Qt::AlignHCenter, PlotData.XTitle);
    // Turned by -90 degrees, the text reads upwards, and its box, from -line to 0, lands just left
    // of `x`. Restoring undoes the shift and the turn before the next drawing.
    const auto drawUp = [&](double x, const QString& title) {
        painter.save();
        painter.translate(x, area.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-area.height() / 2.0, -line, area.height(), line), Qt::AlignHCenter, title);
        painter.restore();
    };
    drawUp(line + 1, tr("Calibrated value"));
    painter.setPen(colours.Deviation);
    drawUp(rect().right() - 1, tr("Deviation"));

    // The series, each with its own pattern.
    painter.save();
    // Keeps series that run past the axis off the labels. The clip must be lifted again before the
    // legend, which lies below the area.
    painter.setClipRect(area);
    const QPen linePen(colours.Line, width * 2, Qt::DashLine);
    const QPen sentPen(colours.Sent, width, Qt::SolidLine);
    const QPen deviationPen(colours.Deviation, width / 2, Qt::SolidLine);
    const QBrush deviationBrush(colours.Deviation, Qt::Dense6Pattern);
    const QPen pointsPen(colours.Points, width * 1.5);
    painter.setPen(deviationPen);
    painter.setBrush(deviationBrush);
    // Drawn first, so that the lines and markers stay visible on top of the band.
    painter.drawPolygon(Band(PlotData.Deviation, deviationMap, line / 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(sentPen);
    painter.drawPolyline(Polyline(PlotData.Sent, map));
    painter.setPen(linePen);
    painter.drawPolyline(Polyline(PlotData.Line, map));
    painter.setPen(pointsPen);
    for (const TPlotPoint& point : PlotData.Points)
        DrawMarker(painter, map.At(point), line / 3.0);
    painter.restore();

    // The legend below the axis title, in two columns where they fit.
    const QStringList texts = LegendTexts();
    // The pens and brushes are those used above, so each sample looks like its series.
    const std::vector<TLegendEntry> legend{
        {tr("Calibration line"), linePen, {}, false},        {tr("Calibration points"), pointsPen, {}, true},
        {tr("Value sent"), sentPen, {}, false},              {tr("Deviation (right axis)"), deviationPen, deviationBrush, false},
        {tr("Not representable"), Qt::NoPen, outsideBrush, false}};
    const int columns = LegendColumns();
    const double columnWidth = double(rect().width() - 2 * line) / columns;
    const double sample = 2.5 * line;
    int shown = 0;
    for (const TLegendEntry& entry : legend) {
        if (!texts.contains(entry.Text))
            continue;
        // `shown` counts only the entries drawn, so absent ones leave no gap. With two columns the
        // fourth entry, at 3, goes to column 1 of row 1.
        const double x = line + (shown % columns) * columnWidth;
        // The first row starts three line heights below the area, clear of the tick labels and the
        // axis title; PlotArea reserves this space and must change with it.
        const double y = area.bottom() + line * (2.5 + double(shown / columns)) + line / 2.0;
        ++shown;
        const QRectF sampleBox(x, y, sample, line);
        painter.setPen(entry.Pen);
        painter.setBrush(entry.Brush);
        if (entry.Marker)
            DrawMarker(painter, sampleBox.center(), line / 3.0);
        else if (entry.Brush.style() != Qt::NoBrush)
            painter.drawRect(sampleBox.adjusted(0, line / 6.0, 0, -line / 6.0));
        else
            painter.drawLine(QPointF(x, sampleBox.center().y()), QPointF(x + sample, sampleBox.center().y()));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(text);
        painter.drawText(QRectF(x + sample + line / 2.0, y, columnWidth - sample - line / 2.0, line), Qt::AlignVCenter,
                         entry.Text);
    }
}
