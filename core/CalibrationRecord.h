#pragma once
// How a manual channel was calibrated, as the operator wrote it down: when, against which reference
// instrument (its name and certificate number), by whom, and a note. Every field is optional and kept
// exactly as typed; the record travels with the channel in profiles and with each attempt in the
// history, and never reaches the sonde: the setup string does not change with it.

#include "Translatable.h"

#include <array>
#include <string>

struct TCalibrationRecord {
    std::string Date;         // as written, "2026-12-01" by the placeholder's advice
    std::string Reference;    // the reference instrument's name
    std::string Certificate;  // the reference instrument's certificate number
    std::string By;           // who calibrated
    std::string Note;

    // Whether no field holds a text.
    bool Empty() const;

    friend bool operator==(const TCalibrationRecord&, const TCalibrationRecord&) = default;
};

// One field of the record: its key (profiles, the history's table, --json, --calibration; never
// translated) and its label as people read it (CoreText).
struct TCalibrationRecordField {
    const char* Key;
    const char* Label;
    std::string TCalibrationRecord::*Text;
};

// The record's fields in the order they are written, asked for and shown.
inline constexpr std::array<TCalibrationRecordField, 5> CalibrationRecordFields{{
    {"date", QT_TRANSLATE_NOOP("Core", "Calibrated on"), &TCalibrationRecord::Date},
    {"by", QT_TRANSLATE_NOOP("Core", "Calibrated by"), &TCalibrationRecord::By},
    {"reference", QT_TRANSLATE_NOOP("Core", "Reference instrument"), &TCalibrationRecord::Reference},
    {"certificate", QT_TRANSLATE_NOOP("Core", "Certificate number"), &TCalibrationRecord::Certificate},
    {"note", QT_TRANSLATE_NOOP("Core", "Note"), &TCalibrationRecord::Note},
}};

// The field whose key is `key`, nothing for a key the record has none of.
const TCalibrationRecordField* CalibrationRecordField(const std::string& key);
