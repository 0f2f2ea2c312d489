// What a user reads when a port does not open on Windows. Wine lets a second program open a port that
// one holds, so the busy port is shown through the error Windows gives then.

#include "OpenFailureGuidance.h"
#include "PortError.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(WindowsOpenFailure, AccessDeniedIsTheBusyPortAndAMissingPortListsTheDevices)
{
    const TSerialDeviceList devices{{"COM1", "Communications Port", {}, {}, {}, {}, {}}};
    const auto text = [](DWORD error) { return QString::fromStdString(SystemErrorText(int(error))); };
    const QString portLine = QStringLiteral("Cannot open port: \\\\.\\COM5 (");
    const struct {
        DWORD Error;
        QStringList Lines;
    } cases[] = {
        {ERROR_ACCESS_DENIED,
         {portLine + "in use by another program: " + text(ERROR_ACCESS_DENIED) + ")",
          "It is busy: another program has the port open. Close that program and try again."}},
        {ERROR_SHARING_VIOLATION,
         {portLine + "in use by another program: " + text(ERROR_SHARING_VIOLATION) + ")",
          "It is busy: another program has the port open. Close that program and try again."}},
        {ERROR_FILE_NOT_FOUND,
         {portLine + text(ERROR_FILE_NOT_FOUND) + ")", "The serial devices of this machine:",
          "   " + DeviceLabel(devices.front())}},
        {ERROR_GEN_FAILURE, {portLine + text(ERROR_GEN_FAILURE) + ")"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        EXPECT_FALSE(text(c.Error).isEmpty()) << "the system's own words";
        const ESerialPortException failure(PortErrorMessage(peCannotOpen), int(c.Error));
        EXPECT_EQ(OpenFailureGuidance(failure, "COM5", devices), c.Lines);
    }
}

} // namespace
