#pragma once
// Help > Save Support Report...: where the window writes the support report and how it tells the user.

class QMainWindow;
class TSerialDeviceSource;

// Asks for a file (nimbrel-k5-report-YYYYMMDD-HHMM.txt offered in the documents folder, or in the home
// folder where there is no documents folder), writes the
// support report there with the devices of `devices`, and says where it went in `window`'s status bar;
// a report that was not written is shown in an error box. A cancelled question does nothing.
void SaveSupportReport(QMainWindow& window, const TSerialDeviceSource& devices);
