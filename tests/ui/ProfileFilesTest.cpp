// Profiles from the main window: the File menu saves the whole setup and opens it again, the title
// names the profile and marks unsaved changes, a refused file changes nothing, and unsaved changes
// are asked about before they are dropped.
#include "ChannelConfigFrame.h"
#include "ChannelWizardForm.h"
#include "MessageBoxes.h"
#include "ProfileCases.h"
#include "ProfileFiles.h"
#include "Processes.h"
#include "Product.h"
#include "TextConversion.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>

#include <csignal>

#include <sys/resource.h>

namespace {

// Every expected window title ends with this. A named profile comes before it, with "*" when
// changed: "site.k5p* - " and then this text. After New it stands alone.
const QString Title = QStringLiteral("Nimbrel-K5 Programmer");

// Works the File menu's own click handlers with the path question replaced, and reads the window
// back in two forms: what would be sent to the sonde and what the window shows.
class ProfileFiles : public WindowTest {
protected:
    void SetUp() override
    {
        // The recent profiles outlive a window, so a list left by an earlier test has to go before
        // the base SetUp. Otherwise the File menu test would not find its submenu disabled.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, Product::MakerName, Product::ProgramName)
            .remove(QStringLiteral("Profiles"));
        WindowTest::SetUp();
    }

    // Looked up afresh on each call, because MakeWindows replaces the window and a kept reference
    // would point into the old one.
    TProfileFiles& Profiles() { return *Find<TProfileFiles>(*Form, "Profiles"); }
    QString File(const QString& name) const { return Folder.filePath(name); }
    QString Write(const QString& name, const std::string& text) const { return WriteTestFile(Folder, name, text); }

    bool SaveAs(const QString& path)
    {
        // The path is captured by value: the function stays installed after this call returns and
        // answers later questions as well.
        Profiles().AskSavePath = [path] { return path; };
        return Profiles().SaveAsClick();
    }
    void Open(const QString& path)
    {
        // OpenClick asks about unsaved changes before it opens, so a test with a pending edit
        // needs a message box recorder with its answer set.
        Profiles().AskOpenPath = [path] { return path; };
        Profiles().OpenClick();
    }

    // What "Program Sonde" would send, or the refused settings.
    std::string Encoded()
    {
        // A refused setup becomes "refused " and the error word, so two refusals can be compared
        // like two setup strings, and the caller can tell them apart by the prefix.
        TConfigStringGenerator generator;
        TSettingsErrors errors;
        ApplySettings(Form->GatherSettings(), Form->ChannelConfigList(), generator, errors);
        return errors.Empty() ? generator.GetSetupString() : "refused " + std::to_string(errors.Word());
    }
    // What the window shows of its setup: the bytes of its profile and the rows' calculations.
    QByteArray Shown() const
    {
        // Calculation texts are added to the profile bytes, so a channel whose stored values are
        // right but whose row was not refreshed still counts as a difference.
        QByteArray shown = ProfileBytes(Form->GatherSettings(), Form->ChannelConfigList(), UserDecimalSeparator());
        for (int n = 1; n <= TConfigStringGenerator::ChannelCount; ++n)
            shown += ChannelRow(*Form, n)->CalculationPanel->text().toUtf8() + '\n';
        return shown;
    }

