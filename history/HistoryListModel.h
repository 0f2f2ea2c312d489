#pragma once
// The programming history as a list, newest first, for the window: time (local, with the date),
// result, port, callsign or identifier, configuration string and sonde; all attempts, or those of one
// sonde. Only the count is read up front;
// rows are read a page at a time when the view first asks for them, so that a history of 100,000
// attempts opens at once.

#include "ProgrammingHistory.h"

#include <QAbstractTableModel>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The CSV could not be written; a file already at the target is left as it was. Message:
// "FILE: reason".
class EHistoryNotExported : public Exception {
public:
    using Exception::Exception;
};

class THistoryListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { hcTime, hcResult, hcPort, hcName, hcConfiguration, hcSonde, hcColumnCount };

    explicit THistoryListModel(QObject* parent = nullptr);
    ~THistoryListModel() override;

    // Reads the history at `path` afresh: the attempts there are now, of the sonde `sonde` only where
    // that is given. Answers why it cannot be read ("PATH: reason", the list then empty), or the empty
    // text.
    QString Refresh(const std::string& path, const std::optional<std::string>& sonde = std::nullopt);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The attempt in `row`, read when first asked for; nullptr when it cannot be read.
    const THistoryEntry* Entry(int row) const;

    // Writes every attempt of the list to `target` as CSV with a header row (HistoryKeys), through a
    // temporary file that replaces the target only when complete. Raises EHistoryNotExported.
    void ExportCsv(const QString& target) const;

private:
    static constexpr int PageRows = 256;
    // Pages kept at most; scrolling through a long history reads again what it left.
    static constexpr std::size_t KeptPages = 64;

    // At most `count` attempts of the list from `offset` on.
    std::vector<THistoryEntry> Page(std::int64_t offset, std::int64_t count) const;

    std::unique_ptr<THistoryReader> Reader;
    std::optional<std::string> Sonde;
    int Rows = 0;
    mutable std::map<int, std::vector<THistoryEntry>> Pages;
};
