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

} // namespace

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

TMessageBoxRecorder::TMessageBoxRecorder()
    : Previous(SetMessageBoxFunction([this](const TMessage& message, QWidget*) { Shown.push_back(message); }))
{
}

TMessageBoxRecorder::~TMessageBoxRecorder()
{
    SetMessageBoxFunction(std::move(Previous));
}
