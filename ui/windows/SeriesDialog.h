#pragma once
// File > Program a Series...: the sondes of a list, or counted up from a first sonde, programmed in a row
// with the main window's setup (TSeriesRun), each once its cable comes, with what happens said line by
// line. Driven by the keyboard: both forms, the sheets' folder and its chooser, the "If found" contact,
// Start, Stop and Close each have their key.

#include "SeriesRun.h"
#include "SondeIdentity.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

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

    QRadioButton* ListButton;   // the sondes of the typed list
    QPlainTextEdit* SondesEdit;
    QRadioButton* CountButton;  // a first sonde and a count, as the command line's --first and --count
    QLineEdit* FirstEdit;
    QSpinBox* CountSpin;
    QLineEdit* SheetsEdit;
    QPushButton* SheetsButton;  // chooses the sheets' folder
    QPlainTextEdit* ContactEdit;  // the sheets' "If found" box, kept as the flight sheet dialog keeps it
    QPushButton* StartButton;
    QPushButton* StopButton;
    QPushButton* CloseButton;
    QLabel* StatusLabel;
    QPlainTextEdit* ProgressLog;

    // Reads the list or counts the sondes up and starts the series, keeping the contact for the next
    // sheet; a list or a sonde refused is said in the log.
    void StartClick();
    // Asks for the sheets' folder, starting at the one typed.
    void SheetsClick();
    void StopClick();
    bool IsRunning() const { return Run && Run->IsRunning(); }

    void setVisible(bool visible) override;

protected:
    void reject() override;

private:
    void Say(const QString& line);
    // Enables the form chosen, list or count, and only that one.
    void ShowForm();
    // The sondes of the form chosen; raises ESeriesListRefused.
    std::vector<TSeriesSonde> Sondes() const;
    // Keeps what the series took at its start as it is while it runs.
    void Lock(bool running);
    QString SondeText(int index) const;
    void Ended(TSeriesEnd end);

    TSeriesSource Source;
    std::shared_ptr<const TSerialDeviceSource> Devices;
    std::unique_ptr<TSeriesRun> Run;
    int Programmed = 0;
};