    QTemporaryDir Folder;
};

// Channel n manual as the channel dialog's OK leaves it; the volts are given with ".".
void SetManual(TMainForm& form, int n, const std::array<std::string, 4>& texts)
{
    // The texts come in the order X1, X2, Y1, Y2. The reference changes the form's own
    // configuration behind its controls, which is why the display has to be updated at the end.
    TBaseChannelConfig& config = form.ChannelConfig(n);
    // The fit reads numbers with the user's separator: where that is ",", "0.5" has to become
    // "0,5" first.
    config.X1 = ReplaceDecimalSeparator(texts[0], ".", UserDecimalSeparator());
    config.X2 = ReplaceDecimalSeparator(texts[1], ".", UserDecimalSeparator());
    config.Y1 = texts[2];
    config.Y2 = texts[3];
    config.CalcType = ctManual;
    config.Used = true;
    // A failed ASSERT leaves only this function, not the test that called it; it also requires the
    // function to return void.
    ASSERT_EQ(FitManualEquation(config, UserDecimalSeparator()).Kind, TManualFitOutcome::Accepted);
    form.UpdateChannelDisplay(n);
}

// Each name doubles as the file name, so "serial" is saved as serial.k5p. Names have to stay
// unique and usable as file names.
const std::pair<const char*, std::function<void(TMainForm&)>> Setups[] = {
    {"start", [](TMainForm&) {}},
    {"serial",
     [](TMainForm& form) {
         Find<QRadioButton>(form, "SerialTransmissionRBtn")->setChecked(true);
         Find<QRadioButton>(form, "TabRBtn")->setChecked(true);
         Find<QListWidget>(form, "BaudList")->setCurrentRow(5);
         // The quotes inside the text have to come back unchanged from the saved file.
         Find<QLineEdit>(form, "IdentifierEdit")->setText("LAUNCH \"7\"");
         Find<QLineEdit>(form, "TxDelayEdit")->setText("$FF");
         ChannelRow(form, 2)->ChannelUsedCheckbox->setChecked(true);
     }},
    {"manual",
     [](TMainForm& form) {
         Find<QLineEdit>(form, "CallSignEdit")->setText("TEST");
         Find<QLineEdit>(form, "MorseTimeEdit")->setText("60");
         SetManual(form, 1, {"0", "5", "0", "5000"});
         SetManual(form, 2, {"0.5", "4.5", "0", "100"});
         SetManual(form, 3, {"1", "2", "100", "0"});
         SetManual(form, 4, {"0.25", "4.75", "10", "650"});
         SetManual(form, 5, {"0", "5", "0", "1023"});
         SetManual(form, 6, {"0.001", "5", "7", "9"});
         // Exponent forms of 0.2 and 4.5, with an output that falls from 300 to 200.
         SetManual(form, 7, {"2e-1", "4.5e0", "300", "200"});
         SetManual(form, 8, {"100", "20000", "0", "1000"});
     }},
};

} // namespace

TEST_F(ProfileFiles, SavedSetupOpensAgainIdenticallyInTheWindowAndOnTheCommandLine)
{
    for (const auto& [name, build] : Setups) {
        SCOPED_TRACE(name);
        // A new window for each setup, so nothing from the one before is carried over.
        MakeWindows();
        build(*Form);
        const std::string setup = Encoded();
        const QByteArray shown = Shown();
        const QString path = File(QString::fromLatin1(name) + ".k5p");
        ASSERT_TRUE(SaveAs(path));
        EXPECT_EQ(Form->windowTitle(), QString::fromLatin1(name) + ".k5p - " + Title);

        // New clears the window between saving and opening, so that for an edited setup the
        // comparisons below can hold only if the file brought the values back.
        Profiles().NewClick();
        EXPECT_EQ(Form->windowTitle(), Title);
        EXPECT_EQ(Form->ChannelConfig(2).CalcType, ctStandardTemperature);
        EXPECT_EQ(Find<QLineEdit>(*Form, "CallSignEdit")->text(), "");

        Open(path);
        EXPECT_EQ(Form->windowTitle(), QString::fromLatin1(name) + ".k5p - " + Title);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Encoded(), setup);

        const auto run = RunToEnd(NIMBREL_K5_CLI, {"encode", "--profile", path});
        // The command line has to agree with the window: a setup the window refuses gives exit
        // code 2, any other is encoded with exit code 0.
        if (setup.starts_with("refused")) {
            EXPECT_EQ(run.ExitCode, 2) << run.Err;
        } else {
            EXPECT_EQ(run.ExitCode, 0) << run.Err;
            // Only the start of the output is compared, one character more than the setup, so the
            // setup must be a whole line; what follows it is left open.
            EXPECT_EQ(run.Out.substr(0, setup.size() + 1), setup + "\n");
        }
    }
}

