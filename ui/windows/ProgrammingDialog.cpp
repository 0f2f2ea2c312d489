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
    // While the attempt runs the bar has the focus: a screen reader reads its name, how far the attempt
    // has come and, as its description, what it does now.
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
    connect(&Attempt, &TProgramExchange::ActionChanged, ProgressBar, &QWidget::setAccessibleDescription);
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
