#include "ChannelWizardForm.h"

#include "Accessibility.h"
#include "CalibrationRecordFields.h"
#include "CalibrationView.h"
#include "Colours.h"
#include "DialogLook.h"
#include "FieldState.h"
#include "Hints.h"
#include "Language.h"
#include "MessageBoxes.h"
#include "Named.h"
#include "RadioGroupStop.h"
#include "ScreenFit.h"
#include "StandardButton.h"
#include "TextConversion.h"
#include "TextRoom.h"
#include "TransmissionSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int TitleHeight = 41;
constexpr int TitleGap = 18;
constexpr int EquationIndent = 30;
constexpr int ButtonStripHeight = 53;
constexpr int ButtonWidth = 75;
constexpr int FieldWidth = 115;
constexpr int FieldHeight = 21;

// A calibration hint as the user reads it, its numbers' decimals as the user's locale writes them.
TShownHint LocalHint(const THint& hint)
{
    const auto local = [](const QString& part) {
        return QString::fromStdString(WithDecimalSeparator(part.toStdString(), UserDecimalSeparator()));
    };
    const TShownHint shown = CoreHint(hint);
    return {local(shown.Short), local(shown.Long)};
}

QLineEdit* CalibrationEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setFixedSize(FieldWidth, FieldHeight);
    return edit;
}

} // namespace

