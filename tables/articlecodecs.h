#pragma once
// Articles (PLU codes), command 107: the walk, reading one article by number,
// programming, deleting, and changing the price or the image of one article.
// The answer layouts and the programming data differ by country and model.

#include "tables/rowcodec.h"

namespace tbl {

// What the Kazakh product catalogue answers for a barcode or an NTIN.
struct ProductInfo
{
    QString code; // the other key: NTIN for a barcode, barcode for an NTIN
    QString name;
    QString secondName;
    QString unitCode;
    bool excise = false;
};

// The product-catalogue lookup that programming uses in Kazakhstan.
class ProductCatalogue
{
public:
    virtual ~ProductCatalogue();
    // The in-use flag of the catalogue settings: a lookup is made only when set.
    virtual bool inUse() const = 0;
    // One lookup; false with the reason in *error.
    virtual bool lookup(const QString &key, int row, bool inSession, ProductInfo *info, QString *error) = 0;
    // The catalogue's language flag, set from the status of every article answer.
    virtual void setLanguageFlag(bool) {}
    // A session around the lookups of several rows; false when none opened.
    virtual bool openSession() { return false; }
    virtual void closeSession() {}
};

// Stands in until the catalogue service exists: every lookup fails.
class UnavailableCatalogue : public ProductCatalogue
{
public:
    explicit UnavailableCatalogue(bool inUse = true) : m_inUse(inUse) {}
    bool inUse() const override { return m_inUse; }
    bool lookup(const QString &, int, bool, ProductInfo *, QString *error) override;

private:
    bool m_inUse;
};

// Pure parts --------------------------------------------------------------

// Splits one article answer into the fields by the layout of the country and model.
bool parseArticlesAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields);

// The row's columns from the answer fields (number, tax, price, the layout's
// columns and the device key); labels are the measuring-unit and additional-tax
// labels. The row must exist.
void fillArticleRow(const DeviceContext &c, const AnswerFields &fields, const QStringList &unitLabels,
                    const QStringList &additionalTaxLabels, RowTable &table, int row);

// The cells programming sends, as bytes (steps before the catalogue lookup).
struct ArticleValues
{
    uint number = 0;
    QByteArray tax, price, buyPrice, barcode, name, secondName, ntin, excise, flag, stock, hsCode, department;
};

// Reads the row into values; false when its number is not one.
bool articleValues(const DeviceContext &c, const RowTable &table, int row, ArticleValues *v);

// The command data of "P", or 246 (no name) / 208 (no department) with nothing to send.
quint16 articleProgramData(const DeviceContext &c, const ArticleValues &v, const RowTable &table, int row,
                           QByteArray *data);

// The device's key of the row: its device key column when set, else its number.
QByteArray articleKey(const DeviceContext &c, const RowTable &table, int row, uint number);

// Codecs ------------------------------------------------------------------

// The walk: "F0" and "N"; 245 when the device answers "F".
quint16 readArticleFirst(RowCodecs &codecs, DeviceSession &session, QByteArray &data);
quint16 readArticleNext(RowCodecs &codecs, DeviceSession &session, QByteArray &data);

// Reads article `number` into `row` (added at the end when missing and the
// device holds the article); *nextRow gets row + 1 after a filled row.
quint16 readArticlesRow(RowCodecs &codecs, DeviceSession &session, QByteArray &data, int number, bool show, int row,
                        int *nextRow = nullptr, ProductCatalogue *catalogue = nullptr);

// Programs the row. A renumbered row (a device key that is not its number)
// moves the article (programRecord); the device key then takes the new number.
quint16 progArticlesRow(RowCodecs &codecs, DeviceSession &session, int row, bool show,
                        ProductCatalogue *catalogue = nullptr, bool inSession = false);

quint16 delDevArticle(RowCodecs &codecs, DeviceSession &session, int row, bool show);
quint16 changeDevArticlePrice(RowCodecs &codecs, DeviceSession &session, int row, bool show);
quint16 changeDevArticleImage(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
