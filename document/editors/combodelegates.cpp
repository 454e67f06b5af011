#include "document/editors/combodelegates.h"

#include "document/cells.h"
#include "document/documentview.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

namespace {
const char *const openedWith = "ledvarOpenedWith";

QStringList &taxLetters()
{
    static QStringList l{QStringLiteral("1"), QStringLiteral("2")};
    return l;
}
QStringList &packings()
{
    static QStringList l{QStringLiteral("1")};
    return l;
}
QStringList &currencyBases()
{
    static QStringList l = doc::currencyBaseItems();
    return l;
}
} // namespace

ComboRuleDelegate::ComboRuleDelegate(doc::ComboRule rule, std::function<QStringList()> items, int visibleItems,
                                     QObject *parent)
    : QItemDelegate(parent), rule_(std::move(rule)), items_(std::move(items)), visibleItems_(visibleItems)
{
}

void ComboRuleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    painter->fillRect(opt.rect, cellColours().fixed);
    drawDisplay(painter, opt, opt.rect, index.data(Qt::DisplayRole).toString());
    drawFocus(painter, opt, opt.rect);
}

QWidget *ComboRuleDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *c = new QComboBox(parent);
    c->addItems(items_());
    c->setEditable(true);
    if (c->lineEdit())
        c->lineEdit()->selectAll();
    if (visibleItems_ > 0)
        c->setMaxVisibleItems(visibleItems_);
    return c;
}

void ComboRuleDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *c = qobject_cast<QComboBox *>(editor);
    if (!c)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    c->setProperty(openedWith, text);
    const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->lineEdit())
        c->lineEdit()->setText(text);
    if (c->lineEdit()) {
        c->lineEdit()->selectAll();
        // Filling the field is not an editing step the user could undo to.
        c->lineEdit()->setModified(false);
    }
}

void ComboRuleDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *c = qobject_cast<QComboBox *>(editor);
    if (!c)
        return;
    const QString original = c->property(openedWith).toString();
    QString stored;
    if (!c->lineEdit()) {
        stored = c->currentText();
    } else {
        QLineEdit *e = c->lineEdit();
        QStringList candidates{c->currentText()};
        for (int i = 0; i < rule_.undoSteps() && e->isUndoAvailable(); ++i) {
            e->undo();
            candidates << e->text();
        }
        stored = rule_.commit(items_(), original, candidates);
        if (stored.isEmpty()) {
            e->selectAll();
            e->del();
        }
    }
    if (stored != index.data(Qt::DisplayRole).toString())
        model->setData(index, stored, Qt::EditRole);
}

TaxDelegate::TaxDelegate(QObject *parent)
    : ComboRuleDelegate(
        doc::ComboRule(), [] { return taxLetters(); }, 0, parent)
{
}
TaxDelegate::TaxDelegate(const QStringList &own, QObject *parent)
    : ComboRuleDelegate(
        doc::ComboRule(), [own] { return own; }, 0, parent)
{
}
void TaxDelegate::setTaxLetterList(const QStringList &letters)
{
    taxLetters() = letters;
}
QStringList TaxDelegate::taxLetterList()
{
    return taxLetters();
}

PackingDelegate::PackingDelegate(int bottom, int top, QObject *parent)
    : ComboRuleDelegate(
        doc::ComboRule(doc::ComboRule::Packing, bottom, top), [] { return packings(); }, 0, parent)
{
    if (bottom != top)
        packings() = doc::numberItems(bottom, top);
}
void PackingDelegate::setPackingList(const QStringList &list)
{
    packings() = list;
}
QStringList PackingDelegate::packingList()
{
    return packings();
}

TaxValueDelegate::TaxValueDelegate(QObject *parent, bool freeValue)
    : ComboRuleDelegate(
        doc::ComboRule(doc::ComboRule::TaxValue), [this] { return list_; }, 0, parent),
      list_(doc::taxValueItems(freeValue))
{
}

TagNapDelegate::TagNapDelegate(QObject *parent)
    : ComboRuleDelegate(
        doc::ComboRule(), [] { return doc::paymentTagItems(); }, 11, parent)
{
}

CurrencyBaseDelegate::CurrencyBaseDelegate(QObject *parent)
    : ComboRuleDelegate(
        doc::ComboRule(), [] { return currencyBases(); }, 11, parent)
{
}
void CurrencyBaseDelegate::setCurrencyBaseList(const QStringList &list)
{
    currencyBases() = list;
}
QString CurrencyBaseDelegate::currencyBaseText(const QString &index)
{
    const int n = index.trimmed().toInt();
    return n >= 0 && n < currencyBases().size() ? currencyBases().at(n) : QString();
}

