// The windows on the user's screen, in the user's font and palette: every window fits the free
// area of the screen it opens on, the program's fonts follow the application font, every colour the
// program sets reads against its background, and under Wayland the dialogs of an attempt stand over
// the main window with their whole titles.
#include "AboutDialog.h"
#include "Colours.h"
#include "DialogLook.h"
#include "FrequencyChannelWizard.h"
#include "HistoryWindow.h"
#include "MessageBoxes.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "ScreenFit.h"
#include "SerialPortDialog.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <cmath>

namespace {

std::string Name(const QWidget* window)
{
    return window->metaObject()->className();
}

std::string Describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

// ---- The screen ------------------------------------------------------------------------------

using ScreenFit = WindowTest;

// Run by CTest at the scales 1, 1.25, 1.5 and 2 on screens of 1366x768 and 1280x1024 (and at 144 dpi
// with a font to match); here on whatever screen the process has.
TEST_F(ScreenFit, EveryWindowLiesWithinTheFreeAreaOfItsScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : EveryWindow(*Windows)) {
        SCOPED_TRACE(Name(window));
        window->show();
        QApplication::processEvents();
        EXPECT_TRUE(room.contains(window->frameGeometry()))
            << Describe(window->frameGeometry()) << " outside " << Describe(room);
        // What the window cannot show, it scrolls to: its content is never out of reach.
        for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
            if (!area->widget() || area->window() != window)
                continue;
            const QSize hidden = area->widget()->size() - area->viewport()->size();
            EXPECT_GE(area->horizontalScrollBar()->maximum(), hidden.width());
            EXPECT_GE(area->verticalScrollBar()->maximum(), hidden.height());
            // Scroll bars only in a window the screen cut.
            const QSize frame = window->frameGeometry().size();
            if (frame.width() < room.width() && frame.height() < room.height()) {
                EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
                EXPECT_FALSE(area->verticalScrollBar()->isVisible());
            }
        }
        if (window != Form)
            window->hide();
    }
}