TEST_F(ProfileFiles, RefusedFileIsReportedOnceAndChangesNothing)
{
    const QString valid = Write("valid.k5p", ValidProfile);
    Open(valid);
    // A pending edit gives each refused open something to lose, and puts the "*" in the title that
    // must survive.
    Find<QLineEdit>(*Form, "CallSignEdit")->setText("KEEP1");
    const QByteArray shown = Shown();
    const QString title = Form->windowTitle();
    ASSERT_EQ(title, "valid.k5p* - " + Title);

    for (const auto& refused : RefusedProfiles()) {
        SCOPED_TRACE(refused.Why);
        const QString path = Write("refused.k5p", refused.Text);
        TMessageBoxRecorder boxes;
        // Discard lets the open get past the question to the file itself, so two boxes follow: the
        // question, then the refusal.
        boxes.SaveAnswer = TSaveAnswer::Discard;
        Open(path);
        ASSERT_EQ(boxes.Shown.size(), 2u);
        EXPECT_EQ(boxes.Shown[0].Kind, TMessageKind::SaveQuestion);
        EXPECT_EQ(boxes.Shown[1].Kind, TMessageKind::Error);
        // The box names the place as "path: key: reason", or as "path: reason" when the refusal
        // belongs to no key.
        const QString named = path + ": " + QString::fromStdString(refused.Key.empty() ? "" : refused.Key + ": ") +
                              QString::fromStdString(refused.Reason);
        EXPECT_TRUE(boxes.Shown[1].Text.contains(named)) << boxes.Shown[1].Text.toStdString();
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Form->windowTitle(), title);
        EXPECT_EQ(Profiles().FilePath(), valid);
    }

    TMessageBoxRecorder boxes;
    // OpenFile does not ask about unsaved changes as OpenClick does: the edit is still pending,
    // yet the error is the only box.
    EXPECT_FALSE(Profiles().OpenFile(File("missing.k5p")));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Cannot open the profile:\n\n   " + File("missing.k5p") + ": No such file or directory");
    EXPECT_EQ(Shown(), shown);
}

TEST_F(ProfileFiles, TitleMarksChangesAndUnsavedChangesAreAskedAbout)
{
    const QString path = Write("site.k5p", ValidProfile);
    Open(path);
    EXPECT_EQ(Form->windowTitle(), "site.k5p - " + Title);
    const QByteArray opened = Shown();

    // Every kind of control marks a change; undoing it by hand clears the mark again.
    const std::pair<const char*, std::function<void(bool)>> edits[] = {
        {"callsign", [this](bool on) { Find<QLineEdit>(*Form, "CallSignEdit")->setText(on ? "TEST2" : "TEST"); }},
        {"mode", [this](bool on) { Find<QRadioButton>(*Form, on ? "SerialTransmissionRBtn" : "RadioTransmissionRBtn")->setChecked(true); }},
        {"delimiter", [this](bool on) { Find<QRadioButton>(*Form, on ? "TabRBtn" : "CommaRBtn")->setChecked(true); }},
        {"baud", [this](bool on) { Find<QListWidget>(*Form, "BaudList")->setCurrentRow(on ? 0 : 1); }},
        {"channel used", [this](bool on) { ChannelRow(*Form, 4)->ChannelUsedCheckbox->setChecked(on); }},
        {"calculation", [this](bool on) { SetManual(*Form, 3, {"0.5", "4.5", "0", on ? "200" : "100"}); }},
    };
    // Taking an edit back must restore exactly what ValidProfile holds, such as channel 3 from 0.5
    // and 4.5 to 0 and 100. A change to that profile has to be followed in these edits.
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        edit(true);
        EXPECT_EQ(Form->windowTitle(), "site.k5p* - " + Title);
        edit(false);
        EXPECT_EQ(Form->windowTitle(), "site.k5p - " + Title);
    }

    // New: Cancel keeps everything, Discard gives the start state.
    Find<QLineEdit>(*Form, "CallSignEdit")->setText("TEST2");
    {
        // The recorder answers Cancel until told otherwise, so the first New changes nothing. The
        // block ends it before the next recorder is made.
        TMessageBoxRecorder boxes;
        Profiles().NewClick();
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0], (TMessage{TMessageKind::SaveQuestion, Product::ProgramName, "Save changes to site.k5p?"}));
        EXPECT_EQ(Find<QLineEdit>(*Form, "CallSignEdit")->text(), "TEST2");
        EXPECT_EQ(Form->windowTitle(), "site.k5p* - " + Title);
        boxes.SaveAnswer = TSaveAnswer::Discard;
        Profiles().NewClick();
        EXPECT_EQ(Find<QLineEdit>(*Form, "CallSignEdit")->text(), "");
        EXPECT_EQ(Form->windowTitle(), Title);
    }

    // Closing: Cancel keeps the window open; Save writes the file, then it closes.
    Open(path);
    EXPECT_EQ(Shown(), opened);
    Find<QLineEdit>(*Form, "CallSignEdit")->setText("TEST2");
    TMessageBoxRecorder boxes;
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->isVisible());
    boxes.SaveAnswer = TSaveAnswer::Save;
    EXPECT_TRUE(Form->close());
    // One question for each close; the save itself adds no box.
    EXPECT_EQ(boxes.Shown.size(), 2u);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Compared byte for byte: saving must write the layout of ValidProfile, with only the callsign
    // different.
    EXPECT_EQ(saved.readAll().toStdString(), ValidProfileWith("\"TEST\"", "\"TEST2\""));
}

