// Room for texts as long as another language writes them: a window built at design positions gives a
// longer text its room, what stands beside, below and around it makes way, and in English at the
// design's scale nothing moves. Every window of the program, every text 40 % longer, shows each text
// whole and stays on its screen.
#include "AboutDialog.h"
#include "DialogLook.h"
#include "PortCheckDlg.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "TextRoom.h"
#include "UiTestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <map>

namespace {

// `text` as the pseudo-language writes it: 40 % longer with a filler, its letters accented, in
// brackets; placeholders, accelerators and markup kept.
QString Lengthened(const QString& text)
{
    // What this pattern matches is copied as it stands. An accented letter in a placeholder or tag
    // would stop it from being recognised: "%n" must not become "%ñ", nor "<b>" a tag with other
    // letters.
    static const QRegularExpression kept(QStringLiteral("%L?\\d+|%n|&&|&\\w|<[^>]*>|&[a-z]+;"));
    // The two strings run in parallel: the index of a letter here is the index of its accented
    // form below, so a letter added to one needs its partner at the same place in the other.
    static const QString plain = QStringLiteral("aeiouyAEIOUYcnsCNS");
    static const QString accented = QStringLiteral("áéîõüýÁÉÎÕÜÝçñšÇÑŠ");
    auto accent = [](const QString& piece) {
        QString out = piece;
        for (QChar& c : out)
            if (const qsizetype at = plain.indexOf(c); at >= 0)
                c = accented[at];
        return out;
    };
    // Each line gets its own filler, so every line with text grows and not just the last one.
    // Blank lines pass through unchanged, which keeps the paragraph breaks.
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            lines << line;
            continue;
        }
        QString out;
        qsizetype position = 0;
        // Accents the stretch before each kept piece, then copies the piece itself; `position` is
        // the end of the last kept piece, and the rest of the line follows after the loop. "Port
        // %1:" becomes "Põrt %1:".
        for (auto match = kept.globalMatch(line); match.hasNext();) {
            const QRegularExpressionMatch piece = match.next();
            out += accent(line.mid(position, piece.capturedStart() - position)) + piece.captured();
            position = piece.capturedEnd();
        }
        out += accent(line.mid(position));
        // The length counts kept pieces too, and rounding up gives even the shortest line a dot:
        // "Find" has 4 characters, 1.6 rounds up to 2, and the whole text reads "⟦Fînd··⟧".
        lines << out + QString(static_cast<qsizetype>(std::ceil(0.4 * line.size())), u'·');
    }
    return u'⟦' + lines.join(u'\n') + u'⟧';
}

// Empty texts, bare numbers and signs have no Latin letter and so keep their length.
bool HasWords(const QString& text)
{
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

// Every label's, button's and group box's title in `window` in the pseudo-language's length.
void LengthenTexts(QWidget* window)
{
    // The search goes down through all descendants, which takes in dialogs parented to this
    // window. Such a dialog is its own window(), so the check below leaves its controls alone.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(control); label && HasWords(label->text()))
            label->setText(Lengthened(label->text()));
        // The abstract base takes in push buttons and radio buttons alike.
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && HasWords(button->text()))
            button->setText(Lengthened(button->text()));
        if (auto* group = qobject_cast<QGroupBox*>(control); group && HasWords(group->title()))
            group->setTitle(Lengthened(group->title()));
    }
}

// Whether `widget` places its parts itself: Qt's composite controls, a scroll area's viewport.
bool Composite(const QWidget* widget)
{
    // inherits() compares class names along the whole base chain, so subclasses of these kinds
    // count as well.
    for (const char* kind : {"QAbstractScrollArea", "QComboBox", "QLineEdit", "QAbstractSpinBox", "QAbstractButton",
                             "QLabel", "QStatusBar", "QMenuBar", "QProgressBar"})
        if (widget->inherits(kind))
            return true;
    // A scroll area's viewport is a plain widget that none of the names above would catch; its
    // parent gives it away.
    return widget->parentWidget() && widget->parentWidget()->inherits("QAbstractScrollArea");
}