TEST_F(ScreenFit, TheMainWindowShowsItsWholeClientWhereTheScreenHasRoomAndScrollsWhereItHasNot)
{
    QApplication::processEvents();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    auto* client = Form->findChild<QGroupBox*>(QStringLiteral("GroupBox2"))->parentWidget();
    auto* area = qobject_cast<QScrollArea*>(Form->centralWidget());
    ASSERT_NE(area, nullptr);
    const int frame = Form->frameGeometry().height() - Form->height();
    if (Form->sizeHint().height() + frame <= room.height()) {
        EXPECT_EQ(area->viewport()->size(), client->size()) << "all of it, without scroll bars";
        EXPECT_EQ(Form->minimumSize(), Form->size()) << "never smaller than its client";
    } else {
        EXPECT_TRUE(area->verticalScrollBar()->isVisible());
        EXPECT_LT(Form->minimumHeight(), Form->height() / 2) << "it can be made smaller still";
    }
    // No larger than its client with scroll bars.
    EXPECT_LE(Form->maximumHeight(), Form->sizeHint().height() + Form->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST(FittedSize, CutsToTheRoomAndLeavesRoomForTheScrollBar)
{
    struct Row {
        const char* What;
        QSize Full, Room, Expected;
    };
    const Row rows[] = {
        {"room for all", {614, 620}, {1280, 1000}, {614, 620}},
        {"height cut: a vertical bar beside", {614, 620}, {683, 380}, {630, 380}},
        {"height cut, no room for the bar", {614, 620}, {620, 380}, {620, 380}},
        {"width cut: a horizontal bar below", {760, 420}, {640, 500}, {640, 436}},
        {"both cut", {760, 620}, {640, 380}, {640, 380}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        EXPECT_EQ(FittedSize(row.Full, row.Room, 16), row.Expected);
    }
}

// ---- The font --------------------------------------------------------------------------------

// The windows made while the application font is `font`; the font before is back afterwards.
class Fonts : public WindowTest {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        Windows.reset();
        QApplication::setFont(Before);
    }
    void MakeWindowsWithFont(const QFont& font)
    {
        QApplication::setFont(font);
        MakeWindows();
    }

    const QFont Before = QApplication::font();
};

TEST_F(Fonts, TheProgramsFontsFollowTheApplicationFont)
{
    struct Row {
        const char* What;
        QFont Font;
        double Scale; // against the platform's default of 9 points
    };
    QFont pixels = Before;
    pixels.setPixelSize(24); // 18 points at 96 dpi
    const Row rows[] = {
        {"the platform's default", QFont(Before.family(), 9), 1},
        {"12 points", QFont(Before.family(), 12), 12.0 / 9},
        {"16 points", QFont(Before.family(), 16), 16.0 / 9},
        {"24 pixels", pixels, 24 * 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        MakeWindowsWithFont(row.Font);
        // Design pixels at 96 dpi become points: 11 pixels are 8.25 points at the default size.
        const std::pair<const QWidget*, int> fonts[] = {
            {Form, 11},
            {Find<QLabel>(*Form, "TitleLabel"), 21},
            {Find<QPushButton>(*Form, "ProgramButton"), 16},
            {ChannelRow(*Form, 1)->ChannelNumberLabel, 13},
            {Windows->VoltageWizardForm, 11},
            {Find<QLabel>(*Windows->VoltageWizardForm, "Channel"), 16},
            {Find<QLabel>(*Windows->ProgramDlg, "ActionLabel"), 16},
            {Find<QLabel>(*Windows->AboutDlg, "TitleLabel"), 21},
            {Find<QLabel>(*Windows->ProgramSuccessfulDlg, "CongratsLabel"), 16},
        };
        for (const auto& [widget, designPixels] : fonts) {
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_NEAR(widget->font().pointSizeF(), designPixels * 0.75 * row.Scale, 0.01);
            EXPECT_EQ(widget->font().family(), "Tahoma") << "preferred, whatever face the system finds";
        }
        // The window grows with its font: the client keeps the design's proportions.
        const qreal growth = std::max(1.0, row.Scale);
        EXPECT_NEAR(FontGrowth(), growth, 1e-9);
        auto* client = Find<QGroupBox>(*Form, "GroupBox2")->parentWidget();
        EXPECT_NEAR(client->width(), TMainForm::ClientWidth * growth, 1);
        EXPECT_NEAR(Find<QGroupBox>(*Form, "ChannelGroupBox")->x(), 273 * growth, 1);
        EXPECT_NEAR(ChannelRow(*Form, 8)->height(), TChannelConfigDisplay::RowHeight * growth, 1);
        EXPECT_NEAR(Windows->AboutDlg->width(), 328 * growth, 1);
        // Every text of the main window is in the user's size or the program's grown one.
        for (const QWidget* widget : Form->findChildren<QWidget*>()) {
            if (widget->window() != Form || widget->isHidden())
                continue;
            EXPECT_GE(widget->font().pointSizeF(), 8.25 * row.Scale - 0.01) << widget->objectName().toStdString();
        }
    }
}

TEST_F(Fonts, TheChannelBoxesHaveRoomForTheirIndicatorAtAnyFontSize)
{
    for (const int points : {9, 14, 20}) {
        SCOPED_TRACE(points);
        MakeWindowsWithFont(QFont(Before.family(), points));
        for (int n = 1; n <= 8; ++n) {
            QCheckBox* box = ChannelRow(*Form, n)->ChannelUsedCheckbox;
            EXPECT_GE(box->width(), box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box));
            EXPECT_GE(box->height(), box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box));
        }
    }
}

// ---- Colours ---------------------------------------------------------------------------------

TEST(Colours, ContrastIsWcagsRatio)
{
    struct Row {
        QColor A, B;
        double Ratio; // from WCAG 2's definition, by hand
    };
    const Row rows[] = {
        {Qt::black, Qt::white, 21},         {Qt::white, Qt::black, 21},      {Qt::black, QColor(255, 0, 0), 5.252},
        {Qt::white, QColor(255, 0, 0), 3.998}, {QColor(118, 118, 118), Qt::white, 4.542}, {Qt::gray, Qt::gray, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.A.name().toStdString() + " on " + row.B.name().toStdString());
        EXPECT_NEAR(Contrast(row.A, row.B), row.Ratio, 0.001);
    }
}

// A dark palette as desktops set it: light text on dark faces.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
    }
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return dark;
}