TChannelWizardForm::TChannelWizardForm(std::unique_ptr<TBaseChannelConfig> workingConfig,
                                       const TChannelWizardLook& look, QWidget* parent)
    : QDialog(parent), WorkingConfig(std::move(workingConfig)), ChannelKind(KindOf(*WorkingConfig))
{
    setWindowTitle(tr(look.Caption));
    SetDialogFace(this);
    // The design's size with room for the calibration shown beside the fields.
    resize(look.ClientWidth + TCalibrationView::DesignWidth, std::max(look.ClientHeight, TCalibrationView::DesignHeight));

    // Everything above the status bar, which scrolls where the screen is smaller than the dialog.
    auto* page = new QWidget(this);
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Title strip: "Channel" and the channel's number.
    auto* title = new QHBoxLayout;
    title->setContentsMargins(EquationIndent, 0, EquationIndent, 0);
    auto* channelCaption = Named(new QLabel(tr("Channel")), "ChannelCaption");
    channelCaption->setFont(TahomaFont(16));
    Channel = Named(new QLabel(QStringLiteral("0")), "Channel");
    Channel->setFont(TahomaFont(16));
    title->addWidget(channelCaption);
    title->addWidget(Channel);
    title->addStretch();
    auto* titleStrip = new QWidget;
    MarkLayoutOnly(titleStrip);
    titleStrip->setFixedHeight(TitleHeight);
    titleStrip->setLayout(title);
    root->addWidget(titleStrip);
    root->addSpacing(TitleGap);

    // The choice of calculation.
    EquationLayout = new QVBoxLayout;
    EquationLayout->setContentsMargins(EquationIndent, 0, EquationIndent, 6);
    AutomaticValues = Named(new QRadioButton(tr(look.AutomaticCaption)), "AutomaticValues");
    if (look.AutomaticLongHint)
        SetHint(AutomaticValues, tr(look.AutomaticHint), tr(look.AutomaticLongHint));
    else
        SetHint(AutomaticValues, tr(look.AutomaticHint));
    AutomaticValues->setChecked(true);
    ManualValues = Named(new QRadioButton(tr("Manual - LINEAR FIT")), "ManualValues");
    SetHint(ManualValues,
            tr("Use a custom equation"), tr("Select Manual to generate a linear equation for a custom sensor"));
    EquationLayout->addWidget(AutomaticValues);
    EquationLayout->addWidget(ManualValues);
    root->addLayout(EquationLayout);

    // The two calibration points.
    ManualValuesGroupBox = Named(new QGroupBox, "ManualValuesGroupBox");
    ManualValuesGroupBox->setAccessibleName(tr("Calibration points"));
    auto* grid = new QGridLayout(ManualValuesGroupBox);
    grid->setHorizontalSpacing(12);
    grid->addWidget(new QLabel(tr("Sensor Min")), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Sensor Max")), 0, 2, Qt::AlignHCenter);
    const QString quantity = tr(look.Quantity);
    grid->addWidget(new QLabel(quantity), 1, 0);
    grid->addWidget(new QLabel(tr("Calibrated Value")), 2, 0);
    X1Edit = CalibrationEdit(ManualValuesGroupBox, "X1Edit");
    X2Edit = CalibrationEdit(ManualValuesGroupBox, "X2Edit");
    Y1Edit = CalibrationEdit(ManualValuesGroupBox, "Y1Edit");
    Y2Edit = CalibrationEdit(ManualValuesGroupBox, "Y2Edit");
    grid->addWidget(X1Edit, 1, 1);
    grid->addWidget(X2Edit, 1, 2);
    grid->addWidget(Y1Edit, 2, 1);
    grid->addWidget(Y2Edit, 2, 2);
    // Each field is named by its row's and its column's labels, as a screen reader should read it.
    X1Edit->setAccessibleName(tr("%1, Sensor Min").arg(quantity));
    X2Edit->setAccessibleName(tr("%1, Sensor Max").arg(quantity));
    Y1Edit->setAccessibleName(tr("Calibrated Value, Sensor Min"));
    Y2Edit->setAccessibleName(tr("Calibrated Value, Sensor Max"));
    setTabOrder(X1Edit, X2Edit);
    setTabOrder(X2Edit, Y1Edit);
    setTabOrder(Y1Edit, Y2Edit);
    auto* groupRow = new QHBoxLayout;
    groupRow->setContentsMargins(look.GroupIndent, 0, look.GroupIndent, 0);
    groupRow->addWidget(ManualValuesGroupBox);
    root->addLayout(groupRow);
    auto* recordRow = new QHBoxLayout;
    recordRow->setContentsMargins(look.GroupIndent, 6, look.GroupIndent, 0);
    recordRow->addWidget(RecordFields = new TCalibrationRecordFields(page));
    root->addLayout(recordRow);
    root->addStretch();

    // OK and Cancel.
    Ok = Named(new QPushButton(tr("OK")), "Ok");
    SetHint(Ok, tr("Accept changes"), tr("Accept these settings"));
    Cancel = Named(StandardButton(QDialogButtonBox::Cancel), "Cancel");
    SetHint(Cancel, tr("Forget changes"), tr("Forget these changes"));
    auto* buttons = new QHBoxLayout;
    // The design's 75-pixel buttons at least, which grow with the font as the dialog does.
    for (QPushButton* button : {Ok, Cancel})
        button->setMinimumWidth(ButtonWidth);
    buttons->addStretch();
    buttons->addWidget(Ok);
    buttons->addSpacing(12);
    buttons->addWidget(Cancel);
    buttons->addStretch();
    auto* buttonStrip = new QWidget;
    MarkLayoutOnly(buttonStrip);
    buttonStrip->setFixedHeight(ButtonStripHeight);
    buttonStrip->setLayout(buttons);
    root->addWidget(buttonStrip);
    // Only now is OK inside the dialog, which then keeps it as the default button: Enter in any
    // field means OK, and only a focused Cancel takes Enter for itself while it has the focus.
    Ok->setDefault(true);

    StatusBar1 = new QStatusBar;
    MakeHintBar(StatusBar1);
    auto* scrolled = new QVBoxLayout(this);
    scrolled->setContentsMargins(0, 0, 0, 0);
    scrolled->setSpacing(0);
    // What the calibration typed gives stands beside the fields.
    CalibrationView = new TCalibrationView(ChannelKind);
    auto* sides = new QWidget;
    auto* beside = new QHBoxLayout(sides);
    beside->setContentsMargins(0, 0, EquationIndent / 2, 0);
    // The fields keep the room they ask for; the calibration shown takes what is left.
    page->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    beside->addWidget(page);
    beside->addWidget(CalibrationView, 1);
    MarkLayoutOnly(sides);
    scrolled->addWidget(new TScrollFrame(sides, true));
    scrolled->addWidget(StatusBar1);

    // A change of either radio button, by the user or by the program outside UpdateControls, runs
    // its handler once.
    connect(AutomaticValues, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            AutomaticValuesClick();
    });
    connect(ManualValues, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            ManualValuesClick();
    });
    KeepTabStopOnChecked({AutomaticValues, ManualValues});
    connect(Ok, &QPushButton::clicked, this, &TChannelWizardForm::OkClick);
    for (QLineEdit* field : Fields())
        connect(field, &QLineEdit::textChanged, this, &TChannelWizardForm::ShowCalibration);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The long hints of this dialog's controls go to its own StatusBar1.
    InstallApplicationHint();
    FormCreate();
}

TChannelWizardForm::~TChannelWizardForm() = default;

void TChannelWizardForm::FormCreate()
{
    ResetFieldHints();
}

void TChannelWizardForm::LoadConfig(const TBaseChannelConfig& config)
{
    WorkingConfig->Assign(config);
    Channel->setText(QString::fromStdString(WorkingConfig->ChannelNumber));
    // The window's caption says which kind of channel; a screen reader also hears which one.
    setAccessibleName(tr("%1, channel %2").arg(windowTitle(), Channel->text()));
    ShowConfigValues();
    UpdateControls();
}

void TChannelWizardForm::SaveConfig(TBaseChannelConfig& config) const
{
    config.Assign(*WorkingConfig);
}

