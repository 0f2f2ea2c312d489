#include "ProgrammingDialog.h"

#include <QLabel>
#include <QProgressBar>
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

void TProgramDlg::AnnounceStep(const QString& action)
{
    // A screen reader reads a new name of the focused bar only as the focus comes to it, and passes over
    // every other change while the window's controls report their disabling. So the focus leaves the
    // bar and comes back: each step (sending, then the wait for the echo, when the bar runs again
    // from 0 %) is heard as it begins.
    const bool focused = ProgressBar->hasFocus();
    if (focused)
        ProgressBar->clearFocus();
    ProgressBar->setAccessibleName(tr("Programming progress: %1").arg(action));
    if (focused)
        ProgressBar->setFocus(Qt::OtherFocusReason);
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