class ColourContrast : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        if (std::string(GetParam()) == "dark")
            QApplication::setPalette(DarkPalette());
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        Windows.reset();
        QApplication::setPalette(Before);
    }

    const QPalette Before = QApplication::palette();
};

// Every enabled control whose colours the program set, in every window: its text against its
// background. Controls switched off are left out, as WCAG leaves them out: disabled ones, and the
// panel of the mode not chosen, whose grey text says that its controls are off.
void ExpectReadable(const std::vector<QWidget*>& windows)
{
    for (QWidget* window : windows) {
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        controls.append(window);
        for (QWidget* control : controls) {
            if (!control->testAttribute(Qt::WA_SetPalette) || !control->isEnabled() ||
                TextColour(control) == Colours::GreyText())
                continue;
            const QColor background = Background(control);
            const QColor text = control->palette().color(QPalette::Active, control->foregroundRole());
            EXPECT_GE(Contrast(text, background), ReadableContrast)
                << Name(window) << " " << control->objectName().toStdString() << ": " << text.name().toStdString()
                << " on " << background.name().toStdString();
        }
    }
}

TEST_P(ColourContrast, EveryColourTheProgramSetsReadsOnItsBackground)
{
    // Every look at once: channels used (bold) and not, fields refused (red), the port refused.
    for (int n = 1; n <= 8; ++n)
        ChannelRow(*Form, n)->ChannelUsedCheckbox->setChecked(n % 2 == 0);
    for (const char* name : {"TxDelayEdit", "MorseTimeEdit", "CallSignEdit"})
        Find<QLineEdit>(*Form, name)->setText("x!");
    Find<QComboBox>(*Form, "ProgramPortName")->setEditText("");
    {
        TMessageBoxRecorder boxes;
        Find<QPushButton>(*Form, "ProgramButton")->click();
    }
    ASSERT_EQ(Background(Find<QLineEdit>(*Form, "CallSignEdit")), Colours::Red());
    // A channel dialog with its four fields refused.
    TVoltageWizardForm* dialog = Windows->VoltageWizardForm;
    Find<QRadioButton>(*dialog, "ManualValues")->setChecked(true);
    for (const char* name : {"X1Edit", "X2Edit", "Y1Edit", "Y2Edit"})
        Find<QLineEdit>(*dialog, name)->setText("x");
    {
        TMessageBoxRecorder boxes;
        Find<QPushButton>(*dialog, "Ok")->click();
    }
    ASSERT_EQ(Background(Find<QLineEdit>(*dialog, "X1Edit")), Colours::Red());
    ExpectReadable(EveryWindow(*Windows));
    // Corrected and accepted, a field is back on the window colour in the palette's own text colour.
    const std::pair<const char*, const char*> valid[] = {{"X1Edit", "0"}, {"X2Edit", "5"}, {"Y1Edit", "0"},
                                                         {"Y2Edit", "100"}};
    for (const auto& [name, text] : valid)
        Find<QLineEdit>(*dialog, name)->setText(text);
    Find<QPushButton>(*dialog, "Ok")->click();
    auto* x1 = Find<QLineEdit>(*dialog, "X1Edit");
    EXPECT_EQ(Background(x1), Colours::Window());
    EXPECT_EQ(x1->palette().color(QPalette::Active, QPalette::Text),
              QApplication::palette().color(QPalette::Active, QPalette::Text));
}

INSTANTIATE_TEST_SUITE_P(Palettes, ColourContrast, ::testing::Values("light", "dark"));

} // namespace
