#include "ProgrammingInstructionsDialog.h"

#include "DialogLook.h"
#include "Product.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

QStringList TProgrammingInstructionsDlg::InstructionLines()
{
    // Each step is one text, its lines apart at line breaks, so that a translator writes whole
    // sentences; the leading blanks set each line's indent.
    const QString steps[] = {
        tr("  1. Set up the Nimbrel transmission and channel parameters."),
        tr("  2. Connect the Nimbrel to a serial port, using the supplied cable."),
        tr("  3. Select the same serial port under \"Com Port\".\n"
           "        Note: You can also type the name of the port, or attempt to\n"
           "        search for it from the main menu."),
        tr("  4. Turn the Nimbrel on."),
        tr("  5. Wait for the Nimbrel transmission light to come on, and then go off."),
        tr("  6. Within the next 10 seconds, press the \"Program Sonde\" button."),
        tr("  7. If all goes well, you will be presented with a configuration string to use\n"
           "        with the Skyledger program, available at %1.\n"
           "        ")
            .arg(Product::MakerWebAddress),
        tr("        Note: If programming is not successful, turn off the Nimbrel,\n"
           "        address the errors presented, and start again at step 4."),
    };
    QStringList lines{tr("How to program the Nimbrel-K5"), QString()};
    for (const QString& step : steps)
        lines += step.split(u'\n');
    return lines;
}

TProgrammingInstructionsDlg::TProgrammingInstructionsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProgrammingInstructionsDlg"));
    setWindowTitle(tr("Programming Instructions"));
    SetDialogFace(this);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    ShowInstructions(*RichEdit1->document(), RichEdit1->fontMetrics());
    // Read-only, and not greyed: the text cannot be changed, but reads in the ordinary text colour,
    // wraps to the window's width and scrolls when the window is made small. The keyboard moves a caret
    // through it, which a screen reader follows line by line.
    RichEdit1->setReadOnly(true);
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    RichEdit1->setAccessibleName(windowTitle());
    RichEdit1->setAccessibleDescription(InstructionLines().constFirst());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);

    // Large enough for the whole text unwrapped at this machine's font, never smaller than the design;
    // cut to the screen when it shows.
    const std::unique_ptr<QTextDocument> unwrapped(RichEdit1->document()->clone());
    unwrapped->setTextWidth(-1);
    const int frame = 2 * RichEdit1->frameWidth();
    const QSize size = QSize(380, 213).expandedTo(unwrapped->size().toSize() + QSize(frame + 2, frame + 2));
    resize(size);
}

void TProgrammingInstructionsDlg::ShowInstructions(QTextDocument& document, const QFontMetrics& metrics)
{
    document.clear();
    QTextCursor cursor(&document);
    // A numbered step's wrapped lines stand under its text, a note's under the note: the blanks
    // and the step's number hang out to the left.
    static const QRegularExpression hanging(QStringLiteral("^ *(\\d+\\. )?"));
    const QStringList lines = InstructionLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int indent = metrics.horizontalAdvance(hanging.match(lines[i]).captured(0));
        QTextBlockFormat format;
        format.setLeftMargin(indent);
        format.setTextIndent(-indent);
        if (i == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(lines[i]);
    }
}

void TProgrammingInstructionsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->setFocus(Qt::OtherFocusReason);
}
