// The two channel dialogs: a standard calculation accepted at once, manual fits accepted or refused
// with their messages, every calibration fault marked, hinted and listed, the switch between
// standard and manual, and one real modal run of each dialog.
#include "CalibrationBudget.h"
#include "CalibrationPlot.h"
#include "CalibrationRecordFields.h"
#include "CalibrationView.h"
#include "Colours.h"
#include "FrequencyChannelWizard.h"
#include "GeneratedLocales.h"
#include "Hints.h"
#include "Language.h"
#include "MessageBoxes.h"
#include "TextConversion.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Drives the voltage and the frequency dialog through their own widgets and checks what comes out:
// the channel configuration, the recorded message boxes, the field marks and the calibration view.
// A test loads a configuration into a dialog with LoadConfig, clicks and types, presses OK or
// Cancel, and takes the result over with SaveConfig; until that last call the configuration keeps
// its old values. The fixture owns both dialogs and both configurations, and TDialog picks the
// pair, so one test body can serve both. The table suites derive from the fixture and run one body
// per row.
enum class TDialog { Voltage, Frequency };

const char* Name(TDialog dialog) { return dialog == TDialog::Voltage ? "voltage" : "frequency"; }

// Default hints of the four fields, by dialog, in the order X1, X2, Y1, Y2.
const std::map<TDialog, std::array<QString, 4>> DefaultHints{
    {TDialog::Voltage,
     {"The sensor minimum voltage|Enter the sensors minimum voltage 0.0 <= V < 5.0",
      "The sensor maximum voltage|Enter the sensors maximum voltage 0.0 < V <= 5.0",
      "Measurement value at minimum voltage|Enter the measured value at the sensor minimum voltage",
      "Measurement value at maximum voltage|Enter the measured value at the sensor maximum voltage"}},
    {TDialog::Frequency,
     {"The sensor minimum frequency|Enter the sensors minimum frequency 0 <= F < 25,000",
      "The sensor maximum frequency|Enter the sensors maximum frequency 0 < F <= 25,000",
      "Measurement value at minimum frequency|Enter the measured value at the sensor minimum frequency",
      "Measurement value at maximum frequency|Enter the measured value at the sensor maximum frequency"}},
};

// The calibration as texts, not numbers, so that a row can hold what a user might mistype, such as
// "abc" or "1.5" for a whole number. X1 and X2 are the sensor's inputs, Y1 and Y2 the values
// measured there. The braced rows depend on this member order.
struct TCalibration {
    const char* X1;
    const char* X2;
    const char* Y1;
    const char* Y2;
};

// Each test starts from freshly made dialogs and channel configurations, with every box recorded.
class ChannelWizard : public ::testing::Test {
protected:
    // FrequencyConfig gets no CalcType here: the cancelled modal run expects ctRaw, so it relies
    // on that being the default of a new frequency configuration. The channel numbers are compared
    // later as the texts "3" and "8".
    ChannelWizard()
    {
        VoltageConfig.ChannelNumber = "3";
        VoltageConfig.CalcType = ctStandardTemperature;
        VoltageConfig.Used = true;
        FrequencyConfig.ChannelNumber = "8";
        FrequencyConfig.Used = true;
    }

    // Both arms are cast to the shared base because the conditional operator finds no common type
    // for two sibling classes. The reference is to the fixture's own member, so a loop that asks
    // twice gets the same dialog with the state it was left in.
    TChannelWizardForm& Dialog(TDialog which)
    {
        return which == TDialog::Voltage ? static_cast<TChannelWizardForm&>(Voltage)
                                         : static_cast<TChannelWizardForm&>(Frequency);
    }
    // Returns the fixture's configuration itself, not a copy: what SaveConfig writes through it is
    // what the next LoadConfig in the same test starts from.
    TBaseChannelConfig& Config(TDialog which)
    {
        return which == TDialog::Voltage ? static_cast<TBaseChannelConfig&>(VoltageConfig)
                                         : static_cast<TBaseChannelConfig&>(FrequencyConfig);
    }

    // Loads the channel into its dialog, shows it, picks "Manual - LINEAR FIT" as the user does
    // and types the calibration into the four fields.
    TChannelWizardForm& OpenManual(TDialog which, const TCalibration& c)
    {
        TChannelWizardForm& dialog = Dialog(which);
        dialog.LoadConfig(Config(which));
        dialog.show();
        // The click has to come before the typing. Going to manual refills the four fields from
        // the loaded channel, so texts typed earlier would be overwritten.
        dialog.ManualValues->click();
        Type(dialog, c);
        return dialog;
    }

    // Sends the texts key by key, as a user would, so the calibration view passes through the
    // half-typed states as well. It needs no fixture state and takes any dialog, which lets the
    // modal tests call it from inside a timer.
    static void Type(TChannelWizardForm& dialog, const TCalibration& c)
    {
        // The first element spells out std::pair to give the braced list its type; the remaining
        // braces are converted to it.
        for (auto [edit, text] : {std::pair{dialog.X1Edit, c.X1}, {dialog.X2Edit, c.X2}, {dialog.Y1Edit, c.Y1},
                                  {dialog.Y2Edit, c.Y2}}) {
            // The field may hold a stored or an earlier text, and key clicks would add to it: "6"
            // typed after "5" would read "56".
            edit->clear();
            QTest::keyClicks(edit, QString::fromUtf8(text));
        }
    }

    // Declared before the dialogs, so it is constructed first and destroyed last, and covers them
    // for their whole lifetime.
    TMessageBoxRecorder Boxes;
    TVoltageWizardForm Voltage;
    TFrequencyWizardForm Frequency;
    TVoltageChannelConfig VoltageConfig;
    TFrequencyChannelConfig FrequencyConfig;
};

// The order X1, X2, Y1, Y2 is relied on by index: DefaultHints, the Marks of a fault row and the
// stored texts of the switching test all line up with it.
std::array<QLineEdit*, 4> Fields(const TChannelWizardForm& dialog)
{
    return {dialog.X1Edit, dialog.X2Edit, dialog.Y1Edit, dialog.Y2Edit};
}

