#include "settings/ui/specialqrcodedialog.h"

#include "forms/icons.h"
#include "link/devicesession.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTimer>

namespace {
// The dialog reads the template once it shows.
constexpr int readAfterMs = 500;
}

SpecialQrCodeDialog::SpecialQrCodeDialog(const DialogHost &host) : DeviceDialog(host)
{
    ui.setupUi(this);
    setUpFrame(FrameWidgets::named(this, {ui.checkBoxUseClientQr, ui.comboBox_Fields, ui.lineEditCommentLineBegin,
                                          ui.lineEditCommentLineEnd, ui.pushButtonAdd, ui.pushButtonApply,
                                          ui.pushButtonRemove, ui.tableWidgetFields, ui.getLastError, ui.btnCancel,
                                          ui.btnGet, ui.btnSet}));
    ui.progressBar->hide();
    clearsStatusOnStart = true;
    m_used = programIcon(QStringLiteral(":/icons/ok.svg"));
    m_unused = programIcon(QStringLiteral(":/images/images/delrow.png"));
    for (const QString &entry : qr::catalogueEntries())
        ui.comboBox_Fields->addItem(m_unused, entry);

    doc::TableColumns columns;
    columns.columns = {doc::readOnlyColumn(tr("Type"), 120, 1), doc::readOnlyColumn(tr("Description"), 240, 0)};
    ui.tableWidgetFields->setColumns(columns);
    ui.tableWidgetFields->disableContextMenu();
    ui.tableWidgetFields->verticalHeader()->hide();
    ui.tableWidgetFields->horizontalHeader()->setStretchLastSection(true);
    ui.tableWidgetFields->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(ui.checkBoxUseClientQr, &QCheckBox::clicked, this, [this](bool on) {
        m_template.printed = on;
        m_template.printedKnown = true;
    });
    connect(ui.lineEditCommentLineBegin, &QLineEdit::textEdited, this,
            [this](const QString &t) { m_template.begin.setTyped(t); });
    connect(ui.lineEditCommentLineEnd, &QLineEdit::textEdited, this,
            [this](const QString &t) { m_template.end.setTyped(t); });
    QTimer::singleShot(readAfterMs, this, &SpecialQrCodeDialog::on_btnGet_clicked);
}

SpecialQrCodeDialog::~SpecialQrCodeDialog() = default;

void SpecialQrCodeDialog::enableControls(bool on)
{
    DeviceDialog::enableControls(on && !m_unsupported);
    if (m_unsupported)
        ui.btnCancel->setEnabled(true);
}

int SpecialQrCodeDialog::firstSelectedRow() const
{
    const QList<int> rows = ui.tableWidgetFields->selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void SpecialQrCodeDialog::selectRow(int row)
{
    ui.tableWidgetFields->clearSelection();
    ui.tableWidgetFields->selectRow(row);
}

void SpecialQrCodeDialog::showFields()
{
    doc::DocTableModel *model = ui.tableWidgetFields->docModel();
    model->clearRows();
    const QStringList entries = qr::catalogueEntries();
    for (const QString &code : m_template.fields.codes()) {
        const int row = model->addRow();
        QString description;
        for (const QString &entry : entries) {
            if (qr::codeOfEntry(entry) == code)
                description = qr::descriptionOfEntry(entry);
        }
        model->setCell(row, 0, code);
        model->setCell(row, 1, description);
    }
    for (int i = 0; i < ui.comboBox_Fields->count(); ++i) {
        const bool used = m_template.fields.indexOf(qr::codeOfEntry(ui.comboBox_Fields->itemText(i))) >= 0;
        ui.comboBox_Fields->setItemIcon(i, used ? m_used : m_unused);
    }
}

void SpecialQrCodeDialog::showTemplate()
{
    ui.checkBoxUseClientQr->setChecked(m_template.printed);
    ui.lineEditCommentLineBegin->setText(m_template.begin.known ? m_template.begin.text : QString());
    ui.lineEditCommentLineEnd->setText(m_template.end.known ? m_template.end.text : QString());
    showFields();
}

void SpecialQrCodeDialog::on_pushButtonAdd_clicked()
{
    const QString code = qr::codeOfEntry(ui.comboBox_Fields->currentText());
    int existing = -1;
    const int row = m_template.fields.add(code, firstSelectedRow(), &existing);
    if (row < 0) {
        if (existing >= 0)
            selectRow(existing);
        return;
    }
    m_template.fieldsKnown = true;
    showFields();
}

void SpecialQrCodeDialog::on_pushButtonApply_clicked()
{
    const int row = firstSelectedRow();
    if (row >= 0 && ui.comboBox_Fields->currentIndex() < 0) {
        ui.comboBox_Fields->showPopup();
        return;
    }
    const QString code = qr::codeOfEntry(ui.comboBox_Fields->currentText());
    int existing = -1;
    const QString refusal = m_template.fields.apply(row, code, &existing);
    if (existing >= 0)
        selectRow(existing);
    if (!refusal.isEmpty()) {
        information(refusal);
        return;
    }
    if (code.isEmpty())
        return;
    m_template.fieldsKnown = true;
    showFields();
    selectRow(row);
}

void SpecialQrCodeDialog::on_pushButtonRemove_clicked()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    m_template.fields.remove(row);
    m_template.fieldsKnown = true;
    showFields();
}

void SpecialQrCodeDialog::on_btnGet_clicked()
{
    if (closing())
        return;
    DeviceOutcome out;
    bool ran = false;
    bool unsupported = false;
    exchange(DeviceRequest::steps(QStringLiteral("150, 85, 149 QR template read"), [&](DeviceSession &session) {
        ran = true;
        out = qr::read(session, &m_template, &unsupported);
        return out.result;
    }));
    if (!ran)
        return;
    showTemplate();
    ui.labelStatus->setText(out.text);
    if (!out.text.isEmpty())
        information(out.text);
    if (unsupported) {
        m_unsupported = true;
        enableControls(false);
    }
}

void SpecialQrCodeDialog::on_btnSet_clicked()
{
    if (!device().hasDevice())
        return;
    const QString refusal = qr::writeRefusal(device(), m_template, ui.btnGet->text());
    if (!refusal.isEmpty()) {
        ui.labelStatus->setText(refusal);
        critical(refusal);
        return;
    }
    DeviceOutcome out;
    bool ran = false;
    exchange(DeviceRequest::steps(QStringLiteral("150, 85, 149 QR template write"), [&](DeviceSession &session) {
        ran = true;
        out = qr::write(session, m_template);
        return out.result;
    }));
    if (!ran)
        return;
    ui.labelStatus->setText(out.text);
    if (!out.text.isEmpty())
        critical(out.text);
}