TEST_F(ProfileFiles, FailedSaveSaysWhyAndKeepsTheChangesMarked)
{
    const QString path = Write("site.k5p", ValidProfile);
    Open(path);
    Find<QLineEdit>(*Form, "CallSignEdit")->setText("TEST2");
    TMessageBoxRecorder boxes;
    // The folder "gone" does not exist, so the file cannot be created.
    const QString gone = File("gone/site.k5p");
    EXPECT_FALSE(SaveAs(gone));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "The profile was not saved:\n\n   " + gone + ": No such file or directory");
    EXPECT_EQ(Form->windowTitle(), "site.k5p* - " + Title);
    // A failed Save As must not take over the new path; the SaveClick below relies on still
    // writing to site.k5p.
    EXPECT_EQ(Profiles().FilePath(), path);
    EXPECT_FALSE(QFile::exists(gone));

    // A write that fails only at the flush (a full disk; here a file size limit with SIGXFSZ ignored)
    // says so and leaves the old file as it was.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with "File too large"
    // instead.
    const auto oldAction = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 100 bytes. The hard limit stays, since an ordinary process
    // could not raise it again.
    const rlimit small{100, limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the signal action are restored, so a
    // failed check cannot leave them in force for later tests.
    const bool saved = Profiles().SaveClick();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldAction);
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[1].Text.toStdString(), ("The profile was not saved:\n\n   " + path + ": File too large").toStdString());
    EXPECT_EQ(Form->windowTitle(), "site.k5p* - " + Title);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), ValidProfile);
}

