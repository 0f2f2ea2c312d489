// channel-dialog-shots FOLDER [NAME-SUFFIX]: pictures of the two channel dialogs for the manual, each
// driven by the keyboard as an operator would: Space on the channel's calculation opens its dialog on
// the manual fit, Tab and typing fill the four calibration fields and "What the sonde sends", and the
// dialog is photographed with its calibration shown, then cancelled with Escape. Channel 2 fits 0.5 to
// 4.5 V onto 0 to 100, channel 8 100 to 20000 Hz onto 0 to 1000.
#include "Application.h"
#include "ApplicationWindows.h"
#include "CalibrationView.h"
#include "ChannelConfigFrame.h"
#include "FormMain.h"
#include "FrequencyChannelWizard.h"
#include "TextConversion.h"
#include "VoltageChannelWizard.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// What the operator types: the four calibration texts, then the input of "What the sonde sends".
struct TTyped {
    const char* Texts[4];
    const char* Input;
};

// Types `text` where the keyboard focus is.
void TypeHere(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Once `dialog` shows, fills it by keyboard from the manual choice it opens on, saves its picture to
// `path` and cancels it.
void PhotographWhenShown(TChannelWizardForm* dialog, const TTyped& typed, const QString& path, bool& saved)
{
    QTimer::singleShot(100, dialog, [dialog, typed, path, &saved] {
        for (const char* text : typed.Texts) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            TypeHere(QString::fromUtf8(text).replace(QLatin1Char('.'), QString::fromStdString(UserDecimalSeparator())));
        }
        for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != dialog->CalibrationView->SendsInput; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        TypeHere(QString::fromUtf8(typed.Input).replace(QLatin1Char('.'), QString::fromStdString(UserDecimalSeparator())));
        QTest::qWait(200);
        saved = dialog->isVisible() && dialog->grab().save(path);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

// Space on channel `n`'s calculation, which opens its dialog.
void OpenChannel(TMainForm& form, int n)
{
    auto* panel = form.findChild<TChannelConfigDisplay*>(QStringLiteral("ChannelConfig%1").arg(n))->CalculationPanel;
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_Space);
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

    // Both channels start on the manual fit with empty fields, which the keyboard fills.
    for (int n : {2, 8}) {
        form.ChannelConfig(n).CalcType = ctManual;
        form.UpdateChannelDisplay(n);
    }

    bool voltageSaved = false, frequencySaved = false;
    PhotographWhenShown(windows.VoltageWizardForm, {{"0.5", "4.5", "0", "100"}, "2.5"},
                        folder.filePath(QStringLiteral("voltage-dialog%1.png").arg(suffix)), voltageSaved);
    OpenChannel(form, 2);
    PhotographWhenShown(windows.FrequencyWizardForm, {{"100", "20000", "0", "1000"}, "5000"},
                        folder.filePath(QStringLiteral("frequency-dialog%1.png").arg(suffix)), frequencySaved);
    OpenChannel(form, 8);

    if (!voltageSaved || !frequencySaved) {
        std::fprintf(stderr, "channel-dialog-shots: a picture could not be saved in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
