/*
 * Shows the program's error, plain and save-question boxes through two replaceable functions, each
 * kept in its own static. A public call packs its text into a TMessage and hands it to the
 * function installed at that moment, by default one that runs a modal QMessageBox. Setting a
 * function returns the former one, which lets TMessageBoxRecorder collect messages while it lives
 * and put the former functions back at its end.
 */
#include "MessageBoxes.h"

#include "Product.h"

#include <QMessageBox>

namespace {

void ShowModalBox(const TMessage& message, QWidget* parent)
{
    QMessageBox box(message.Kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    message.Caption, message.Text, QMessageBox::Ok, parent);
    box.exec();
}

TMessageBoxFunction& Seam()
{
    static TMessageBoxFunction seam = ShowModalBox;
    return seam;
}

TSaveAnswer AskModally(const TMessage& question, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, question.Caption, question.Text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the window's close button count as Cancel, which the default branch returns.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return TSaveAnswer::Save;
    case QMessageBox::Discard: return TSaveAnswer::Discard;
    default: return TSaveAnswer::Cancel;
    }
}

TSaveQuestionFunction& QuestionSeam()
{
    static TSaveQuestionFunction seam = AskModally;
    return seam;
}

} // namespace

TSaveQuestionFunction SetSaveQuestionFunction(TSaveQuestionFunction function)
{
    TSaveQuestionFunction previous = std::move(QuestionSeam());
    // An empty function brings back the real question box, so the seam, just moved from, has
    // something to call again.
    QuestionSeam() = function ? std::move(function) : TSaveQuestionFunction(AskModally);
    return previous;
}

TSaveAnswer AskSaveChanges(const QString& name, QWidget* parent)
{
    return QuestionSeam()({TMessageKind::SaveQuestion, Product::ProgramName,
                           QStringLiteral("Save changes to %1?").arg(name)},
                          parent);
}

TMessageBoxFunction SetMessageBoxFunction(TMessageBoxFunction function)
{
    TMessageBoxFunction previous = std::move(Seam());
    Seam() = function ? std::move(function) : TMessageBoxFunction(ShowModalBox);
    return previous;
}

void ShowErrorBox(const QString& text, QWidget* parent)
{
    Seam()({TMessageKind::Error, QStringLiteral("Error"), text}, parent);
}

void ShowPlainBox(const QString& text, QWidget* parent)
{
    Seam()({TMessageKind::Plain, Product::ApplicationTitle, text}, parent);
}

// Both functions keep `this`, so a recorder must stay at its address, and nested recorders must
// end in reverse order, or a dead one is put back.
TMessageBoxRecorder::TMessageBoxRecorder()
    : Previous(SetMessageBoxFunction([this](const TMessage& message, QWidget*) { Shown.push_back(message); })),
      PreviousQuestion(SetSaveQuestionFunction([this](const TMessage& question, QWidget*) {
          Shown.push_back(question);
          return SaveAnswer;
      }))
{
}

TMessageBoxRecorder::~TMessageBoxRecorder()
{
    SetSaveQuestionFunction(std::move(PreviousQuestion));
    SetMessageBoxFunction(std::move(Previous));
}
