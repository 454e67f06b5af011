/*
 * Edits the template of the client QR code: a print switch, an ordered list of field codes and two
 * comment lines. m_template is the working copy: user edits go into it first, and the table and
 * icons are redrawn from it. Get fills it from the device, by itself shortly after opening, and
 * Set writes it back after a check. If the device turns out not to support the command, the dialog
 * locks itself except for Close.
 */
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
    m_ui.setupUi(this);
    setUpFrame(FrameWidgets::named(this,
                                   {m_ui.checkBoxUseClientQr, m_ui.comboBox_Fields, m_ui.lineEditCommentLineBegin,
                                    m_ui.lineEditCommentLineEnd, m_ui.pushButtonAdd, m_ui.pushButtonApply,
                                    m_ui.pushButtonRemove, m_ui.tableWidgetFields, m_ui.getLastError, m_ui.btnCancel,
                                    m_ui.btnGet, m_ui.btnSet}));
    m_ui.progressBar->hide();
    m_clearsStatusOnStart = true;
    m_used = programIcon(QStringLiteral(":/icons/ok.svg"));
    m_unused = programIcon(QStringLiteral(":/images/images/delrow.png"));
    // The icons must be loaded before this loop. Each entry starts out marked unused, and
    // showFields() corrects the marks later.
    for (const QString &entry : qr::catalogueEntries())
        m_ui.comboBox_Fields->addItem(m_unused, entry);

    doc::TableColumns columns;
    columns.columns = {doc::readOnlyColumn(tr("Type"), 120, 1), doc::readOnlyColumn(tr("Description"), 240, 0)};
    m_ui.tableWidgetFields->setColumns(columns);
    m_ui.tableWidgetFields->disableContextMenu();
    m_ui.tableWidgetFields->verticalHeader()->hide();
    m_ui.tableWidgetFields->horizontalHeader()->setStretchLastSection(true);
    // Rows change through the buttons only, which keeps table row n equal to field n of the
    // template; the slots below use the selected row as a field index.
    m_ui.tableWidgetFields->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // clicked and textEdited fire for user actions only, so filling the form in showTemplate()
    // does not count as an edit.
    connect(m_ui.checkBoxUseClientQr, &QCheckBox::clicked, this, [this](bool on) {
        m_template.printed = on;
        m_template.printedKnown = true;
    });
    connect(m_ui.lineEditCommentLineBegin, &QLineEdit::textEdited, this,
            [this](const QString &t) { m_template.begin.setTyped(t); });
    connect(m_ui.lineEditCommentLineEnd, &QLineEdit::textEdited, this,
            [this](const QString &t) { m_template.end.setTyped(t); });
    // With this dialog as the receiver, Qt drops the call if the dialog is destroyed before the
    // time is up.
    QTimer::singleShot(readAfterMs, this, &SpecialQrCodeDialog::on_btnGet_clicked);
}

SpecialQrCodeDialog::~SpecialQrCodeDialog() = default;

void SpecialQrCodeDialog::enableControls(bool on)
{
    // Once the device is known to lack the command, a request to enable the controls disables them
    // as well, and Close is then switched back on by itself.
    DeviceDialog::enableControls(on && !m_unsupported);
    if (m_unsupported)
        m_ui.btnCancel->setEnabled(true);
}

int SpecialQrCodeDialog::firstSelectedRow() const
{
    const QList<int> rows = m_ui.tableWidgetFields->selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void SpecialQrCodeDialog::selectRow(int row)
{
    m_ui.tableWidgetFields->clearSelection();
    m_ui.tableWidgetFields->selectRow(row);
}

void SpecialQrCodeDialog::showFields()
{
    doc::DocTableModel *model = m_ui.tableWidgetFields->docModel();
    // The table is rebuilt from the template, so callers that want a row selected must select it
    // afterwards.
    model->clearRows();
    const QStringList entries = qr::catalogueEntries();
    for (const QString &code : m_template.fields.codes()) {
        const int row = model->addRow();
        QString description;
        // A code that the catalogue does not list still gets its row, with an empty description.
        for (const QString &entry : entries) {
            if (qr::codeOfEntry(entry) == code)
                description = qr::descriptionOfEntry(entry);
        }
        model->setCell(row, 0, code);
        model->setCell(row, 1, description);
    }
    for (int i = 0; i < m_ui.comboBox_Fields->count(); ++i) {
        const bool used = m_template.fields.indexOf(qr::codeOfEntry(m_ui.comboBox_Fields->itemText(i))) >= 0;
        m_ui.comboBox_Fields->setItemIcon(i, used ? m_used : m_unused);
    }
}

void SpecialQrCodeDialog::showTemplate()
{
    m_ui.checkBoxUseClientQr->setChecked(m_template.printed);
    // A line whose content is not known is shown empty, so text from an earlier state does not
    // linger.
    m_ui.lineEditCommentLineBegin->setText(m_template.begin.known ? m_template.begin.text : QString());
    m_ui.lineEditCommentLineEnd->setText(m_template.end.known ? m_template.end.text : QString());
    showFields();
}

void SpecialQrCodeDialog::on_pushButtonAdd_clicked()
{
    const QString code = qr::codeOfEntry(m_ui.comboBox_Fields->currentText());
    int existing = -1;
    // A negative row means nothing was added. If the code is already in the list, its row is
    // selected to show the user where.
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
    // A row is selected but no entry is chosen to put there, so the list opens for the user to
    // pick one.
    if (row >= 0 && m_ui.comboBox_Fields->currentIndex() < 0) {
        m_ui.comboBox_Fields->showPopup();
        return;
    }
    const QString code = qr::codeOfEntry(m_ui.comboBox_Fields->currentText());
    int existing = -1;
    const QString refusal = m_template.fields.apply(row, code, &existing);
    if (existing >= 0)
        selectRow(existing);
    if (!refusal.isEmpty()) {
        information(refusal);
        return;
    }
    // An empty code that drew no refusal leaves the template's known state and the table alone.
    if (code.isEmpty())
        return;
    m_template.fieldsKnown = true;
    showFields();
    // Selecting comes last because showFields() has just rebuilt the rows.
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
    // The timer from the constructor may fire while the dialog is already closing; no exchange
    // should start then.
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
    // The form is redrawn whenever the read ran, even if it failed, so it shows what the template
    // holds now.
    showTemplate();
    m_ui.labelStatus->setText(out.text);
    if (!out.text.isEmpty())
        information(out.text);
    if (unsupported) {
        // The flag has to be set before enableControls() is called, because the override reads it
        // to decide that Close stays usable.
        m_unsupported = true;
        enableControls(false);
    }
}

void SpecialQrCodeDialog::on_btnSet_clicked()
{
    if (!device().hasDevice())
        return;
    // The template is checked before the exchange, so a refused one costs no communication and
    // leaves the device unchanged.
    const QString refusal = qr::writeRefusal(device(), m_template, m_ui.btnGet->text());
    if (!refusal.isEmpty()) {
        m_ui.labelStatus->setText(refusal);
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
    m_ui.labelStatus->setText(out.text);
    // Text from a write appears as an error box, while the same kind of text from a read is only
    // information.
    if (!out.text.isEmpty())
        critical(out.text);
}
