#pragma once
// The programming instructions: how to connect the sonde and when to press "Program Sonde".
// Not modal; closing it only hides it. The text is read-only and wraps to the window's width.

#include <QDialog>

class QTextEdit;

class TProgrammingInstructionsDlg : public QDialog {
    Q_OBJECT

public:
    explicit TProgrammingInstructionsDlg(QWidget* parent = nullptr);

    // The instructions, one line per entry, as the text box holds them.
    static QStringList InstructionLines();

    QTextEdit* RichEdit1;
};
