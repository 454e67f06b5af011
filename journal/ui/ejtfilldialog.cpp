/*
 * Asks the device for its free record counts, or has it fill one chosen area, and shows the answer
 * to either request in the same fields. The table from areaRows() ties a radio button to its count
 * field and its area, and it serves both the enabling of the fields and the search for the chosen
 * area. Both buttons go through send(), which hands an accepted answer to showFillAnswer().
 */
#include "journal/ui/ejtfilldialog.h"

#include "journal/ui/intvalidate.h"

EjtFillDialog::EjtFillDialog(const DialogHost &host) : DeviceDialog(host)
{
    setupUi(this);
    setUpFrame(FrameWidgets::named(this));
    m_clearsStatusOnStart = true;
    const jrn::fill::Limits limits = jrn::fill::limits(device());
    const QPair<QLineEdit *, int> counts[] = {
        {editFillZRecords, limits.zReports}, {editFillCMOS, limits.cmosErrors}, {editFillLines, limits.lines}};
    // The upper bound comes from the device's limits, the lower is 1 for all three counts.
    for (const auto &c : counts)
        c.first->setValidator(new IntValidate(1, c.second, this));
    editFillZRecords->setText(QStringLiteral("1"));
    editFillCMOS->setText(QStringLiteral("1"));
    editFillLines->setText(QStringLiteral("250"));
    for (const AreaRow &row : areaRows())
        connect(row.radio, &QRadioButton::pressed, this, [this, radio = row.radio] { choose(radio); });
    radioButtonZ->setChecked(true);
    // Called directly because setChecked() does not emit pressed, the signal that choose() is
    // connected to.
    choose(radioButtonZ);
    if (!jrn::fill::linesOffered(device()))
        frame_4->hide();
    enableControls(true);
}

QList<EjtFillDialog::AreaRow> EjtFillDialog::areaRows() const
{
    using jrn::fill::Area;
    return {{radioButtonZ, editFillZRecords, Area::ZReports},
            {radioButtonCMOS, editFillCMOS, Area::CmosErrors},
            {radioButtonLINES, editFillLines, Area::Lines}};
}

// Only the count of the chosen area can be typed.
void EjtFillDialog::choose(QRadioButton *radio)
{
    for (const AreaRow &row : areaRows())
        row.count->setEnabled(row.radio == radio);
}

void EjtFillDialog::enableControls(bool on)
{
    for (QWidget *w : QList<QWidget *>{radioButtonZ, radioButtonCMOS, radioButtonLINES, btnOK, btnWrite})
        w->setEnabled(on);
}

void EjtFillDialog::send(DeviceRequest request)
{
    // A status result still brings an answer worth showing; for other results showFillAnswer() is
    // not called.
    request.answered = [this](quint16 result, const QByteArray &answer) {
        if (result == ResultOk || result == ResultStatus)
            showFillAnswer(answer);
    };
    exchange(request);
}

void EjtFillDialog::on_btnOK_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    send(jrn::fill::freeCountsRequest());
}

void EjtFillDialog::on_btnWrite_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    const AreaRow *chosen = nullptr;
    // Kept in a local list because chosen points into it and is used until the request is sent.
    const QList<AreaRow> rows = areaRows();
    // isVisibleTo() also counts a hidden parent, so an area that is not offered cannot be chosen.
    for (const AreaRow &row : rows)
        if (row.radio->isChecked() && row.radio->isVisibleTo(this))
            chosen = &row;
    // An empty count converts to 0 and is refused here like a missing choice.
    if (!chosen || chosen->count->text().toInt() < 1) {
        information(tr("Please, enter data in required fields."));
        return;
    }
    QString text = tr("Do you want to fill\ncurrent device's' EJT");
    if (chosen->area != jrn::fill::Area::Lines)
        text += tr(" and FM");
    if (question(text + QLatin1Char('?')) != Prompts::Yes)
        return;
    send(jrn::fill::fillRequest(chosen->area, chosen->count->text()));
}

void EjtFillDialog::showFillAnswer(const QByteArray &answer)
{
    for (QWidget *w : QList<QWidget *>{editFreeZRecords, editFreeCMOS, editFreeLines, editSpecialStatus})
        static_cast<QLineEdit *>(w)->clear();
    label_SpecialStatus->clear();
    const jrn::fill::Answer a = jrn::fill::readAnswer(answer, device());
    // An answer without the service mode leaves the check box as it was, whereas the text fields
    // have been emptied above.
    if (a.serviceMode)
        checkBox_ServiceMode->setChecked(*a.serviceMode);
    editFreeZRecords->setText(a.zReports);
    editFreeCMOS->setText(a.cmosErrors);
    editFreeLines->setText(a.lines);
    editSpecialStatus->setText(a.special);
    label_SpecialStatus->setText(a.specialText);
}
