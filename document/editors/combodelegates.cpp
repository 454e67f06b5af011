/*
 * Edits table cells through drop-downs and paints them. For a rule-based cell, setEditorData fills
 * the combo box and remembers the opening text on it, and setModelData hands the typed and the
 * opening text to the ComboRule and writes the result to the model. Picture cells work without a
 * rule: choosing an entry commits it at once. Images and size hints both come from the cell's
 * UserRole.
 */
#include "document/editors/combodelegates.h"

#include "document/cells.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

namespace {
// The text is kept as a property of the editor, not in the delegate, because one delegate can
// serve many cells.
const char *const openedWith = "ledvarOpenedWith";
} // namespace

ComboRuleDelegate::ComboRuleDelegate(doc::ComboRule rule, std::function<QStringList()> items, int visibleItems,
                                     QObject *parent)
    : QItemDelegate(parent), m_rule(std::move(rule)), m_items(std::move(items)), m_visibleItems(visibleItems)
{
    // Calling an empty std::function throws, so a missing item source is replaced by one that
    // gives an empty list.
    if (!m_items)
        m_items = [] { return QStringList(); };
}

void ComboRuleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The background has to go first, as the text and the focus frame are drawn over it.
    painter->fillRect(opt.rect, cellColours().fixed);
    drawDisplay(painter, opt, opt.rect, index.data(Qt::DisplayRole).toString());
    drawFocus(painter, opt, opt.rect);
}

QWidget *ComboRuleDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *c = new QComboBox(parent);
    // This is a snapshot for display; setModelData asks for the items again, so the commit is
    // judged by the list in force then.
    c->addItems(m_items());
    c->setEditable(true);
    if (c->lineEdit())
        c->lineEdit()->selectAll();
    if (m_visibleItems > 0)
        c->setMaxVisibleItems(m_visibleItems);
    return c;
}

void ComboRuleDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *c = qobject_cast<QComboBox *>(editor);
    if (!c)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    c->setProperty(openedWith, text);
    // A text that is not an item, such as a typed number, goes into the edit field as it is, so
    // currentText() still returns it.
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
        // A refused text gives way to what the cell held when the editor
        // opened: undoing the field would land on whatever the completion
        // filled in between the keys.
        stored = m_rule.commit(m_items(), original, {c->currentText(), original});
        // An empty result clears the field too, so that the editor shows what the cell gets.
        if (stored.isEmpty()) {
            e->selectAll();
            e->del();
        }
    }
    // Compares with the cell's present text, so an edit that changes nothing causes no write to
    // the model.
    if (stored != index.data(Qt::DisplayRole).toString())
        model->setData(index, stored, Qt::EditRole);
}

void ImageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QImage image = index.data(Qt::UserRole).value<QImage>();
    if (image.isNull())
        return;
    // The whole image is stretched to the cell without keeping its proportions: 100 by 50 pixels
    // in a square cell comes out square.
    painter->drawImage(QRectF(option.rect), image, QRectF(0, 0, image.width(), image.height()));
}

QSize ImageDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QVariant v = index.data(Qt::UserRole);
    // A value of another type gives an invalid size of -1 by -1.
    return v.typeId() == QMetaType::QSize ? v.toSize() : QSize();
}

QWidget *ImageDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *c = new QComboBox(parent);
    // Activation by the user commits immediately, without waiting for the editor to close.
    connect(c, QOverload<int>::of(&QComboBox::activated), this, &ImageDelegate::emitCommitData);
    return c;
}

void ImageDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // When the text is not found, findText gives -1 and the box has no selection, which
    // setModelData takes as nothing chosen.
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
    // sender() is the combo box only while this runs as a slot of its signal; a direct call would
    // pass null.
    emit commitData(qobject_cast<QWidget *>(sender()));
}

QSize ComboDelegateModels::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QVariant v = index.data(Qt::UserRole);
    return v.typeId() == QMetaType::QSize ? v.toSize() : QSize();
}
