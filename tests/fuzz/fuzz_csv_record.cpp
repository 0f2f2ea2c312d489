// CsvRecord on any values: read back as RFC 4180, the record holds exactly one field per key and ends
// with CR LF; the id and the two times are as they were, a missing value is an empty field, and every
// text reads as it was, but for a "'" put before one that begins with "=", "+", "-", "@", TAB or CR, so
// that no text field begins as a spreadsheet's formula.
#include "FuzzSupport.h"
#include "HistoryFields.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <vector>

namespace {

bool BeginsAsFormula(const std::string& text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// The fields of one RFC 4180 record ended by CR LF, nothing after it; nothing when it is not one.
std::optional<std::vector<std::string>> ReadRecord(std::string_view record)
{
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        if (i < record.size() && record[i] == '"') {
            for (++i;; ++i) {
                if (i >= record.size())
                    return std::nullopt;
                if (record[i] != '"') {
                    field += record[i];
                } else if (i + 1 < record.size() && record[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            for (; i < record.size() && std::string_view(",\"\r\n").find(record[i]) == std::string_view::npos; ++i)
                field += record[i];
        }
        fields.push_back(field);
        if (record.substr(i) == "\r\n")
            return fields;
        if (i >= record.size() || record[i] != ',')
            return std::nullopt;
        ++i;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    THistoryValues values;
    for (std::optional<std::string>& value : values)
        if (input.ConsumeBool())
            value = input.ConsumeRandomLengthString(64);

    const std::optional<std::vector<std::string>> fields = ReadRecord(CsvRecord(values));
    FUZZ_CHECK(fields);
    FUZZ_CHECK(fields->size() == HistoryKeys.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string value = values[i].value_or(std::string());
        const bool text = i > 2;
        FUZZ_CHECK((*fields)[i] == (text && BeginsAsFormula(value) ? "'" + value : value));
        if (text)
            FUZZ_CHECK(!BeginsAsFormula((*fields)[i]));
    }
    return 0;
}