TEST_F(ProfileFiles, FileMenuOffersTheLastFiveProfiles)
{
    // Each entry is its text, then a space and its shortcut if it has one; a separator gives an
    // empty string.
    QStringList actions;
    for (QAction* action : Form->menuBar()->actions().first()->menu()->actions())
        actions << action->text() + (action->shortcut().isEmpty() ? "" : " " + action->shortcut().toString());
    EXPECT_EQ(actions, QStringList({"&New Ctrl+N", "&Open... Ctrl+O", "&Save Ctrl+S", "Save &As... Ctrl+Shift+S",
                                    "Recent Profiles", "", "Programming &History...", "Program a Se&ries...", "", "E&xit"}));
    EXPECT_FALSE(Profiles().RecentProfiles1->isEnabled());

    // Six saves for a list of five: site1 drops out, leaving 6, 5, 4, 3, 2. Opening site3 then
    // gives 3, 6, 5, 4, 2.
    for (int i = 1; i <= 6; ++i) {
        Find<QLineEdit>(*Form, "CallSignEdit")->setText(QStringLiteral("SITE%1").arg(i));
        ASSERT_TRUE(SaveAs(File(QStringLiteral("site%1.k5p").arg(i))));
    }
    Open(File("site3.k5p")); // opening moves it to the top
    const QStringList expected{File("site3.k5p"), File("site6.k5p"), File("site5.k5p"), File("site4.k5p"),
                               File("site2.k5p")};
    EXPECT_EQ(Profiles().RecentFiles(), expected);

    // Kept for the next start; an entry opens its file.
    MakeWindows();
    const QList<QAction*> recent = Profiles().RecentProfiles1->actions();
    ASSERT_EQ(recent.size(), 5);
    // The numbers shown start at 1, so index 1 carries "2", with "&" marking it as the shortcut
    // key.
    EXPECT_EQ(recent[1]->text(), "&2 " + File("site6.k5p"));
    recent[1]->trigger();
    EXPECT_EQ(Form->windowTitle(), "site6.k5p - " + Title);
    EXPECT_EQ(Find<QLineEdit>(*Form, "CallSignEdit")->text(), "SITE6");
}

// A name shows as it is, "&" and all; an entry whose file is gone leaves the list after its message.
TEST_F(ProfileFiles, RecentProfilesShowNamesAsTheyAreAndDropFilesThatAreGone)
{
    const QString ampersand = File("R&D Sued.k5p");
    const QString gone = File("gone.k5p");
    ASSERT_TRUE(SaveAs(gone));
    ASSERT_TRUE(SaveAs(ampersand));
    QMenu* recent = Profiles().RecentProfiles1;
    // The latest save comes first: the name with "&" is at index 0 and gone.k5p at index 1.
    ASSERT_EQ(recent->actions().size(), 2);
    // What the menu shows: the text with its shortcut marks taken out.
    EXPECT_EQ(recent->actions()[0]->iconText(), "1 " + ampersand);

    ASSERT_TRUE(QFile::remove(gone));
    TMessageBoxRecorder boxes;
    recent->actions()[1]->trigger();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.contains(gone)) << boxes.Shown[0].Text.toStdString();
    EXPECT_EQ(Profiles().RecentFiles(), QStringList{ampersand});
    ASSERT_EQ(recent->actions().size(), 1);

    // A refused file is still there to be mended: it stays.
    Write("R&D Sued.k5p", "{}");
    recent->actions()[0]->trigger();
    // Nothing is unsaved, so no question comes up: the second box is the refusal of "{}".
    EXPECT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(Profiles().RecentFiles(), QStringList{ampersand});
}

// A file's name is text from outside: the title, the menu and the boxes show its controls escaped.
TEST_F(ProfileFiles, NamesWithControlsAreShownEscaped)
{
    ASSERT_TRUE(SaveAs(File("site\x1b[2K\r.k5p")));
    // Each control character becomes "\x" and two lower-case hex digits: escape gives \x1b,
    // carriage return \x0d. The printable "[2K" between them stays.
    const QString shown = File("site\\x1b[2K\\x0d.k5p");
    EXPECT_EQ(Form->windowTitle(), "site\\x1b[2K\\x0d.k5p - " + Title);
    QMenu* recent = Profiles().RecentProfiles1;
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->iconText(), "1 " + shown);

    // Overwrites the file under its real name, so the entry finds it and the refusal has to show
    // the name escaped.
    Write("site\x1b[2K\r.k5p", "{}");
    TMessageBoxRecorder boxes;
    recent->actions()[0]->trigger();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.contains(shown + ": ")) << boxes.Shown[0].Text.toStdString();
}
