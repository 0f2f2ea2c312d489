#pragma once
// File > Program a Series...: the sondes of a list programmed in a row with the main window's setup
// (TSeriesRun), each once its cable comes, with what happens said line by line. Driven by the keyboard:
// the list, the sheets' folder, Start, Stop and Close each have their key.

#include "SeriesRun.h"
#include "SondeIdentity.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the series takes from the main window when it starts: the fields as they stand.
struct TSeriesSource {
    std::function<TTransmissionSettings()> Settings;
    std::function<TChannelConfigs()> Channels;
    std::function<TSondeIdentity()> Identity;
    std::function<std::optional<std::string>()> Profile;
    int TickMs = TProgramExchange::DefaultTickMs;  // the window's exchange's
};

class TSeriesDialog : public QDialog {
    Q_OBJECT

public:
    TSeriesDialog(TSeriesSource source, std::shared_ptr<const TSerialDeviceSource> devices, QWidget* parent);
    ~TSeriesDialog() override;

    QPlainTextEdit* SondesEdit;
    QLineEdit* SheetsEdit;
    QPushButton* StartButton;
    QPushButton* StopButton;
    QPushButton* CloseButton;
    QLabel* StatusLabel;
    QPlainTextEdit* ProgressLog;

    // Reads the list and starts the series; a list or a sonde refused is said in the log.
    void StartClick();
    void StopClick();
    bool IsRunning() const { return Run && Run->IsRunning(); }

protected:
    void reject() override;

private:
    void Say(const QString& line);
    QString SondeText(int index) const;
    void Ended(TSeriesEnd end);

    TSeriesSource Source;
    std::shared_ptr<const TSerialDeviceSource> Devices;
    std::unique_ptr<TSeriesRun> Run;
    int Programmed = 0;
};
