/*
 * Builds a row of three labelled edits, turns what they hold into an attempt's identity, and
 * decides whether an attempt may go on. MayProgram judges the identity already in the attempt it
 * is given, not the fields, so the caller fills that in first, as Identity gives it. Both read the
 * site's settings anew through ReadSite, so a change counts from the next call.
 */
#include "SondeFields.h"

#include "DialogLook.h"
#include "Hints.h"
#include "MessageBoxes.h"
#include "Named.h"
#include "NetworkConnection.h"
#include "NetworkSharedName.h"
#include "SharedName.h"
#include "ShownQText.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The edit starts `labelWidth` right of the label's left edge, however wide the caption is:
// "Flight", at 222 with 44, has its edit from 266 up to 386, and the next label starts at 398.
QLineEdit* LabelledEdit(QWidget* parent, const char* name, const QString& caption, int x, int labelWidth, int width)
{
    QLabel* label = MakeLabel(parent, {}, caption, 11, x, 24);
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setGeometry(x + labelWidth, 20, width, 22);
    label->setBuddy(edit);
    // Sized to its text as shown, without the "&" of its shortcut, so that it grows with the font alike.
    label->adjustSize();
    edit->setAccessibleName(QString(caption).remove(u'&'));
    return edit;
}

std::optional<std::string> FieldText(const QLineEdit* edit)
{
    return IdentityField(edit->text().toStdString());
}

}  // namespace

TSondeFields::TSondeFields(QWidget* parent) : QGroupBox(tr("Sonde and Flight"), parent)
{
    setObjectName(QStringLiteral("SondeGroupBox"));
    SondeEdit = LabelledEdit(this, "SondeEdit", tr("&Sonde"), 12, 48, 150);
    FlightEdit = LabelledEdit(this, "FlightEdit", tr("F&light"), 222, 44, 120);
    NoteEdit = LabelledEdit(this, "NoteEdit", tr("N&ote"), 398, 40, 148);
    SetHint(SondeEdit, tr("The serial number or label on the sonde"),
            tr("The serial number or label on the sonde, typed or scanned; it is kept with the attempt"));
    SetHint(FlightEdit, tr("The flight's name"), tr("The flight's name, kept with the attempt"));
    SetHint(NoteEdit, tr("A note"), tr("A note kept with the attempt"));
    // A barcode scanner ends the label with Enter: it moves on, as Tab does, and never programs.
    connect(SondeEdit, &QLineEdit::returnPressed, this, [this] { FlightEdit->setFocus(Qt::TabFocusReason); });
    connect(FlightEdit, &QLineEdit::returnPressed, this, [this] { NoteEdit->setFocus(Qt::TabFocusReason); });
    // The last field names no successor: the focus goes wherever the Tab order leads.
    connect(NoteEdit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

TSondeIdentity TSondeFields::Identity() const
{
    const TSiteSettings site = ReadSite();
    // Filled by position: the order has to stay that of TSondeIdentity.
    return {FieldText(SondeEdit), site.Operator, site.Station, FieldText(FlightEdit), FieldText(NoteEdit)};
}

bool TSondeFields::MayProgram(const THistoryAttempt& attempt)
{
    const TSiteSettings site = ReadSite();
    if (site.SondeRequired && !attempt.Identity.Sonde) {
        ShowErrorBox(tr("This site keeps the sonde with each attempt: type or scan its label into \"Sonde\"."),
                     window());
        SondeEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const std::optional<THistoryEntry> other = SharedNameOnNetwork(HistoryPath(), ReadNetworkSetting(), attempt, site.SharedNameHours);
    // No other entry means no question. Where the site does not require the sonde it may be
    // missing here, and the question then shows empty quotes. Only the translated question goes
    // through arg, so a "%1" in the text before it stays as it is.
    return !other ||
           AskGoOn(SharedNameText(*other) + "\n\n" +
                       tr("Two sondes sending one name merge into one track. Program sonde \"%1\" with it all the "
                          "same?")
                           .arg(ShownQText(attempt.Identity.Sonde.value_or(std::string()))),
                   window());
}
