#pragma once
// The programming instructions: how to connect the sonde and when to press "Program Sonde".
// Not modal; closing it only hides it. The text is read-only and wraps to the window's width, each
// step's wrapped lines under its text; the window opens large enough to need no wrapping. Each showing
// puts the focus on the text with its caret at the start, from where a screen reader reads it line by
// line or whole.

#include <QDialog>

class QFontMetrics;
class QTextDocument;
class QTextEdit;

class TProgrammingInstructionsDlg : public QDialog {
    Q_OBJECT

public:
    explicit TProgrammingInstructionsDlg(QWidget* parent = nullptr);

    // The instructions, one line per entry, as the text box holds them.
    static QStringList InstructionLines();
    // Fills `document` with the lines, each step and note with its hanging indent in `metrics`.
    static void ShowInstructions(QTextDocument& document, const QFontMetrics& metrics);

    QTextEdit* RichEdit1;

protected:
    void showEvent(QShowEvent* event) override;
};