// No two controls a parent places at design positions cover one another.
void ExpectNoneCovers(QWidget* window)
{
    // findChildren() leaves out the window itself, whose direct children need the check as much as
    // those of a group box or panel.
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents.append(window);
    for (QWidget* parent : parents) {
        // A parent with a layout has its children placed by that layout, and a composite control
        // may overlap its own parts on purpose, so neither is held to the rule.
        if (parent->window() != window || parent->layout() || Composite(parent))
            continue;
        QList<QWidget*> placed;
        // Only siblings are compared, because their geometries share one coordinate system; a
        // child that is a window has screen coordinates. isVisibleTo() asks whether the child
        // would show if the window did, so the check also works on a window not shown yet.
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisibleTo(window))
                placed.append(child);
        // Starting at i + 1 takes each pair once and never a control with itself. Controls that
        // merely touch do not intersect.
        for (qsizetype i = 0; i < placed.size(); ++i)
            for (qsizetype j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                    << Describe(placed[i]) << " covers " << Describe(placed[j]);
    }
}

// ---- The mechanism, on a small window at design positions ---------------------------------------

// A fixed dialog, 300 x 200: a title; a group box (8,30 200x120) holding a row [name][field][unit] and
// under it a panel with a radio button, the panel reaching the box's right margin; beside the box a
// button at the dialog's right margin; under all a centred OK.
struct TDesign {
    // Positions inside the box and the panel are relative to those parents. Each control has a
    // parent chain that ends at Window, so Qt deletes them all with it and the plain pointers need
    // no delete.
    TDesign()
    {
        Window.setFixedSize(300, 200);
        Title = MakeLabel(&Window, QStringLiteral("Title"), QStringLiteral("Settings"), 11, 8, 8);
        Box = new QGroupBox(QStringLiteral("Sonde"), &Window);
        Box->setGeometry(8, 30, 200, 120);
        Name = MakeLabel(Box, QStringLiteral("Name"), QStringLiteral("Tick:"), 11, 12, 24);
        Field = new QLineEdit(Box);
        Field->setGeometry(60, 22, 80, 21);
        Unit = MakeLabel(Box, QStringLiteral("Unit"), QStringLiteral("ms"), 11, 146, 24);
        Panel = new QFrame(Box);
        Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The right edge is at 12 + 176 = 188 in a box 200 wide, which leaves the margin of 12
        // that the test checks.
        Panel->setGeometry(12, 60, 176, 50);
        Choice = new QRadioButton(QStringLiteral("Echo"), Panel);
        Choice->setGeometry(8, 8, 100, 17);
        Side = new QPushButton(QStringLiteral("Find"), &Window);
        Side->setGeometry(216, 30, 76, 25);
        Ok = new QPushButton(QStringLiteral("OK"), &Window);
        Ok->setGeometry(112, 165, 75, 25);
    }

    QDialog Window;
    QLabel* Title;
    QGroupBox* Box;
    QLabel* Name;
    QLineEdit* Field;
    QLabel* Unit;
    QFrame* Panel;
    QRadioButton* Choice;
    QPushButton* Side;
    QPushButton* Ok;
};

