/*
 * Sets up the application's identity, texts and icon on construction, and turns an exception that
 * escapes event delivery into an error box. The handler in notify passes no exception object on:
 * CurrentExceptionMessage rethrows the one in flight to find its type. ShowMainWindow leaves
 * opening the start profile to the event loop.
 */
#include "Application.h"

#include "SiteSettings.h"

#include "Accessibility.h"
#include "FormMain.h"
#include "Language.h"
#include "MessageBoxes.h"
#include "Product.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>

#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(Product::ApplicationTitle);
    setApplicationVersion(Product::Version);
    setDesktopFileName(QStringLiteral(K5_APP_ID));
    setWindowIcon(ProgramIcon());
    InstallTranslations();
    // Before any window: the accessibility bus may ask for the program's name from the first one on.
    InstallAccessibleFaces();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowErrorBox(CurrentExceptionMessage());
        // Tells Qt the event was not handled.
        return false;
    }
}

QString CurrentExceptionMessage()
{
    try {
        // Needs an exception in flight: called outside a catch block, this ends the program
        // through std::terminate.
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QCoreApplication::translate("TApplication", "Unknown error");
    }
}

QIcon ProgramIcon()
{
    QSvgRenderer drawing(QStringLiteral(":/ProgramIcon.svg"));
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap picture(size, size);
        // A new pixmap's pixels are uninitialised, so they are cleared before drawing.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawing.render(&painter);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

void ShowMainWindow(TMainForm& window, const QString& given)
{
    window.show();
    // The profile named on the command line, or the one the site starts from.
    const QString profile = given.isEmpty() ? ReadSiteSettings().Profile.value_or(QString()) : given;
    // The window as context cancels the call if it is destroyed first; the profile is copied
    // because this function has returned by then.
    if (!profile.isEmpty())
        QTimer::singleShot(0, &window, [&window, profile] { window.OpenProfile(profile); });
}