// The calibration view of `dialog` says `why` in the error box's words, with no equation and no plot,
// to the eye and to a screen reader alike.
void ExpectRefusalShown(const TChannelWizardForm& dialog, const QString& why)
{
    const TCalibrationView& view = *dialog.CalibrationView;
    EXPECT_EQ(view.Budget->text(), why);
    EXPECT_TRUE(view.Equation->text().isEmpty());
    // A widget also counts as invisible while its window is hidden, so this check alone would pass
    // on a closed dialog. The empty plot data on the next line show that the fit itself is gone.
    EXPECT_FALSE(view.Plot->isVisible());
    EXPECT_TRUE(view.Plot->Data().Empty());
    EXPECT_EQ(view.Plot->accessibleDescription(), why);
    EXPECT_TRUE(view.SendsValue->text().isEmpty());
}

// The icon theme's search is slow: OK's and Cancel's icons are looked up at the first showing, not
// while the program starts, and are there from that showing on.
TEST_F(ChannelWizard, OkAndCancelTakeTheStylesIconsWhenTheDialogFirstShows)
{
    for (TDialog which : {TDialog::Voltage, TDialog::Frequency}) {
        SCOPED_TRACE(Name(which));
        TChannelWizardForm& dialog = Dialog(which);
        // This has to be asked before show(), on a dialog that has not been shown yet. The fixture
        // makes new dialogs for each test, so no earlier test can have triggered the lookup.
        EXPECT_TRUE(dialog.Ok->icon().isNull() && dialog.Cancel->icon().isNull()) << "looked up before it showed";
        dialog.show();
        for (auto [button, icon] :
             {std::pair{dialog.Ok, QStyle::SP_DialogOkButton}, {dialog.Cancel, QStyle::SP_DialogCancelButton}}) {
            SCOPED_TRACE(button->objectName().toStdString());
            // A style without these icons would leave the buttons bare through no doing of the
            // dialog. Stopping here names that cause instead of blaming the button.
            ASSERT_FALSE(dialog.style()->standardIcon(icon).isNull()) << "the style has no icon for it";
            EXPECT_FALSE(button->icon().isNull());
        }
        dialog.hide();
    }
}

TEST_F(ChannelWizard, StandardCalculationClosesAtOnceAndKeepsTheStoredTexts)
{
    // Neither calculation is the manual one. Pressure also differs from the temperature the
    // constructor set, so finding it after the save shows that it came through the dialog and is
    // not a leftover.
    for (auto [which, calcType] : {std::pair{TDialog::Voltage, ctStandardPressure}, {TDialog::Frequency, ctRaw}}) {
        SCOPED_TRACE(Name(which));
        TBaseChannelConfig& config = Config(which);
        config.CalcType = calcType;
        config.X1 = "1";
        config.X2 = "2";
        config.Y1 = "10";
        config.Y2 = "20";
        TChannelWizardForm& dialog = Dialog(which);
        dialog.LoadConfig(config);
        dialog.show();
        // setText changes a field even when it is disabled, which key clicks would not do. The
        // text is no number, so taking it would either raise a fault or show up in X1 after the
        // save.
        dialog.X1Edit->setText("nonsense"); // grey, not taken

        dialog.Ok->click();

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // Saving after OK is the caller's step. X1 is still "1" afterwards although the field
        // shows "nonsense", so for a standard calculation the save does not copy the fields.
        dialog.SaveConfig(config);
        EXPECT_EQ(config.CalcType, calcType);
        EXPECT_EQ(config.X1, "1");
        EXPECT_EQ(config.Y2, "20");
        EXPECT_TRUE(Boxes.Shown.empty());
    }
}