TagPriceTypeDelegate::TagPriceTypeDelegate(QObject *parent)
    : ComboRuleDelegate(
        doc::ComboRule(), [] { return doc::priceTypeItems(); }, 11, parent)
{
}

DepartmentDelegate::DepartmentDelegate(int bottom, int top, QObject *parent)
    : ComboRuleDelegate(
        doc::ComboRule(doc::ComboRule::Department, bottom, top),
        [items = bottom != top ? doc::departmentItems(bottom, top) : QStringList()] { return items; }, 0, parent)
{
}

CVatNoDelegate_SI::CVatNoDelegate_SI(QObject *parent)
    : ComboRuleDelegate(
        doc::ComboRule(doc::ComboRule::VatNoSI), [this] { return list_; }, 0, parent)
{
}

namespace {
std::function<QStringList()> labelsOf(doc::DocumentView *view, QStringList doc::LabelLists::*list)
{
    return [view, list] { return view ? view->labels.*list : QStringList(); };
}
QString lookup(doc::DocumentView *view, QStringList doc::LabelLists::*list, const QString &number)
{
    return view ? doc::labelForNumber(view->labels.*list, number) : QString();
}
} // namespace

TagMeasureDelegate::TagMeasureDelegate(doc::DocumentView *view, QObject *parent)
    : ComboRuleDelegate(doc::ComboRule(), labelsOf(view, &doc::LabelLists::unitLabels), 11, parent), view_(view)
{
}
QString TagMeasureDelegate::measureUnitText(const QString &n) const
{
    return lookup(view_, &doc::LabelLists::unitLabels, n);
}

TagAdditionalTaxDelegate::TagAdditionalTaxDelegate(doc::DocumentView *view, QObject *parent)
    : ComboRuleDelegate(doc::ComboRule(), labelsOf(view, &doc::LabelLists::additionalTaxLabels), 11, parent),
      view_(view)
{
}
QString TagAdditionalTaxDelegate::additionalTaxText(const QString &n) const
{
    return lookup(view_, &doc::LabelLists::additionalTaxLabels, n);
}

TagPaymentTypeDelegate::TagPaymentTypeDelegate(doc::DocumentView *view, QObject *parent)
    : ComboRuleDelegate(doc::ComboRule(), labelsOf(view, &doc::LabelLists::paymentLabels), 11, parent), view_(view)
{
}
QString TagPaymentTypeDelegate::paymentTypeText(const QString &n) const
{
    return lookup(view_, &doc::LabelLists::paymentLabels, n);
}

TagStationDelegate::TagStationDelegate(doc::DocumentView *view, QObject *parent)
    : ComboRuleDelegate(doc::ComboRule(), labelsOf(view, &doc::LabelLists::stationLabels), 11, parent), view_(view)
{
}
QString TagStationDelegate::stationText(const QString &n) const
{
    return lookup(view_, &doc::LabelLists::stationLabels, n);
}

void ImageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QImage image = index.data(Qt::UserRole).value<QImage>();
    if (image.isNull())
        return;
    painter->drawImage(QRectF(option.rect), image, QRectF(0, 0, image.width(), image.height()));
}

QSize ImageDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QVariant v = index.data(Qt::UserRole);
    return v.typeId() == QMetaType::QSize ? v.toSize() : QSize();
}

QWidget *ImageDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *c = new QComboBox(parent);
    connect(c, QOverload<int>::of(&QComboBox::activated), this, &ImageDelegate::emitCommitData);
    return c;
}

void ImageDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *c = qobject_cast<QComboBox *>(editor))
        c->setCurrentIndex(
            c->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ImageDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *c = qobject_cast<QComboBox *>(editor);
    // Nothing chosen: the cell keeps its text.
    if (c && c->currentIndex() >= 0)
        model->setData(index, c->currentText(), Qt::EditRole);
}

void ImageDelegate::emitCommitData()
{
    emit commitData(qobject_cast<QWidget *>(sender()));
}

QSize ComboDelegateModels::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QVariant v = index.data(Qt::UserRole);
    return v.typeId() == QMetaType::QSize ? v.toSize() : QSize();
}
