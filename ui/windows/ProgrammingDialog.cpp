#include "ProgrammingDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "DialogLook.h"
#include "TextRoom.h"

TProgramDlg::TProgramDlg(QWidget* owner, int tickMs)
    : TOwnedDialog(owner), Attempt(tickMs, this), ActionLabel(new QLabel(this)),
      ProgressBar(new QProgressBar(this))
{
    setWindowTitle(tr("Programming the Nimbrel"));
    setFont(TahomaFont(11));
    ActionLabel->setObjectName(QStringLiteral("ActionLabel"));
    ActionLabel->setAlignment(Qt::AlignCenter);
    ActionLabel->setFont(TahomaFont(16));
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    // While the attempt runs the bar has the focus: a screen reader reads its name, which says what the
    // attempt does now, and how far it has come.
    ProgressBar->setAccessibleName(tr("Programming progress"));
    ProgressBar->setAccessibleDescription(tr("How far the setup string has been sent and checked"));
    ProgressBar->setFocusPolicy(Qt::TabFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 30);
    layout->addWidget(ActionLabel);
    layout->addStretch();
    layout->addWidget(ProgressBar);
    setFixedSize(312, 105);

    connect(&Attempt, &TProgramExchange::ActionChanged, ActionLabel, &QLabel::setText);
    connect(&Attempt, &TProgramExchange::ActionChanged, this, [this] { MakeRoomForTexts(this); });
    connect(&Attempt, &TProgramExchange::ActionChanged, this, &TProgramDlg::AnnounceStep);
    connect(&Attempt, &TProgramExchange::ProgressChanged, ProgressBar, &QProgressBar::setValue);
    connect(&Attempt, &TProgramExchange::Finished, this, &TProgramDlg::AttemptFinished);
}

void TProgramDlg::StartProgramming(const std::string& setup, TSerialPort& port)
{
    ShowOverOwner();
    activateWindow();
    ProgressBar->setFocus(Qt::OtherFocusReason);
    Attempt.Start(setup, port);
}

namespace {
// How long the focus rests on the step's line: a screen reader a little behind still reads it there.
constexpr std::chrono::milliseconds StepReadingTime{1500};
}

void TProgramDlg::AnnounceStep(const QString& action)
{
    // A screen reader reads a new name of the focused bar only as the focus comes to it from elsewhere
    // (here the step's line, which takes the focus only this way, never by Tab or click),
    // and passes over a focus that has already moved on by the time it reads it. So the focus rests on
    // the step's line a moment, long enough to be read, and comes back to the bar: each step (sending,
    // then the wait for the echo, when the bar runs again from 0 %) is heard as it begins.
    ProgressBar->setAccessibleName(tr("Programming progress: %1").arg(action));
    if (!ProgressBar->hasFocus())
        return;
    ActionLabel->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(StepReadingTime, this, [this] {
        if (ActionLabel->hasFocus())
            ProgressBar->setFocus(Qt::OtherFocusReason);
    });
}

void TProgramDlg::Interrupt()
{
    Interrupting = Attempt.IsRunning();
    Attempt.Interrupt();
}

void TProgramDlg::AttemptFinished(TProgramResult result)
{
    hide();
    const bool interrupted = std::exchange(Interrupting, false);
    emit Finished({result, Attempt.OpenFailure(), interrupted, Attempt.Trace()});
}
