#pragma once
// COM Port > Check Port...: runs the port check on a port the user names and shows its lines, the
// same as `nimbrel-k5 check` prints. The check decides (serial/diagnosis/PortCheck); this window only asks and shows.

#include <functional>
#include <memory>
#include <optional>

#include <QDialog>

#include "PortCheck.h"
#include "ProgrammingHistory.h"

class THistoryRecorder;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TPortCheckDlg : public QDialog {
    Q_OBJECT

public:
    // `attemptTickMs` is the tick of the sonde's attempt, the programming window's.
    TPortCheckDlg(std::shared_ptr<const TSerialDeviceSource> devices, int attemptTickMs, QWidget* parent = nullptr);
    ~TPortCheckDlg() override;

    // The attempt on the port named that the sonde box makes: the main window's settings, judged as
    // "Program Sonde" judges them; nothing when they are refused (the main window has then said why).
    using TSondeAttemptSource = std::function<std::optional<THistoryAttempt>(const QString& port)>;
    void SetSondeAttemptSource(TSondeAttemptSource source);

    // Puts `name` into the port field, for the port the main window has chosen.
    void SetPortName(const QString& name);

    // Runs the check on the named port and shows its report; handles events while a slow step runs.
    void RunCheck();

signals:
    // The sonde's attempt has been written to the programming history.
    void AttemptRecorded();

private:
    // The sonde's attempt is recorded in the programming history as the main window records its own.
    void BeginRecord();
    void EndRecord(TProgramResult result, const QString& message, const TExchangeTrace& trace);

    std::shared_ptr<const TSerialDeviceSource> Devices;
    int AttemptTickMs;
    TSondeAttemptSource SondeAttempt;
    std::optional<THistoryAttempt> Pending;
    std::unique_ptr<THistoryRecorder> Record;
    QString HistoryFailure;
    TPortCheck Check;
    QLineEdit* PortEdit;
    QCheckBox* LoopbackBox;
    QCheckBox* SondeBox;
    QPushButton* CheckButton;
    QPlainTextEdit* ReportView;
    QPushButton* CloseButton;
};