// A typed calibration and the integer equation it must give: sent = (Multiplier x reading +
// Offset) / Divisor. Description is the text the saved configuration then gives for itself.
struct TFitCase {
    const char* Name;
    TDialog Which;
    TCalibration Values;
    int32_t Multiplier, Offset, Divisor;
    const char* Description;
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages; without it a
// failing row would be shown as raw bytes.
void PrintTo(const TFitCase& c, std::ostream* os) { *os << c.Name; }

// Joins the fixture with a table row as parameter. GoogleTest constructs the class anew for each
// row, so no dialog or recorded box carries over from one row to the next.
class ManualFitAccepted : public ChannelWizard, public ::testing::WithParamInterface<TFitCase> {};

// The worked fits of the calibration rules, typed into the dialog.
TEST_P(ManualFitAccepted, ClosesWithTheFittedEquation)
{
    const TFitCase& c = GetParam();
    TChannelWizardForm& dialog = OpenManual(c.Which, c.Values);

    dialog.Ok->click();

    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    TBaseChannelConfig& config = Config(c.Which);
    dialog.SaveConfig(config);
    EXPECT_EQ(config.CalcType, ctManual);
    EXPECT_EQ(config.GetMultiplier(), c.Multiplier);
    EXPECT_EQ(config.GetOffset(), c.Offset);
    EXPECT_EQ(config.GetDivisor(), c.Divisor);
    EXPECT_EQ(config.GetDescription(), c.Description);
    // The typed text itself is kept beside the fitted integers, so the calibration can be shown
    // and edited again later.
    EXPECT_EQ(config.X2, c.Values.X2);
    // SaveConfig must leave alone what the user did not edit: the channel number and the used flag
    // are still those the constructor set.
    EXPECT_EQ(config.ChannelNumber, c.Which == TDialog::Voltage ? "3" : "8");
    EXPECT_TRUE(config.Used);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedFits, ManualFitAccepted,
    ::testing::Values(
        TFitCase{"Volts0To5IntoCount5000", TDialog::Voltage, {"0", "5", "0", "5000"}, 44, 0, 9,
                 "[0.000, 5.000] volts --> [0, 5000]"},
        TFitCase{"Hz100To20000Into0To1000", TDialog::Frequency, {"100", "20000", "0", "1000"}, 1, -100, 20,
                 "[100, 20000] Hz --> [0, 1000]"},
        TFitCase{"FallingLine", TDialog::Frequency, {"0", "1000", "1000", "0"}, -65, 65000, 65,
                 "[0, 1000] Hz --> [1000, 0]"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Volts are read with the decimal separator of the user's locale as the C library has it, the same
// source as the command line's: a locale named but not installed counts as the C locale.
TEST_F(ChannelWizard, VoltsAreReadWithTheUsersDecimalSeparator)
{
    const TGeneratedLocales locales({"de_DE.UTF-8"});
    struct TRow {
        const char* Locale;
        TCalibration Values;
        const char* Description;
    };
    // The generated set holds the German locale but not the French one, so the second row is typed
    // with points and expects points back. With a decimal comma the description separates its
    // numbers by semicolons, since "[0,500, 4,500]" could not be read.
    const TRow rows[] = {
        {"de_DE.UTF-8", {"0,5", "4,5", "0", "100"}, "[0,500; 4,500] volts --> [0; 100]"},
        {"fr_FR.UTF-8", {"0.5", "4.5", "0", "100"}, "[0.500, 4.500] volts --> [0, 100]"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Locale);
        // Set before the dialog is opened and typed into, because the texts are read with this
        // separator. It lives for one turn of the loop, so it is gone before the next row sets its
        // own.
        const TScopedLocale locale(locales, row.Locale);
        TChannelWizardForm& dialog = OpenManual(TDialog::Voltage, row.Values);
        dialog.Ok->click();
        EXPECT_TRUE(Boxes.Shown.empty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        dialog.SaveConfig(VoltageConfig);
        EXPECT_EQ(VoltageConfig.GetDescription(), row.Description);
        // A failed EXPECT does not end the test, so a box left by this row would make the next row
        // fail as well.
        Boxes.Shown.clear();
    }
}

// In a comma locale a volts text typed with "." is refused with the command line's word about the
// separator below the error list, and the hints write their decimals with ",".
TEST_F(ChannelWizard, PointInACommaLocaleIsNamedAsTheWrongSeparator)
{
    // The scoped locale on the next line is built from this object, so the order of declaration
    // matters: the locale is then destroyed first.
    const TGeneratedLocales locales({"de_DE.UTF-8"});
    const TScopedLocale locale(locales, "de_DE.UTF-8");
    TChannelWizardForm& dialog = OpenManual(TDialog::Voltage, {"0.5", "4,5", "0", "100"});
    dialog.Ok->click();
    // "4,5" is correct here, so this field keeps its default hint and shows that the hint's own
    // decimals follow the locale.
    EXPECT_EQ(Hint(dialog.X2Edit), "The sensor maximum voltage|Enter the sensors maximum voltage 0,0 < V <= 5,0");
    EXPECT_EQ(Hint(dialog.X1Edit), "Invalid number|Error! Minimum voltage is not a number");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    // The whole text is compared: heading, one indented line for the one fault, a blank line, then
    // the advice quoting what was typed.
    EXPECT_EQ(Boxes.Shown[0].Text, "Please fix the following error:\n\n   Minimum voltage is not a number\n\n"
                                   "\"0.5\" is written with \".\"; this locale writes decimals with \",\".");
    EXPECT_EQ(dialog.result(), 0) << "stays open";
}

// A user who reads German reads the whole error box in German: its heading, its lines and the advice on
// the decimal separator.
TEST_F(ChannelWizard, TheErrorBoxIsInTheUsersLanguageThroughout)
{
    const TGeneratedLocales locales({"de_DE.UTF-8"});
    const TScopedLocale locale(locales, "de_DE.UTF-8");
    // The locale by itself sets the separator but leaves the words English, as the test before
    // this one shows. The catalogue brings the German words, so this test needs both.
    const TScopedCatalogue german("de");
    TChannelWizardForm& dialog = OpenManual(TDialog::Voltage, {"0.5", "4,5", "0", "100"});
    dialog.Ok->click();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Bitte beheben Sie folgenden Fehler:\n\n   Minimale Spannung ist keine Zahl\n\n"
                                   "\"0.5\" enthält \".\"; in Ihrem Gebietsschema ist \",\" das Dezimaltrennzeichen.");
}

// A calibration whose four texts are each acceptable but for which no good enough equation is
// found. Message is the whole text of the box.
struct TRefusedFitCase {
    const char* Name;
    TDialog Which;
    TCalibration Values;
    const char* Message;
};

void PrintTo(const TRefusedFitCase& c, std::ostream* os) { *os << c.Name; }

class ManualFitRefused : public ChannelWizard, public ::testing::WithParamInterface<TRefusedFitCase> {};

TEST_P(ManualFitRefused, TellsWhyInAPlainBoxAndStaysOpen)
{
    const TRefusedFitCase& c = GetParam();
    TBaseChannelConfig& config = Config(c.Which);
    // Taken before the dialog is opened, to show at the end that neither choosing manual nor the
    // refused OK reached the channel.
    const int32_t calcType = config.CalcType;
    TChannelWizardForm& dialog = OpenManual(c.Which, c.Values);
    // Said beside the fields while typing, before OK, in the box's words, and no plot.
    ExpectRefusalShown(dialog, c.Message);

    dialog.Ok->click();

    ASSERT_EQ(Boxes.Shown.size(), 1u);
    // The kind of box tells the two refusals apart: a failed fit gives a plain box, a fault in a
    // field an error box with a title.
    EXPECT_EQ(Boxes.Shown[0].Kind, TMessageKind::Plain);
    EXPECT_EQ(Boxes.Shown[0].Text, c.Message);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // No single field is to blame for a failed fit, so none may be marked.
    for (QLineEdit* field : Fields(dialog))
        EXPECT_EQ(Background(field), Colours::Window()) << field->objectName().toStdString();
    EXPECT_EQ(config.CalcType, calcType) << "the channel itself is untouched";
}

// 50000 and 65535 are allowed as calibrated values; the fault table refuses 65536. These rows
// therefore pass the checks on the fields and are refused by the fit itself.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ManualFitRefused,
    ::testing::Values(
        TRefusedFitCase{"ErrorTooHigh", TDialog::Voltage, {"0", "5", "0", "50000"},
                        "Error in calculated equation is too high: 0.1241"},
        TRefusedFitCase{"NoVoltageEquation", TDialog::Voltage, {"0", "5", "0", "65535"},
                        "Cannot compute valid equation"},
        TRefusedFitCase{"NoFrequencyEquation", TDialog::Frequency, {"0", "25000", "0", "65535"},
                        "Cannot compute valid equation"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Marks and Box are given separately because they need not match one to one: two voltages in the
// wrong order mark both fields but make a single line in the box. A mark is written "short|long",
// with the short part used as the tool tip.
struct TFaultCase {
    const char* Name;
    TDialog Which;
    TCalibration Values;
    std::array<const char*, 4> Marks; // the error hint of each field, nullptr where unmarked
    const char* Box;                  // the error list as shown
};

void PrintTo(const TFaultCase& c, std::ostream* os) { *os << c.Name; }

class CalibrationFaultsShown : public ChannelWizard, public ::testing::WithParamInterface<TFaultCase> {};

TEST_P(CalibrationFaultsShown, MarksEachFieldAndListsEveryFault)
{
    const TFaultCase& c = GetParam();
    TChannelWizardForm& dialog = OpenManual(c.Which, c.Values);
    // The view must already give the box's full text while OK has not been pressed. Should this
    // fail and the box below be right, the fault is in the live view.
    ExpectRefusalShown(dialog, c.Box);

    dialog.Ok->click();

    ASSERT_EQ(Boxes.Shown.size(), 1u);
    // Compares kind, title and text in one go, so the order of the lines counts too: faults are
    // listed in field order X1, X2, Y1, Y2.
    EXPECT_EQ(Boxes.Shown[0], (TMessage{TMessageKind::Error, "Error", QString::fromUtf8(c.Box)}));
    EXPECT_TRUE(dialog.isVisible());
    const auto fields = Fields(dialog);
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(fields[i]->objectName().toStdString());
        // A null mark is a check of its own: a field without a fault has to keep its normal colour
        // and its default hint, even when its neighbour is marked.
        if (c.Marks[i]) {
            EXPECT_EQ(Background(fields[i]), Colours::Red());
            EXPECT_EQ(Hint(fields[i]), QString::fromUtf8(c.Marks[i]));
            EXPECT_EQ(fields[i]->toolTip(), ShortHint(QString::fromUtf8(c.Marks[i])));
        } else {
            EXPECT_EQ(Background(fields[i]), Colours::Window());
            EXPECT_EQ(Hint(fields[i]), DefaultHints.at(c.Which)[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CalibrationFaultsShown,
    ::testing::Values(
        TFaultCase{"VoltsBelowZero",
                   TDialog::Voltage,
                   {"-1", "5", "0", "5000"},
                   {"This must be >= 0.0|Error! Minimum voltage must be >= 0.0", nullptr, nullptr, nullptr},
                   "Please fix the following error:\n\n   Minimum voltage must be >= 0.0"},
        TFaultCase{"NotANumberAndAboveRange",
                   TDialog::Voltage,
                   {"abc", "6", "0", "5000"},
                   {"Invalid number|Error! Minimum voltage is not a number",
                    "This must be <= 5.0|Error! Maximum voltage must be <= 5.0", nullptr, nullptr},
                   "Please fix the following errors:\n\n   Minimum voltage is not a number\n"
                   "   Maximum voltage must be <= 5.0"},
        TFaultCase{"MinimumVoltsAtTop",
                   TDialog::Voltage,
                   {"5.5", "5", "0", "5000"},
                   {"This must be <= 5.0|Error! Minimum voltage must be < 5.0", nullptr, nullptr, nullptr},
                   "Please fix the following error:\n\n   Minimum voltage must be < 5.0"},
        TFaultCase{"VoltsOutOfOrder",
                   TDialog::Voltage,
                   {"3", "2", "0", "5000"},
                   {"Must be < sensor max voltage|Error! Sensor min voltage must be < sensor max voltage",
                    "Must be > sensor min voltage|Error! Sensor max voltage must be > sensor min voltage", nullptr,
                    nullptr},
                   "Please fix the following error:\n\n   Sensor max voltage must be > sensor min voltage"},
        TFaultCase{"MaximumVoltsZero",
                   TDialog::Voltage,
                   {"0", "0", "0", "5000"},
                   {nullptr, "This must be >= 0.0|Error! Maximum voltage must be > 0.0", nullptr, nullptr},
                   "Please fix the following error:\n\n   Maximum voltage must be > 0.0"},
        TFaultCase{"EveryCalibratedValueFault",
                   TDialog::Voltage,
                   {"0", "x", "-1", "65536"},
                   {nullptr, "Invalid number|Error! Maximum voltage is not a number",
                    "This must be >= 0|Error! Minimum calibrated value must be >= 0",
                    "This must be <= 65535|Error! Maximum calibrated value must be <= 65535"},
                   "Please fix the following errors:\n\n   Maximum voltage is not a number\n"
                   "   Minimum calibrated value must be >= 0\n   Maximum calibrated value must be <= 65535"},
        TFaultCase{"CalibratedValuesNotIntegers",
                   TDialog::Voltage,
                   {"0", "5", "1.5", "x"},
                   {nullptr, nullptr, "Invalid Integer|Error! Minimum calibrated value is not an integer",
                    "Invalid Integer|Error! Maximum calibrated value is not an integer"},
                   "Please fix the following errors:\n\n   Minimum calibrated value is not an integer\n"
                   "   Maximum calibrated value is not an integer"},
        TFaultCase{"CalibratedValuesEqual",
                   TDialog::Voltage,
                   {"0", "5", "7", "7"},
                   {nullptr, nullptr,
                    "Calibrated values must not be equal|Error! Calibrated sensor endpoint numbers cannot be the same",
                    "Calibrated values must not be equal|Error! Calibrated sensor endpoint numbers cannot be the same"},
                   "Please fix the following error:\n\n   Calibrated values cannot be the same"},
        TFaultCase{"FractionalHertz",
                   TDialog::Frequency,
                   {"1.5", "1000", "0", "100"},
                   {"Invalid integer|Error! Minimum frequency is not an integer", nullptr, nullptr, nullptr},
                   "Please fix the following error:\n\n   Minimum frequency is not an integer"},
        TFaultCase{"HertzOutOfRange",
                   TDialog::Frequency,
                   {"-1", "25001", "0", "100"},
                   {"This must be >= 0|Error! Minimum frequency must be >= 0",
                    "This must be <= 25,000|Error! Maximum frequency must be <= 25,000", nullptr, nullptr},
                   "Please fix the following errors:\n\n   Minimum frequency must be >= 0\n"
                   "   Maximum frequency must be <= 25,000"},
        TFaultCase{"HertzMinimumAboveRangeAndMaximumNotANumber",
                   TDialog::Frequency,
                   {"25001", "abc", "0", "100"},
                   {"This must be < 25000|Error! Minimum frequency must be < 25,000",
                    "Invalid number|Error! Maximum frequency is not an integer", nullptr, nullptr},
                   "Please fix the following errors:\n\n   Minimum frequency must be < 25,000\n"
                   "   Maximum frequency is not an integer"},
        TFaultCase{"MaximumHertzZero",
                   TDialog::Frequency,
                   {"500", "0", "0", "100"},
                   {nullptr, "This must be > 0|Error! Maximum frequency must be > 0", nullptr, nullptr},
                   "Please fix the following error:\n\n   Maximum frequency must be > 0"},
        TFaultCase{"HertzOrder",
                   TDialog::Frequency,
                   {"500", "400", "0", "100"},
                   {"Must be < sensor max frequency|Error! Sensor min frequency must be < sensor max frequency",
                    "Must be > sensor min frequency|Error! Sensor max frequency must be > sensor min frequency",
                    nullptr, nullptr},
                   "Please fix the following error:\n\n   Sensor max frequency must be > sensor min frequency"},
        TFaultCase{"FrequencyCalibratedValueBounds",
                   TDialog::Frequency,
                   {"0", "1000", "65536", "-5"},
                   {nullptr, nullptr, "This must be < 65535|Error! Minimum calibrated value must be < 65535",
                    "This must be >= 0|Error! Maximum calibrated value must be >= 0"},
                   "Please fix the following errors:\n\n   Minimum calibrated value must be < 65535\n"
                   "   Maximum calibrated value must be >= 0"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ChannelWizard, NextOkClearsTheMarksBeforeItJudgesAgain)
{
    TChannelWizardForm& dialog = OpenManual(TDialog::Voltage, {"abc", "5", "0", "5000"});
    dialog.Ok->click();
    ASSERT_EQ(Background(dialog.X1Edit), Colours::Red());

    // Mends the first field and spoils the second, so the mark has to move: X1 must lose its red
    // and its error hint, and X2 must gain them.
    Type(dialog, {"0", "6", "0", "5000"});
    dialog.Ok->click();

    EXPECT_EQ(Background(dialog.X1Edit), Colours::Window());
    EXPECT_EQ(Hint(dialog.X1Edit), DefaultHints.at(TDialog::Voltage)[0]);
    EXPECT_EQ(Background(dialog.X2Edit), Colours::Red());
    // The recorder keeps adding, so the first OK's box is still at index 0 and the second one's is
    // at index 1.
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, "Please fix the following error:\n\n   Maximum voltage must be <= 5.0");
}

TEST_F(ChannelWizard, SwitchingToStandardGreysTheFieldsAndBackToManualRefillsThem)
{
    for (TDialog which : {TDialog::Voltage, TDialog::Frequency}) {
        SCOPED_TRACE(Name(which));
        TBaseChannelConfig& config = Config(which);
        config.CalcType = ctManual;
        config.X1 = "1";
        config.X2 = "4";
        config.Y1 = "10";
        config.Y2 = "40";
        TChannelWizardForm& dialog = OpenManual(which, {"2", "3", "20", "30"}); // typed, not accepted

        dialog.AutomaticValues->click();
        // Working() is the dialog's own state, which follows the click at once; the configuration
        // behind it is not written to before SaveConfig.
        EXPECT_NE(dialog.Working().CalcType, ctManual);
        for (QLineEdit* field : Fields(dialog)) {
            EXPECT_FALSE(field->isEnabled());
            EXPECT_EQ(Background(field), Colours::ButtonFace());
        }
        EXPECT_EQ(dialog.X1Edit->text(), "2") << "grey fields keep what they show";

        dialog.ManualValues->click();
        EXPECT_EQ(dialog.Working().CalcType, ctManual);
        // These are the texts of the loaded channel, not the typed 2, 3, 20 and 30: going back to
        // manual drops what was typed but never accepted.
        const std::array<QString, 4> stored{"1", "4", "10", "40"};
        const auto fields = Fields(dialog);
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_TRUE(fields[i]->isEnabled());
            EXPECT_EQ(Background(fields[i]), Colours::Window());
            EXPECT_EQ(fields[i]->text(), stored[i]);
        }
    }
}

// The record's fields show the channel's record, are read by their names, take what is typed with the
// accepted fit, and are grey while a standard calculation is chosen.
TEST_F(ChannelWizard, TheCalibrationRecordIsShownTypedAndKeptWithTheFit)
{
    for (TDialog which : {TDialog::Voltage, TDialog::Frequency}) {
        SCOPED_TRACE(Name(which));
        TBaseChannelConfig& config = Config(which);
        config.CalcType = ctManual;
        // The record's members are in a different order from the fields on the screen: the person
        // is the fourth member here but the second field, at index 1. Keep this in mind when
        // changing either list.
        config.Record = {"2026-12-01", "Fluke 87V", "DKD-K-4711", "A. Meyer", ""};
        TChannelWizardForm& dialog = OpenManual(which, {"1", "4", "10", "40"});
        // A reference to the dialog's own edits, so the indexes used further down reach the live
        // fields: 1 is the person, 4 the note.
        const auto& edits = dialog.RecordFields->Edits();
        const std::array<QString, 5> shown{"2026-12-01", "A. Meyer", "Fluke 87V", "DKD-K-4711", ""};
        const std::array<QString, 5> names{"Calibration record, Calibrated on", "Calibration record, Calibrated by",
                                           "Calibration record, Reference instrument",
                                           "Calibration record, Certificate number", "Calibration record, Note"};
        for (std::size_t i = 0; i < edits.size(); ++i) {
            EXPECT_EQ(edits[i]->text(), shown[i]) << i;
            EXPECT_EQ(edits[i]->accessibleName(), names[i]) << i;
            EXPECT_TRUE(edits[i]->isEnabled()) << i;
        }
        dialog.AutomaticValues->click();
        // The record is greyed as a whole, and its texts outlast the trip to standard and back,
        // unlike the four calibration fields.
        EXPECT_FALSE(dialog.RecordFields->isEnabled());
        dialog.ManualValues->click();
        EXPECT_TRUE(dialog.RecordFields->isEnabled());
        EXPECT_EQ(edits[1]->text(), "A. Meyer");
        // Typed again because the click on manual refilled the four fields from the channel, whose
        // texts are empty in this test. Without it OK would find no numbers and refuse.
        Type(dialog, {"1", "4", "10", "40"});
        edits[1]->clear();
        QTest::keyClicks(edits[1], QStringLiteral("B. Kraus"));
        QTest::keyClicks(edits[4], QStringLiteral("after the sensor swap"));
        dialog.Ok->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        dialog.SaveConfig(config);
        // Written in the record's member order, so the changed person comes fourth. The three
        // members nobody edited must come back as they were loaded.
        const TCalibrationRecord expected{"2026-12-01", "Fluke 87V", "DKD-K-4711", "B. Kraus", "after the sensor swap"};
        EXPECT_EQ(config.Record, expected);
        dialog.hide();
    }
}

TEST_F(ChannelWizard, SensorTypeChosenByTheUserIsTakenAndKeptThroughManual)
{
    // The dialog is not shown in this test; click() works on a button of a hidden window, and the
    // working state can be read all the same.
    Voltage.LoadConfig(VoltageConfig);
    ASSERT_TRUE(Voltage.SensorType(ctStandardTemperature)->isChecked());
    // Humidity is neither the type the channel was loaded with nor the manual one, so finding it
    // after the detour through manual shows that the choice was remembered.
    Voltage.SensorType(ctStandardHumidity)->click();
    EXPECT_EQ(Voltage.Working().CalcType, ctStandardHumidity);

    // Manual greys the sensor types; back to standard takes the type they were last showing.
    Voltage.ManualValues->click();
    EXPECT_FALSE(Voltage.SensorTypeRadioBox->isEnabled());
    Voltage.AutomaticValues->click();
    EXPECT_TRUE(Voltage.SensorTypeRadioBox->isEnabled());
    EXPECT_EQ(Voltage.Working().CalcType, ctStandardHumidity);

    Voltage.Ok->click();
    Voltage.SaveConfig(VoltageConfig);
    EXPECT_EQ(VoltageConfig.CalcType, ctStandardHumidity);
}

// Loading sets the controls without the click handlers: a standard channel loaded after a manual
// one shows its own sensor type, not the one the greyed group last showed.
TEST_F(ChannelWizard, StandardPressureLoadedAfterAManualChannelIsShownAndKept)
{
    TVoltageChannelConfig manual;
    manual.ChannelNumber = "2";
    manual.CalcType = ctManual;
    manual.X1 = "0";
    manual.X2 = "5";
    manual.Y1 = "0";
    manual.Y2 = "5000";
    // Leaves the dialog in its manual state on purpose. The second load has to undo all of it: the
    // channel number, the choice, the greyed group and the sensor type.
    Voltage.LoadConfig(manual);
    ASSERT_TRUE(Voltage.ManualValues->isChecked());
    EXPECT_EQ(Voltage.Channel->text(), "2");

    VoltageConfig.CalcType = ctStandardPressure;
    Voltage.LoadConfig(VoltageConfig);

    EXPECT_EQ(Voltage.Channel->text(), "3");
    EXPECT_TRUE(Voltage.AutomaticValues->isChecked());
    EXPECT_TRUE(Voltage.SensorTypeRadioBox->isEnabled());
    // The buttons carry the calculation constants as their ids in the group, so the checked id can
    // be compared with a CalcType directly.
    EXPECT_EQ(Voltage.SensorTypes->checkedId(), ctStandardPressure);
    EXPECT_EQ(Voltage.Working().CalcType, ctStandardPressure);
    Voltage.Ok->click();
    Voltage.SaveConfig(VoltageConfig);
    EXPECT_EQ(VoltageConfig.CalcType, ctStandardPressure);
}

TEST_F(ChannelWizard, LongHintOfAControlGoesToTheDialogsStatusBar)
{
    for (TDialog which : {TDialog::Voltage, TDialog::Frequency}) {
        SCOPED_TRACE(Name(which));
        TChannelWizardForm& dialog = Dialog(which);
        dialog.LoadConfig(Config(which));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Stops here if the window could not be made active, so that a missing message below is
        // not put down to the hint.
        ASSERT_EQ(QApplication::activeWindow(), &dialog);

        // The enter event is sent straight to the button, so the test needs no real mouse pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(dialog.ManualValues, &enter);

        EXPECT_EQ(dialog.StatusBar1->currentMessage(),
                  "Select Manual to generate a linear equation for a custom sensor");
        // The two halves of one hint go to different places: the short one is the tool tip, the
        // long one went to the status bar above.
        EXPECT_EQ(dialog.ManualValues->toolTip(), "Use a custom equation");
        dialog.hide();
    }
}

// The real modal loop, once per dialog: OK through the button ends it with the fit, Cancel ends it
// with the channel untouched.
TEST_F(ChannelWizard, ModalRunEndsWithOkOnlyThroughAnAcceptedFit)
{
    Voltage.LoadConfig(VoltageConfig);
    // Queued before exec(), which does not return until the dialog closes; the timer fires once
    // the modal loop runs. If the fit were refused, the dialog would stay open and exec() would go
    // on waiting.
    QTimer::singleShot(0, &Voltage, [this] {
        EXPECT_TRUE(Voltage.isModal());
        Voltage.ManualValues->click();
        Type(Voltage, {"0", "5", "0", "5000"});
        QTest::mouseClick(Voltage.Ok, Qt::LeftButton);
    });
    ASSERT_EQ(Voltage.exec(), QDialog::Accepted);
    Voltage.SaveConfig(VoltageConfig);
    EXPECT_EQ(VoltageConfig.CalcType, ctManual);
    EXPECT_EQ(VoltageConfig.GetMultiplier(), 44);
}

TEST_F(ChannelWizard, ModalRunCancelledLeavesTheChannelAsItWas)
{
    Frequency.LoadConfig(FrequencyConfig);
    QTimer::singleShot(0, &Frequency, [this] {
        Frequency.ManualValues->click();
        // A calibration that OK would accept, one of the worked fits. The channel staying as it
        // was is therefore due to Cancel and not to a refused fit.
        Type(Frequency, {"100", "20000", "0", "1000"});
        QTest::mouseClick(Frequency.Cancel, Qt::LeftButton);
    });
    ASSERT_EQ(Frequency.exec(), QDialog::Rejected);
    // Nothing calls SaveConfig here: on a rejected result the caller leaves the channel alone, and
    // this shows that the dialog did not write to it by itself.
    EXPECT_EQ(FrequencyConfig.CalcType, ctRaw);
    EXPECT_EQ(FrequencyConfig.X1, "");
    EXPECT_TRUE(Boxes.Shown.empty());
}

// ---- What the calibration gives, shown while it is typed --------------------------------------

// The budget of `calcType` with the four texts of `c`, fitted as OK fits them: what the view must show.
TCalibrationBudget ExpectedBudget(TDialog which, int32_t calcType, const TCalibration& c)
{
    // Built apart from the dialog and its widgets, so the expected figures do not come from the
    // view under test. The base pointer lets the dialog's kind decide which configuration is made.
    std::unique_ptr<TBaseChannelConfig> config;
    if (which == TDialog::Voltage)
        config = std::make_unique<TVoltageChannelConfig>();
    else
        config = std::make_unique<TFrequencyChannelConfig>();
    config->CalcType = calcType;
    config->X1 = c.X1;
    config->X2 = c.X2;
    config->Y1 = c.Y1;
    config->Y2 = c.Y2;
    // A manual channel has no equation until it is fitted from its texts. The standard
    // calculations bring their own, so their callers pass empty texts.
    if (calcType == ctManual)
        config->CalculateEquation(UserDecimalSeparator());
    return ChannelBudget(*config, UserDecimalSeparator());
}

// Joins the budget's lines as the view's label holds them, one per row, so that the two can be
// compared as one text.
QString Lines(const TCalibrationBudget& budget)
{
    QStringList lines;
    for (const TText& line : BudgetLines(budget, UserDecimalSeparator()))
        lines << CoreText(line);
    return lines.join(QLatin1Char('\n'));
}

// A calibration and the equation line the view must show for it while it is being typed, before OK
// is pressed.
struct TShownFitCase {
    const char* Name;
    TDialog Which;
    TCalibration Values;
    const char* Equation; // the fit's worked result as the view heads it
};

void PrintTo(const TShownFitCase& c, std::ostream* os) { *os << c.Name; }

class CalibrationShown : public ChannelWizard, public ::testing::WithParamInterface<TShownFitCase> {};

// The equation, the budget's lines and the plot follow the typing: a fit shown as soon as the last
// text makes it, its plot drawn from the budget, gone with the next key that spoils it and back with
// the key that mends it.
TEST_P(CalibrationShown, FollowsEveryKeyWithTheBudgetsLinesAndPlot)
{
    const TShownFitCase& c = GetParam();
    TChannelWizardForm& dialog = OpenManual(c.Which, c.Values);
    const TCalibrationView& view = *dialog.CalibrationView;
    const TCalibrationBudget budget = ExpectedBudget(c.Which, ctManual, c.Values);

    EXPECT_EQ(view.Equation->text(), c.Equation);
    EXPECT_EQ(view.Budget->text(), Lines(budget));
    EXPECT_TRUE(view.Budget->text().contains(QStringLiteral("Largest deviation over the whole range")));
    EXPECT_TRUE(view.Plot->isVisible());
    EXPECT_EQ(view.Plot->accessibleName(), "Calibration plot");
    EXPECT_EQ(view.Plot->accessibleDescription(), view.Budget->text());

    // The plot's data are the budget's: every representable reading's sent value and deviation, at
    // its input; the calibration line through both points across the range; the representable span.
    const TCalibrationPlotData& data = view.Plot->Data();
    // The budget's line counts in readings while the plot's horizontal axis is in volts or hertz;
    // this is the input that one reading stands for. For volts it is 5 / 1023 = 0.00489, so 0.5 V,
    // which is 102.3 readings, comes back as 102.3 x 0.00489 = 0.5.
    const double perReading = InputOfReading(budget.Kind, budget.TopReading) / budget.TopReading;
    // Counts the plotted points separately from the budget's, because readings the equation cannot
    // represent are skipped. Reading 20 of the first row is one: 38 x 20 - 3887 is below 0.
    size_t drawn = 0;
    for (const TBudgetPoint& point : budget.Points) {
        if (!point.Representable)
            continue;
        // Guards the indexing below: with too few plotted points the test ends here instead of
        // reading past the end.
        ASSERT_LT(drawn, data.Sent.size());
        EXPECT_DOUBLE_EQ(data.Sent[drawn].X, point.Input) << point.Reading;
        EXPECT_EQ(data.Sent[drawn].Y, double(point.Sent)) << point.Reading;
        EXPECT_DOUBLE_EQ(data.Deviation[drawn].Y, point.Deviation) << point.Reading;
        ++drawn;
    }
    // The loop proves that each representable point was drawn; the equal count proves that nothing
    // else was.
    EXPECT_EQ(drawn, data.Sent.size());
    ASSERT_EQ(data.Points.size(), 2u);
    EXPECT_DOUBLE_EQ(data.Points[0].X, budget.Line->X1 * perReading);
    EXPECT_EQ(data.Points[1].Y, budget.Line->Y2);
    ASSERT_EQ(data.Line.size(), 2u);
    // At() takes a reading, so the end's input is divided back into readings. Both ends of the
    // drawn line must lie on the line through the two calibration points.
    for (const TPlotPoint& end : data.Line)
        EXPECT_NEAR(end.Y, budget.Line->At(end.X / perReading), 1e-9);
    // Both spans are dereferenced below and may be unset, so the test has to stop here if either
    // is.
    ASSERT_TRUE(data.Representable && budget.RepresentableSpan);
    EXPECT_DOUBLE_EQ(data.Representable->Low, InputOfReading(budget.Kind, budget.RepresentableSpan->First));
    EXPECT_DOUBLE_EQ(data.Representable->High, InputOfReading(budget.Kind, budget.RepresentableSpan->Last));
    // Its axes take in all of it.
    const TAxisTicks y = view.Plot->YTicks();
    for (const TPlotPoint& point : data.Sent)
        EXPECT_TRUE(point.Y >= y.Values.front() && point.Y <= y.Values.back()) << point.Y;

    // The cursor is behind the last typed character, so this makes "100" into "100x", which is no
    // whole number, and the Backspace below removes just that letter.
    QTest::keyClick(dialog.Y2Edit, Qt::Key_X);
    ExpectRefusalShown(dialog, ErrorListShown({"Maximum calibrated value is not an integer"}));
    QTest::keyClick(dialog.Y2Edit, Qt::Key_Backspace);
    EXPECT_EQ(view.Equation->text(), c.Equation);
    EXPECT_TRUE(view.Plot->isVisible());
    // The same number of points as before the wrong key: the plot was emptied in between and has
    // to be filled again in full, with none missing or doubled.
    EXPECT_EQ(view.Plot->Data().Sent.size(), drawn);
    EXPECT_TRUE(Boxes.Shown.empty()) << "typing shows no box";
}

// The first fit, checked at its own ends: 0.5 V is 102.3 readings and gives (3887.4 - 3887) / 311
// = 0.001; 4.5 V is 920.7 readings and gives 31099.6 / 311 = 99.998. The falling one starts at
// 62403 / 624 = 100.005 and reaches exactly 0 at reading 1023, since 61 x 1023 = 62403.
INSTANTIATE_TEST_SUITE_P(
    WorkedFits, CalibrationShown,
    ::testing::Values(TShownFitCase{"VoltageOffset", TDialog::Voltage, {"0.5", "4.5", "0", "100"}, "Equation: (38 x reading - 3887) / 311"},
                      TShownFitCase{"VoltageFalling", TDialog::Voltage, {"0", "5", "100", "0"}, "Equation: (-61 x reading + 62403) / 624"},
                      TShownFitCase{"Frequency", TDialog::Frequency, {"100", "20000", "0", "1000"}, "Equation: (1 x reading - 100) / 20"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A standard equation shows its equation and budget as soon as it is chosen, with no calibration line.
TEST_F(ChannelWizard, AStandardEquationShowsItsBudgetWhenChosen)
{
    Voltage.LoadConfig(VoltageConfig);
    Voltage.show();
    const TCalibrationView& view = *Voltage.CalibrationView;
    EXPECT_EQ(view.Equation->text(), "Equation: (-50 x reading + 50971) / 117") << "the temperature the channel holds";
    Voltage.SensorType(ctStandardPressure)->click();
    EXPECT_EQ(view.Equation->text(), "Equation: (67 x reading - 6839) / 54");
    // The four texts are empty because a standard equation does not depend on them.
    EXPECT_EQ(view.Budget->text(), Lines(ExpectedBudget(TDialog::Voltage, ctStandardPressure, {"", "", "", ""})));
    EXPECT_TRUE(view.Plot->isVisible());
    // Without two calibration points there is no line, and without a line nothing to deviate from.
    // What the sonde sends is still known for each reading, so that curve must be there.
    EXPECT_TRUE(view.Plot->Data().Line.empty() && view.Plot->Data().Points.empty() && view.Plot->Data().Deviation.empty());
    EXPECT_FALSE(view.Plot->Data().Sent.empty());
    // Manual with empty fields: why no fit, then back to the standard choice.
    Voltage.ManualValues->click();
    EXPECT_TRUE(view.Equation->text().isEmpty());
    EXPECT_FALSE(view.Plot->isVisible());
    Voltage.AutomaticValues->click();
    // The pressure equation returns, not the temperature the channel was loaded with: the choice
    // outlasts the detour through manual.
    EXPECT_EQ(view.Equation->text(), "Equation: (67 x reading - 6839) / 54");
    Frequency.LoadConfig(FrequencyConfig);
    // A raw channel sends the reading itself, which is the equation with factor 1, offset 0 and
    // divisor 1.
    EXPECT_EQ(Frequency.CalibrationView->Equation->text(), "Equation: (1 x reading + 0) / 1");
}

// "What the sonde sends": the reading nearest the typed input and the whole number sent for it.
TEST_F(ChannelWizard, WhatTheSondeSendsForATypedInput)
{
    // Said is the whole sentence shown. The number sent drops the fraction: 34987 / 311 = 112.498
    // sends 112. An input inside the converter's range can still have no answer: 99 Hz gives 99 -
    // 100 = -1, below what the equation can represent. An empty input gives an empty answer and no
    // complaint.
    struct Row {
        TDialog Which;
        const char* Input;
        const char* Said;
    };
    // By hand: 2.5 V is 511.5 steps, 512 (halves to even); (38 x 512 - 3887) / 311 = 15569 / 311 = 50.06.
    // 0.1 V is reading 20, whose numerator 760 - 3887 is below 0. (5000 - 100) / 20 = 245.
    const Row rows[] = {
        {TDialog::Voltage, "2.5", "At reading 512 the sonde sends 50 (exactly 50.061)"},
        {TDialog::Voltage, "5", "At reading 1023 the sonde sends 112 (exactly 112.498)"},
        {TDialog::Voltage, "0.1", "At reading 20 the sonde sends a value outside what the equation can represent"},
        {TDialog::Voltage, "5.5", "Outside the converter's range, 0 V to 5.0 V"},
        {TDialog::Voltage, "2,5", "Not a voltage"},
        {TDialog::Voltage, "", ""},
        {TDialog::Frequency, "5000", "At 5000 Hz the sonde sends 245 (exactly 245.000)"},
        {TDialog::Frequency, "99", "At 99 Hz the sonde sends a value outside what the equation can represent"},
        {TDialog::Frequency, "25001", "Outside the counter's range, 0 Hz to 25000 Hz"},
    };
    const std::map<TDialog, TCalibration> fits{{TDialog::Voltage, {"0.5", "4.5", "0", "100"}},
                                               {TDialog::Frequency, {"100", "20000", "0", "1000"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(Name(row.Which)) + " " + row.Input);
        TChannelWizardForm& dialog = OpenManual(row.Which, fits.at(row.Which));
        QLineEdit* input = dialog.CalibrationView->SendsInput;
        // The same dialog serves several rows, so the input of the row before may still be there.
        input->clear();
        QTest::keyClicks(input, QString::fromUtf8(row.Input));
        EXPECT_EQ(dialog.CalibrationView->SendsValue->text(), QString::fromUtf8(row.Said));
        // A refused calibration sends nothing to tell; mended, the answer is back.
        QTest::keyClick(dialog.X1Edit, Qt::Key_X);
        // The answer depends on the fit as well as on the input: an "x" after the minimum leaves
        // no equation, so the answer has to go although the input has not changed. Removing it
        // must bring the answer back without the input being typed again.
        EXPECT_TRUE(dialog.CalibrationView->SendsValue->text().isEmpty());
        QTest::keyClick(dialog.X1Edit, Qt::Key_Backspace);
        EXPECT_EQ(dialog.CalibrationView->SendsValue->text(), QString::fromUtf8(row.Said));
        dialog.hide();
    }
}

} // namespace
