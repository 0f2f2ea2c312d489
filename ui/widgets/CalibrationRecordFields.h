#pragma once
// The calibration record's fields in a channel dialog: when the two points were measured, against
// which reference instrument and its certificate, by whom, and a note; every field optional, every
// text kept as typed. The dialog enables them with the manual calibration they describe.

#include "CalibrationRecord.h"

#include <QGroupBox>

#include <array>

class QLineEdit;

class TCalibrationRecordFields : public QGroupBox {
    Q_OBJECT

public:
    explicit TCalibrationRecordFields(QWidget* parent = nullptr);

    void SetRecord(const TCalibrationRecord& record);
    TCalibrationRecord Record() const;

    // The field of each of CalibrationRecordFields, in their order; named "Record" + its key
    // ("Recorddate", "Recordby", ...).
    const std::array<QLineEdit*, CalibrationRecordFields.size()>& Edits() const { return Fields; }

private:
    std::array<QLineEdit*, CalibrationRecordFields.size()> Fields{};
};
