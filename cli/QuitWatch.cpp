/*
 * Calls the owner's stop function on a quit signal, keeps the first signal's number and words the
 * message told afterwards.
 */
#include "QuitWatch.h"

#include <QCoreApplication>

TQuitWatch::TQuitWatch(std::function<void()> stop) : Signals(TQuitSignals::EndingByDefault)
{
    QObject::connect(&Signals, &TQuitSignals::Received, [this, stop = std::move(stop)](int signalNumber) {
        // Later signals still call stop, but SIGINT followed by SIGTERM is told as SIGINT.
        if (First == 0)
            First = signalNumber;
        stop();
    });
}

std::string InterruptedText(int signalNumber, const char* what, bool translated)
{
    const char* sentence = QT_TRANSLATE_NOOP("QuitWatch", "Interrupted by SIG%1: %2");
    const auto text = [translated](const char* source) {
        return translated ? QCoreApplication::translate("QuitWatch", source) : QString::fromUtf8(source);
    };
    return text(sentence).arg(QString::fromStdString(SignalName(signalNumber)), text(what)).toStdString();
}
