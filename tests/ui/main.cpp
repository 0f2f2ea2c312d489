// Widget tests run on real widgets without a display unless one is asked for. The application is
// the program's own, so the top-level error report is there to be tested.
#include "Application.h"
#include "MessageBoxes.h"

#include <QFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program remembers (recent profiles) goes to a folder of the test run's own.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    TApplication app(argc, argv);
    // The user's desktop font, as a desktop's settings give it to the application.
    if (const double points = qEnvironmentVariable("K5_TEST_FONT_POINTS").toDouble(); points > 0) {
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ::testing::InitGoogleTest(&argc, argv);
    // A box no test expected fails that test instead of waiting for a click that never comes.
    SetMessageBoxFunction([](const TMessage& message, QWidget*) {
        ADD_FAILURE() << "unexpected message box: " << message.Caption.toStdString() << ": "
                      << message.Text.toStdString();
    });
    SetSaveQuestionFunction([](const TMessage& question, QWidget*) {
        ADD_FAILURE() << "unexpected question: " << question.Text.toStdString();
        return TSaveAnswer::Cancel;
    });
    return RUN_ALL_TESTS();
}
