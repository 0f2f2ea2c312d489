#pragma once
// The main window's fields below its settings that name the sonde and its flight: "Sonde" (typed, or
// scanned by a barcode scanner, which ends with Enter), "Flight" and "Note". Enter moves on to the next
// field and never starts programming. Before an attempt they refuse one without its sonde where the
// site requires it, and ask whether to go on where the name the attempt sends is another sonde's
// (SharedNameOnNetwork decides, from the station network too when it answers in time; these fields
// only ask).

#include "ProgrammingHistory.h"
#include "SiteSettings.h"

#include <QGroupBox>

#include <functional>

class QLineEdit;

class TSondeFields : public QGroupBox {
    Q_OBJECT

public:
    explicit TSondeFields(QWidget* parent);

    // The fields' identity, with the operator and station of the site.
    TSondeIdentity Identity() const;
    // Whether `attempt` may go ahead: false, with its error box and the focus on "Sonde", where the site
    // requires the sonde and it has none; where its name is another sonde's within the site's hours,
    // what the user answers to going on.
    bool MayProgram(const THistoryAttempt& attempt);

    // Where the site's settings come from, read at each use: the settings file, replaceable by tests.
    std::function<TSiteSettings()> ReadSite = ReadSiteSettings;

private:
    QLineEdit* SondeEdit;
    QLineEdit* FlightEdit;
    QLineEdit* NoteEdit;
};
