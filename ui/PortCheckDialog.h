#pragma once
// COM Port > Check Port...: runs the port check on a port the user names and shows its lines, the
// same as `nimbrel-k5 check` prints. The check decides (serial/PortCheck); this window only asks and shows.

#include <memory>

#include <QDialog>

#include "PortCheck.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TPortCheckDlg : public QDialog {
    Q_OBJECT

public:
    TPortCheckDlg(std::shared_ptr<const TSerialDeviceSource> devices, QWidget* parent = nullptr);

    // Puts `name` into the port field, for the port the main window has chosen.
    void SetPortName(const QString& name);

    // Runs the check on the named port and shows its report; handles events while a slow step runs.
    void RunCheck();

private:
    std::shared_ptr<const TSerialDeviceSource> Devices;
    TPortCheck Check;
    QLineEdit* PortEdit;
    QCheckBox* LoopbackBox;
    QCheckBox* SondeBox;
    QPushButton* CheckButton;
    QPlainTextEdit* ReportView;
    QPushButton* CloseButton;
};
