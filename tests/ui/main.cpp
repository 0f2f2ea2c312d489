// Widget tests run on real widgets without a display unless one is asked for. The application is
// the program's own, so the top-level error report is there to be tested.
#include "Application.h"
#include "MessageBoxes.h"

#include <QFont>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program remembers (recent profiles) goes to a folder of the test run's own.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // And the machine's settings, which a site writes for every user, too: none unless a test writes them.
    const QTemporaryDir machineSettings;
    qputenv("XDG_CONFIG_DIRS", machineSettings.path().toLocal8Bit());
    // The windows speak English, the language the tests read, whatever the machine's user reads; a run
    // may ask for another (K5_TEST_LANGUAGE) or lay a catalogue over the program's (K5_TEST_CATALOGUE).
    qputenv("LANGUAGE", qgetenv("K5_TEST_LANGUAGE").isEmpty() ? "en" : qgetenv("K5_TEST_LANGUAGE"));
    TApplication app(argc, argv);
    QTranslator catalogue;
    if (const QString file = qEnvironmentVariable("K5_TEST_CATALOGUE"); !file.isEmpty()) {
        if (!catalogue.load(file)) {
            std::cerr << "cannot load the catalogue " << file.toStdString() << "\n";
            return 1;
        }
        QCoreApplication::installTranslator(&catalogue);
    }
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
