/*
 * Serves the history to a view as a table and writes the same rows out as CSV. Refresh opens a
 * reader and fixes the row count, which must come before there is anything to show; data then asks
 * Entry for a row, which loads the page around it through Page and keeps it in Pages. ExportCsv
 * walks the list through Page too, but leaves the kept pages alone.
 */
#include "HistoryListModel.h"

#include "HistoryFields.h"
#include "ShownQText.h"

#include <QSaveFile>

#include <limits>

THistoryListModel::THistoryListModel(QObject* parent) : QAbstractTableModel(parent) {}

THistoryListModel::~THistoryListModel() = default;

QString THistoryListModel::Refresh(const std::string& path, const std::optional<std::string>& sonde)
{
    beginResetModel();
    Pages.clear();
    Reader.reset();
    Sonde = sonde;
    // Rows stays 0 when opening or counting throws, so the list is empty and neither Entry nor
    // ExportCsv goes on to Page.
    Rows = 0;
    QString failure;
    try {
        Reader = std::make_unique<THistoryReader>(path);
        const std::int64_t rows = Sonde ? Reader->CountOfSonde(*Sonde) : Reader->Count();
        // Qt counts rows in int; attempts past that limit, the oldest ones, are left out.
        Rows = static_cast<int>(std::min<std::int64_t>(rows, std::numeric_limits<int>::max()));
    } catch (const EHistoryUnavailable& e) {
        failure = QString::fromStdString(e.what());
    }
    endResetModel();
    return failure;
}

int THistoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows;
}

int THistoryListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : hcColumnCount;
}

std::vector<THistoryEntry> THistoryListModel::Page(std::int64_t offset, std::int64_t count) const
{
    return Sonde ? Reader->OfSonde(*Sonde, offset, count) : Reader->Newest(offset, count);
}

const THistoryEntry* THistoryListModel::Entry(int row) const
{
    if (!Reader || row < 0 || row >= Rows)
        return nullptr;
    // With 256 rows a page, row 600 is in page 2, read from offset 512, at place 88.
    const int page = row / PageRows;
    auto found = Pages.find(page);
    if (found == Pages.end()) {
        // All pages go at once when a 65th is wanted, so a pointer answered earlier may dangle
        // after the next call: use it before asking for another row.
        if (Pages.size() >= KeptPages)
            Pages.clear();
        try {
            found = Pages.emplace(page, Page(std::int64_t{page} * PageRows, PageRows)).first;
        } catch (const EHistoryUnavailable&) {
            // Nothing was kept for this page, so the next request for the row tries the read
            // again.
            return nullptr;
        }
    }
    const std::size_t at = static_cast<std::size_t>(row % PageRows);
    // A page can hold fewer rows than asked for, as the last one usually does.
    return at < found->second.size() ? &found->second[at] : nullptr;
}

QVariant THistoryListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    const THistoryEntry* entry = Entry(index.row());
    if (entry == nullptr)
        return {};
    switch (index.column()) {
    case hcTime: return LocalTimeText(entry->Started);
    case hcResult: return ResultLabel(ShownResult(*entry));
    case hcPort: return ShownQText(entry->Attempt.Port);
    case hcName: return ShownQText(ShownName(*entry));
    case hcSonde: return ShownQText(entry->Attempt.Identity.Sonde.value_or(std::string()));
    case hcConfiguration: return ShownQText(entry->Attempt.Configuration);
    default: return {};
    }
}

QVariant THistoryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case hcTime: return tr("Time");
    case hcResult: return tr("Result");
    case hcPort: return tr("Port");
    case hcName: return tr("Callsign / Identifier");
    case hcSonde: return tr("Sonde");
    case hcConfiguration: return tr("Configuration String");
    default: return {};
    }
}

void THistoryListModel::ExportCsv(const QString& target) const
{
    QSaveFile file(target);
    const auto notExported = [&target](const QString& reason) {
        return EHistoryNotExported(tr("%1: %2").arg(ShownQText(target), ShownQText(reason)).toStdString());
    };
    if (!file.open(QIODevice::WriteOnly))
        throw notExported(file.errorString());
    const auto write = [&](const std::string& text) {
        if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
            throw notExported(file.errorString());
    };
    try {
        write(HistoryCsvHeader());
        for (std::int64_t offset = 0; offset < Rows; offset += PageRows)
            for (const THistoryEntry& entry : Page(offset, PageRows))
                write(CsvRecord(HistoryValues(entry)));
    } catch (const EHistoryUnavailable& e) {
        // The reader's message already names the history and the reason, so it passes on
        // unchanged, without the target's name.
        file.cancelWriting();
        throw EHistoryNotExported(e.what());
    } catch (const EHistoryNotExported&) {
        file.cancelWriting();
        throw;
    }
    // Only here does the temporary file take the target's place; leaving earlier by an exception
    // keeps the old file.
    if (!file.commit())
        throw notExported(file.errorString());
}
