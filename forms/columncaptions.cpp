/*
 * Builds a table's captions by laying the layout's captions, placed by column number, over those
 * of the common column list, then returns them as shown texts or, for articles, as patterns.
 */
#include "forms/columncaptions.h"

#include "document/doccolumns.h"
#include "document/tablelayouts.h"

namespace {

using doc::Caption;
using doc::DocTable;

// The captions a table's column list gives every model (document/doccolumns.cpp),
// with those of the layout the country and model have (document/tablelayouts.cpp).
QVector<Caption> captionsOf(DocTable t, const DeviceContext &c)
{
    QVector<Caption> captions;
    for (const doc::DocColumn &column : doc::columnList(t))
        captions << column.caption;
    // A layout entry replaces the caption at its column; one whose column falls outside the list
    // is dropped, so the count stays that of columnList.
    for (const doc::CaptionAt &at : doc::tableLayout(t, c).captions)
        if (at.column >= 0 && at.column < captions.size())
            captions[at.column] = at.caption;
    return captions;
}

} // namespace

QStringList columnCaptions(int table, const DeviceContext &context)
{
    if (table < 0 || table >= captionTableCount)
        return {};
    QStringList l;
    for (const Caption &caption : captionsOf(doc::tableAt(table), context))
        l << caption.shown();
    return l;
}

QList<QRegularExpression> articleCaptionPatterns(const DeviceContext &context)
{
    const doc::ColumnList &columns = doc::columnList(DocTable::Articles);
    const QVector<Caption> captions = captionsOf(DocTable::Articles, context);
    QList<QRegularExpression> patterns;
    // Captions and columns share their indexes, since the layout replaces captions without adding
    // any.
    for (int i = 0; i < captions.size(); ++i)
        patterns.append(QRegularExpression(captions.at(i).pattern(columns.at(i).alias)));
    return patterns;
}