TEST(TextRoom, LongerTextsGetTheirRoomAndTheDesignMakesWayAroundThem)
{
    const QString longer = QStringLiteral("A much longer text than the design had room for");
    struct Row {
        const char* What;
        std::function<void(TDesign&)> Change;
        // This is about the width alone; the height has to stay 200 in every row.
        bool Grows; // the window grows
    };
    const Row rows[] = {
        {"texts that fit", [](TDesign&) {}, false},
        {"a label sized to a longer text covers its field",
         [&](TDesign& d) {
             // Nothing lays this label out, so setText() alone would leave its old size;
             // adjustSize() widens it over the field, which is the overlap to be resolved.
             d.Name->setText(longer);
             d.Name->adjustSize();
         },
         true},
        {"a radio button's text wider than its room", [&](TDesign& d) { d.Choice->setText(longer); }, true},
        {"a group box's title", [&](TDesign& d) { d.Box->setTitle(longer); }, true},
        {"a button at the window's margin", [&](TDesign& d) { d.Side->setText(longer); }, true},
        {"a label grown a little, within its parent's margin",
         [](TDesign& d) {
             d.Unit->setText(QStringLiteral("msec"));
             d.Unit->adjustSize();
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        TDesign design;
        row.Change(design);
        // Taken after the change and before room is made, so it is the spacing that the shifted
        // row must still have.
        const int unitGap = design.Unit->x() - design.Field->geometry().right();
        MakeRoomForTexts(&design.Window);
        ExpectTextsFit(&design.Window);
        ExpectNoneCovers(&design.Window);
        // setFixedSize() sets minimum and maximum to one size, so growing has to move both
        // together.
        EXPECT_EQ(design.Window.minimumSize(), design.Window.maximumSize()) << "still a fixed dialog";
        EXPECT_EQ(design.Window.width() > 300, row.Grows) << design.Window.width();
        EXPECT_EQ(design.Window.height(), 200);
        // The row keeps its spacing and its place; the panel and the side button keep their margins;
        // OK stays centred.
        EXPECT_EQ(design.Unit->x() - design.Field->geometry().right(), unitGap);
        EXPECT_EQ(design.Field->y(), 22);
        // QRect's right() is the last pixel inside, one less than x plus width, hence the extra 1:
        // 200 - 187 - 1 = 12. The side button's margin below works out alike: 300 - 291 - 1 = 8.
        EXPECT_EQ(design.Box->width() - design.Panel->geometry().right() - 1, 12);
        EXPECT_EQ(design.Window.width() - design.Side->geometry().right() - 1, 8);
        // The design itself is a pixel off: OK's centre is at 149 in a window whose half is 150.
        // The tolerance covers that and rounding as the window grows.
        EXPECT_LE(std::abs(design.Ok->geometry().center().x() - design.Window.width() / 2), 2);
        EXPECT_EQ(design.Ok->y(), 165);
        // Without growth nothing may move at all, so the design's own rectangles must come back
        // exactly.
        if (!row.Grows) {
            EXPECT_EQ(design.Box->geometry(), QRect(8, 30, 200, 120));
            EXPECT_EQ(design.Field->geometry(), QRect(60, 22, 80, 21));
            EXPECT_EQ(design.Panel->geometry(), QRect(12, 60, 176, 50));
            EXPECT_EQ(design.Choice->geometry(), QRect(8, 8, 100, 17));
            EXPECT_EQ(design.Side->geometry(), QRect(216, 30, 76, 25));
            EXPECT_EQ(design.Ok->geometry(), QRect(112, 165, 75, 25));
        }
    }
}

TEST(TextRoom, ATallerTextMovesWhatStandsBelowItDown)
{
    TDesign design;
    QFont tall = design.Name->font();
    // A 60 pixel font makes the name far taller than its row, so it reaches into the panel that
    // the design starts at y 60.
    tall.setPixelSize(60);
    design.Name->setFont(tall);
    design.Name->adjustSize();
    MakeRoomForTexts(&design.Window);
    ExpectTextsFit(&design.Window);
    ExpectNoneCovers(&design.Window);
    EXPECT_GT(design.Panel->y(), design.Name->geometry().bottom());
    // The design leaves 120 - 109 - 1 = 10 below the panel, so the box has to grow by at least as
    // much as the panel moves down.
    EXPECT_GE(design.Box->height() - design.Panel->geometry().bottom() - 1, 10) << "the box's bottom margin kept";
    EXPECT_GT(design.Window.height(), 200) << "and the dialog grows to hold the box";
}

TEST(TextRoom, AFixedDialogWithALayoutGrowsToItsLongerText)
{
    QDialog dialog;
    auto* label = new QLabel(QStringLiteral("Waiting"));
    auto* button = new QPushButton(QStringLiteral("OK"));
    button->setFixedSize(75, 25);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(button);
    // The fixed size holds against the layout, so the dialog will not grow by itself when its
    // texts do.
    dialog.setFixedSize(200, 100);
    MakeRoomForTexts(&dialog);
    EXPECT_EQ(dialog.size(), QSize(200, 100)) << "room enough";

    label->setText(QStringLiteral("Waiting for the sonde's echo of the whole setup string"));
    button->setText(QStringLiteral("Take the port that was found"));
    MakeRoomForTexts(&dialog);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_GE(dialog.width(), layout->totalMinimumSize().width());
    // The button has a fixed size of its own, 75 wide, which the layout respects; widening the
    // dialog alone would leave its text cut.
    EXPECT_GE(button->width(), TextRoom(button).width());
    dialog.show();
    ExpectTextsFit(&dialog);
}

// ---- The program's windows ---------------------------------------------------------------------

using RoomForTexts = WindowTest;

TEST_F(RoomForTexts, InEnglishAtTheDesignsScaleEveryWindowKeepsItsDesign)
{
    // Another font scale or a translated catalogue may rightly move controls, so exact positions
    // can be compared only without either.
    if (FontGrowth() != 1 || !qEnvironmentVariableIsEmpty("K5_TEST_CATALOGUE"))
        GTEST_SKIP() << "the design's positions hold in English at the design's scale";
    // Each rectangle is relative to the control's own parent, not to the window.
    const std::map<std::string, QRect> design{
        {"GroupBox2", {8, 41, 257, 526}},         {"RadioPanel", {12, 98, 233, 112}},
        {"SerialPanel", {12, 242, 233, 270}},     {"ChannelGroupBox", {273, 41, 333, 232}},
        {"ProgramGroupBox", {273, 281, 333, 286}}, {"ProgramButton", {12, 74, 309, 200}},
        {"CallSignEdit", {66, 69, 153, 21}},      {"IdentifierEdit", {66, 193, 153, 21}},
    };
    for (const auto& [name, rect] : design)
        EXPECT_EQ(Find<QWidget>(*Form, name.c_str())->geometry(), rect) << name;
    // Rows follow one another without gaps, 23 pixels apart: row 1 starts at 40, row 8 at 40 + 7 *
    // 23 = 201.
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(ChannelRow(*Form, n)->geometry(), QRect(5, 40 + (n - 1) * 23, 323, 23)) << n;
    auto* client = Find<QWidget>(*Form, "GroupBox2")->parentWidget();
    EXPECT_EQ(client->width(), TMainForm::ClientWidth);
    EXPECT_EQ(Windows->AboutDlg->size(), QSize(328, 237));
    EXPECT_EQ(Find<QWidget>(*Windows->AboutDlg, "OkButton")->geometry(), QRect(128, 192, 75, 25));
    EXPECT_EQ(Windows->ProgramDlg->size(), QSize(312, 105));
    EXPECT_EQ(Windows->ProgramSuccessfulDlg->height(), 238);
}

TEST_F(RoomForTexts, EveryWindowShowsEveryTextFortyPercentLongerWholeAndStaysOnItsScreen)
{
    // These two texts are filled in before the windows are measured. The label is lengthened with
    // the rest; the edit is no label, button or group box, so its string keeps its length.
    Find<QLabel>(*Windows->ProgramDlg, "ActionLabel")->setText(QStringLiteral("Waiting for response"));
    Windows->ProgramSuccessfulDlg->ConfigStringEdit->setText(QStringLiteral("K5P:TNNNNNNN"));
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : EveryWindow(*Windows)) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        LengthenTexts(window);
        // Room is made after the texts grow and before the window is shown; pending events are
        // then handled so that the checks read settled geometry.
        MakeRoomForTexts(window);
        window->show();
        QApplication::processEvents();
        ExpectTextsFit(window);
        ExpectNoneCovers(window);
        // The port check, sized by its layout, opens where its owner places it.
        if (window != static_cast<QWidget*>(Windows->PortCheckDlg)) {
            // frameGeometry() includes the title bar and borders, and the available area excludes
            // space the desktop reserves, so the whole frame has to fit.
            EXPECT_TRUE(room.contains(window->frameGeometry()));
        }
        // The main window stays shown after its turn, while each other window is hidden before the
        // next one is checked.
        if (window != Form)
            window->hide();
    }
}

} // namespace
