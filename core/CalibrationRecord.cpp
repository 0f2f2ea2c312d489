/*
 * Both functions walk the CalibrationRecordFields table, so a field added there is covered here
 * unchanged.
 */
#include "CalibrationRecord.h"

#include <algorithm>

bool TCalibrationRecord::Empty() const
{
    // A text of blanks alone counts as filled.
    return std::all_of(CalibrationRecordFields.begin(), CalibrationRecordFields.end(),
                       [this](const TCalibrationRecordField& field) { return (this->*field.Text).empty(); });
}

const TCalibrationRecordField* CalibrationRecordField(const std::string& key)
{
    for (const TCalibrationRecordField& field : CalibrationRecordFields)
        if (key == field.Key)
            return &field;
    return nullptr;
}
