/*
 * Builds one line edit for each entry of CalibrationRecordFields and copies text between those
 * edits and a TCalibrationRecord. The table's index ties the parts together: entry i supplies the
 * key, label and record member, FieldHints[i] the hints and Fields[i] the edit. SetRecord and
 * Record walk the table in opposite directions and neither check nor trim the text.
 */
#include "CalibrationRecordFields.h"

#include "Hints.h"
#include "Language.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Each field's hint, short and long, in the order of CalibrationRecordFields.
constexpr std::array<std::pair<const char*, const char*>, CalibrationRecordFields.size()> FieldHints{{
    {QT_TRANSLATE_NOOP("TCalibrationRecordFields", "When the calibration was made"),
     QT_TRANSLATE_NOOP("TCalibrationRecordFields", "Enter the day the two calibration points were measured")},
    {QT_TRANSLATE_NOOP("TCalibrationRecordFields", "Who calibrated"),
     QT_TRANSLATE_NOOP("TCalibrationRecordFields", "Enter who measured the two calibration points")},
    {QT_TRANSLATE_NOOP("TCalibrationRecordFields", "The reference instrument"),
     QT_TRANSLATE_NOOP("TCalibrationRecordFields", "Enter the instrument the calibration was measured against")},
    {QT_TRANSLATE_NOOP("TCalibrationRecordFields", "The reference instrument's certificate"),
     QT_TRANSLATE_NOOP("TCalibrationRecordFields", "Enter the certificate number of the reference instrument")},
    {QT_TRANSLATE_NOOP("TCalibrationRecordFields", "A note on the calibration"),
     QT_TRANSLATE_NOOP("TCalibrationRecordFields", "Enter anything else to keep with this calibration")},
}};

}  // namespace

TCalibrationRecordFields::TCalibrationRecordFields(QWidget* parent) : QGroupBox(tr("Calibration record"), parent)
{
    setObjectName(QStringLiteral("CalibrationRecordFields"));
    auto* form = new QFormLayout(this);
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        const TCalibrationRecordField& field = CalibrationRecordFields[i];
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Record") + QString::fromLatin1(field.Key));
        const QString label = CoreText(field.Label);
        // The group's title first: a screen reader met in the middle of the dialog hears whose date.
        edit->setAccessibleName(tr("%1, %2").arg(title(), label));
        // FieldHints holds source texts only marked for translation; tr looks them up here, when
        // the widget is built.
        SetHint(edit, tr(FieldHints[i].first), tr(FieldHints[i].second));
        auto* caption = new QLabel(label, this);
        caption->setBuddy(edit);
        form->addRow(caption, edit);
        Fields[i] = edit;
    }
    // Relies on the date being the table's first entry. The placeholder enforces nothing: Record
    // returns whatever was typed.
    Fields[0]->setPlaceholderText(tr("YYYY-MM-DD"));
}

void TCalibrationRecordFields::SetRecord(const TCalibrationRecord& record)
{
    // The member pointer picks the record's string for entry i, so a new table entry is carried
    // both ways without a change here. It does need its own row in FieldHints, whose missing rows
    // would be null pointers.
    for (std::size_t i = 0; i < Fields.size(); ++i)
        Fields[i]->setText(QString::fromStdString(record.*CalibrationRecordFields[i].Text));
}

TCalibrationRecord TCalibrationRecordFields::Record() const
{
    TCalibrationRecord record;
    for (std::size_t i = 0; i < Fields.size(); ++i)
        record.*CalibrationRecordFields[i].Text = Fields[i]->text().toStdString();
    return record;
}
