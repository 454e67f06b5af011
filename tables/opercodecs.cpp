/*
 * Reads one operator into a table row and programs an operator's name and password from it. Both
 * directions start with beginRow and end, with show, in finishRow; the layout of the device
 * decides how an answer is cut, which cells it fills and what the name command carries.
 * Programming is two commands in a fixed order, the name first and then the password.
 */
#include "tables/opercodecs.h"

#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "tables/fieldcutter.h"

namespace tbl {

namespace O = doc::OperCol;

bool parseOpersAnswer(const DeviceContext &c, const QByteArray &answer, AnswerFields &fields)
{
    if (!c.hasDevice())
        return false;
    switch (doc::operLayout(c).answer) {
    // The template fixes the slots: commas end slots 0 to 4, the tab ends slot 5, commas end 6 to
    // 10, and slot 11 takes the raw rest. The General layout instead strips the answer to its
    // printable part before cutting.
    case doc::OperAnswer::BulgarianOnline: return FieldCutter(answer, fields).run(0, ",,,,,\t,,,,,*");
    case doc::OperAnswer::Polish: return FieldCutter(answer, fields).run(0, ",,,,,,*");
    case doc::OperAnswer::Slovenian: return FieldCutter(answer, fields).run(0, ",,,,,\t\t*");
    case doc::OperAnswer::General: break;
    }
    return FieldCutter(printablePart(answer), fields).run(0, ",,,,,*");
}

quint16 operNameData(const DeviceContext &c, const RowTable &t, int row, QByteArray *data)
{
    uint number = 0;
    // The outcome is only kept here, so that an empty password is reported ahead of a bad number.
    const bool numbered = cellNumber(t.cell(row, O::Number), &number);
    const QByteArray password = c.encode(t.cell(row, O::Password));
    if (password.isEmpty())
        return ResultNoOperPassword;
    if (password.contains(',') || !numbered)
        return ResultParse;
    QByteArray d = QByteArray::number(number) + ',' + password + ',' + c.encode(t.cell(row, O::Name));
    const doc::OperLayout l = doc::operLayout(c);
    if (l.sendsRefundFlags) {
        QByteArrayList flags;
        for (int column = O::RefundOnClaim; column <= O::RefundOther; ++column) {
            // An empty or non-numeric cell converts to 0 and is sent as a cleared flag; only a
            // number above 1 is refused.
            const uint flag = t.cell(row, column).toUInt();
            if (flag > 1)
                return ResultParse;
            flags << QByteArray::number(flag);
        }
        d += '\t' + flags.join(',');
    } else if (l.sendsVatNumber) {
        const QString vat = t.cell(row, O::VatNumber);
        if (!vat.isEmpty() && vat != QLatin1String("-"))
            d += '\t' + c.encode(vat);
    }
    *data = d;
    return 0;
}

quint16 readOpersRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    DeviceContext c;
    RowTable *t = nullptr;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Opers, row, show, &c, &t))
        return refused;
    quint16 r = RowCodecs::send(session, cmd::ReadOperator, QByteArray::number(number));
    if (r == 0 || r == ResultStatus) {
        if (!parseOpersAnswer(c, session.last().answer, codecs.answerFields))
            r = ResultParse;
        else if (show)
            for (const doc::FieldAt &at : doc::operLayout(c).fields)
                t->setCell(row, at.column, c.decode(codecs.answerFields[at.field]));
    }
    if (show)
        codecs.finishRow(t, row, session, r);
    return r;
}

quint16 progOpersRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    // No number pointer is passed, because operNameData checks the number cell itself.
    if (const quint16 refused = beginRow(codecs, session, DocTable::Opers, row, show, &c, &t))
        return refused;
    QByteArray data;
    quint16 r = operNameData(c, *t, row, &data);
    if (r == 0)
        r = RowCodecs::sendSecret(session, cmd::OperatorName, data); // the data holds the password
    const QByteArray newPassword = c.encode(t->cell(row, O::NewPassword));
    // The password is changed only after the name command succeeded, and an empty cell means no
    // change. If this second step fails, the row reports the failure although the name is already
    // programmed.
    if (r == 0 && !newPassword.isEmpty()) {
        if (newPassword.contains(','))
            r = ResultParse;
        else
            r = RowCodecs::sendSecret(session, cmd::OperatorPassword,
                                      QByteArray::number(t->cell(row, O::Number).toUInt()) + ','
                                          + c.encode(t->cell(row, O::Password)) + ',' + newPassword);
    }
    if (show)
        codecs.finishRow(t, row, session, r);
    return r;
}

} // namespace tbl