void TChannelWizardForm::setVisible(bool visible)
{
    // The icons come from the desktop's icon theme, whose search took longer than building the rest
    // of both dialogs: the program's start does not wait for it, the first opening does, before the
    // dialog takes its size. Beside an icon a text needs more room.
    if (visible && Ok->icon().isNull()) {
        Ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        Cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        MakeRoomForTexts(this);
    }
    QDialog::setVisible(visible);
}

bool TChannelWizardForm::EditConfig(TBaseChannelConfig& config)
{
    LoadConfig(config);
    // Every opening starts alike, whatever the focus was when the dialog last closed: on the
    // calculation chosen, with OK as the default button.
    (ManualValues->isChecked() ? ManualValues : AutomaticValues)->setFocus();
    Ok->setDefault(true);
    if (exec() != QDialog::Accepted)
        return false;
    SaveConfig(config);
    return true;
}

void TChannelWizardForm::AutomaticValuesClick()
{
    WorkingConfig->CalcType = StandardCalcType();
    UpdateControls();
}

void TChannelWizardForm::ManualValuesClick()
{
    WorkingConfig->CalcType = ctManual;
    UpdateControls();
}

void TChannelWizardForm::ShowConfigValues()
{
    X1Edit->setText(QString::fromStdString(WorkingConfig->X1));
    X2Edit->setText(QString::fromStdString(WorkingConfig->X2));
    Y1Edit->setText(QString::fromStdString(WorkingConfig->Y1));
    Y2Edit->setText(QString::fromStdString(WorkingConfig->Y2));
    RecordFields->SetRecord(WorkingConfig->Record);
}

void TChannelWizardForm::UpdateControls()
{
    const bool manual = WorkingConfig->CalcType == ctManual;
    {
        const QSignalBlocker automaticBlocked(AutomaticValues);
        const QSignalBlocker manualBlocked(ManualValues);
        (manual ? ManualValues : AutomaticValues)->setChecked(true);
    }
    if (manual)
        ShowConfigValues();
    // Fields left grey keep the text they show.
    for (QLineEdit* field : Fields())
        ShowFieldState(field, {.Enabled = manual}, ShownHint(field));
    RecordFields->setEnabled(manual);
    ShowCalibration();
}

void TChannelWizardForm::ShowCalibration()
{
    CalibrationView->Show(WorkingConfig->CalcType, {X1Edit->text().toStdString(), X2Edit->text().toStdString(),
                                                   Y1Edit->text().toStdString(), Y2Edit->text().toStdString()});
}

void TChannelWizardForm::ResetField(QLineEdit* edit, const TShownHint& hint)
{
    ShowFieldState(edit, {}, hint);
}

void TChannelWizardForm::MarkFieldError(QLineEdit* edit, const TShownHint& hint)
{
    ShowFieldState(edit, {.Refused = true}, hint);
}

void TChannelWizardForm::ResetFieldHints()
{
    const auto& hints = CalibrationFieldHints(ChannelKind);
    const auto fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        ResetField(fields[i], LocalHint(hints[i]));
}

void TChannelWizardForm::OkClick()
{
    ResetFieldHints();
    if (WorkingConfig->CalcType != ctManual) {
        accept(); // the grey fields' texts are not taken
        return;
    }
    WorkingConfig->X1 = X1Edit->text().toStdString();
    WorkingConfig->X2 = X2Edit->text().toStdString();
    WorkingConfig->Y1 = Y1Edit->text().toStdString();
    WorkingConfig->Y2 = Y2Edit->text().toStdString();
    WorkingConfig->Record = RecordFields->Record();

    const TManualFitOutcome outcome = FitManualEquation(*WorkingConfig, UserDecimalSeparator());
    switch (outcome.Kind) {
    case TManualFitOutcome::Accepted:
        accept();
        break;
    case TManualFitOutcome::ErrorTooHigh:
    case TManualFitOutcome::NoEquation:
        ShowPlainBox(CalibrationRefusalText(outcome, ChannelKind, {}), this);
        break;
    case TManualFitOutcome::BadParameters: {
        const auto fields = Fields();
        for (const TCalibrationFault& fault : CalibrationFaults(ChannelKind)) {
            if (!(outcome.ErrorFlags & fault.Bit))
                continue;
            for (size_t i = 0; i < fields.size(); ++i)
                if (fault.Hints[i].Short)
                    MarkFieldError(fields[i], LocalHint(fault.Hints[i]));
        }
        ShowErrorBox(CalibrationRefusalText(outcome, ChannelKind,
                                            {WorkingConfig->X1, WorkingConfig->X2, WorkingConfig->Y1, WorkingConfig->Y2}),
                     this);
        break;
    }
    }
}
