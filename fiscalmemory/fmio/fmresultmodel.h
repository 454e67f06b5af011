#pragma once
// The rows of the read window's result table: Record, Type (always empty) and
// Data, the Data text laid out to the report line width. A model rather than
// widget items, so that the million lines of a full memory append and scroll
// as fast as the parser makes them. Rows are read-only.

#include "fiscalmemory/fmio/fmfiles.h"
#include "fiscalmemory/fmio/fmprint.h"
#include "fiscalmemory/fmtypes.h"

#include <QAbstractTableModel>
#include <QList>

#include <vector>

class FmResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { RecordColumn, TypeColumn, DataColumn, ColumnCount };

    explicit FmResultModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The parser's lines in list order, below the rows already there: a line
    // with a record name after existing rows is preceded by an empty row. The
    // model keeps the lines as they are and makes a row's texts when asked.
    void addLines(FmReportLines lines, int width);
    void addReportLine(const QString &recordName, const QString &label, const QString &value, int width);
    void clear();

    // The row's texts: its record name and its Data text at its width.
    FmTextRow row(qsizetype i) const;
    QList<FmTextRow> rows() const;
    QList<FmPrintRow> printRows() const;

private:
    // One addLines: its lines, their width, and the lines that follow an
    // empty row (those with a record name after other rows).
    struct Part
    {
        FmReportLines lines;
        int width = 0;
        qsizetype firstRow = 0;
        std::vector<quint32> spaced;
    };
    const Part &partOf(qsizetype row) const;
    // The line of the row within its part; -1 for an empty row.
    static qsizetype lineOf(const Part &part, qsizetype row);

    std::vector<Part> m_parts;
    qsizetype m_rowCount = 0;
};
