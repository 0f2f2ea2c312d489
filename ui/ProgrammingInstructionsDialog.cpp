/*
 * Shows fixed programming instructions in a text box that fills a resizable window.
 * InstructionLines supplies the text, and the constructor joins it into the box once; nothing
 * updates it afterwards.
 */
#include "ProgrammingInstructionsDialog.h"

#include "DialogLook.h"
#include "Product.h"

#include <QTextEdit>
#include <QVBoxLayout>

// Static, so the text can be had without making a window. An empty entry becomes a blank line, and
// the leading spaces are the only indentation, as the text is shown plain.
QStringList TProgrammingInstructionsDlg::InstructionLines()
{
    // The closing note sends the reader back to step 4 by number, so it must change with any
    // renumbering.
    return {
        QStringLiteral("How to program the Nimbrel-K5"),
        QString(),
        QStringLiteral("  1. Set up the Nimbrel transmission and channel parameters."),
        QStringLiteral("  2. Connect the Nimbrel to a serial port, using the supplied cable."),
        QStringLiteral("  3. Select the same serial port under \"Com Port\"."),
        QStringLiteral("        Note: You can also type the name of the port, or attempt to"),
        QStringLiteral("        search for it from the main menu."),
        QStringLiteral("  4. Turn the Nimbrel on."),
        QStringLiteral("  5. Wait for the Nimbrel transmission light to come on, and then go off."),
        QStringLiteral("  6. Within the next 10 seconds, press the \"Program Sonde\" button."),
        QStringLiteral("  7. If all goes well, you will be presented with a configuration string to use"),
        QStringLiteral("        with the Skyledger program, available at ") + Product::MakerWebAddress + u'.',
        QStringLiteral("        "),
        QStringLiteral("        Note: If programming is not successful, turn off the Nimbrel,"),
        QStringLiteral("        address the errors presented, and start again at step 4."),
    };
}

TProgrammingInstructionsDlg::TProgrammingInstructionsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProgrammingInstructionsDlg"));
    setWindowTitle(QStringLiteral("Programming Instructions"));
    // Only the starting size; the layout below lets the box follow the window.
    resize(380, 213);
    SetDialogFace(this);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setPlainText(InstructionLines().join(u'\n'));
    // Read-only, and not greyed: the text can be neither changed nor selected, but reads in the
    // ordinary text colour, wraps to the window's width and scrolls when the window is made small.
    RichEdit1->setReadOnly(true);
    // Must come after setReadOnly, which sets interaction flags of its own and would make the text
    // selectable again.
    RichEdit1->setTextInteractionFlags(Qt::NoTextInteraction);

    auto* layout = new QVBoxLayout(this);
    // Without margins the text box reaches the window's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
}
