// channel-dialog-shots FOLDER: pictures of the two channel dialogs as the main window opens them,
// for the README. Channel 2 shows a manual calibration of 0 to 5 V onto 0 to 5000, channel 8 the
// raw frequency; each dialog is photographed once shown and then cancelled.
#include "Application.h"
#include "ApplicationWindows.h"
#include "ChannelConfigFrame.h"
#include "FormMain.h"
#include "FrequencyChannelWizard.h"
#include "TextConversion.h"
#include "VoltageChannelWizard.h"

#include <QDir>
#include <QTimer>
#include <cstdio>

namespace {

// Once `dialog` shows, saves its picture to `path` and cancels it.
void PhotographWhenShown(TChannelWizardForm* dialog, const QString& path, bool& saved)
{
    QTimer::singleShot(100, dialog, [dialog, path, &saved] {
        saved = dialog->isVisible() && dialog->grab().save(path);
        dialog->reject();
    });
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: channel-dialog-shots FOLDER [NAME-SUFFIX]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // "-de" names the pictures voltage-dialog-de.png and frequency-dialog-de.png.
    const QString suffix = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();

    TApplicationWindows windows;
    TMainForm& form = *windows.MainForm;
    form.show();

    TBaseChannelConfig& channel2 = form.ChannelConfig(2);
    channel2.CalcType = ctManual;
    channel2.X1 = "0";
    channel2.X2 = "5";
    channel2.Y1 = "0";
    channel2.Y2 = "5000";
    channel2.CalculateEquation(UserDecimalSeparator());

    bool voltageSaved = false, frequencySaved = false;
    PhotographWhenShown(windows.VoltageWizardForm, folder.filePath(QStringLiteral("voltage-dialog%1.png").arg(suffix)), voltageSaved);
    emit form.findChild<TChannelConfigDisplay*>(QStringLiteral("ChannelConfig2"))->CalculationPanel->clicked();
    PhotographWhenShown(windows.FrequencyWizardForm, folder.filePath(QStringLiteral("frequency-dialog%1.png").arg(suffix)),
                        frequencySaved);
    emit form.findChild<TChannelConfigDisplay*>(QStringLiteral("ChannelConfig8"))->CalculationPanel->clicked();

    if (!voltageSaved || !frequencySaved) {
        std::fprintf(stderr, "channel-dialog-shots: a picture could not be saved in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
