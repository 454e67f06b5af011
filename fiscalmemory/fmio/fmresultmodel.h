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
#include <QVector>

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
    // with a record name after existing rows is preceded by an empty row.
    void addLines(const QList<FmReportLine> &lines, int width);
    void addReportLine(const QString &recordName, const QString &label, const QString &value, int width);
    void clear();

    const QVector<FmTextRow> &rows() const { return m_rows; }
    QList<FmTextRow> textRows() const;
    QList<FmPrintRow> printRows() const;

private:
    void appendLine(QVector<FmTextRow> &into, const FmReportLine &line, int width) const;
    QVector<FmTextRow> m_rows;
};
