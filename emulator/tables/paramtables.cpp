/*
 * Keeps the device's parameters, texts, units, packings, tax rates and transfer session, and
 * answers the requests that read or program them. installParamTables routes each command to one
 * request method. That method holds the mutex from start to end and works on the members directly;
 * it must not call the public getters and setters, which lock the same non-recursive mutex. Those
 * are for callers outside a request, and their setters store values without the range, password
 * and read-only checks that requests go through.
 */
#include "emulator/tables/paramtables.h"

#include "emulator/emulator.h"
#include "link/commands.h"

namespace {

// "R12" / "P12,value": the sub-command, the number and what follows the comma.
struct TableRequest
{
    char op = 0;
    int number = -1;
    // Tells "P5,", which programs an empty value, from "P5", which carries none and is refused.
    bool hasValue = false;
    QByteArray value;
};

// Splits at the first comma only, so the value may contain more: "P40,a,b" gives number 40 and
// value "a,b". Empty data, a number that does not parse and a negative one return false, and the
// callers then answer with a syntax error.
bool parseRequest(const QByteArray &data, TableRequest *r)
{
    if (data.isEmpty())
        return false;
    r->op = data.at(0);
    QByteArray rest = data.mid(1);
    const int comma = rest.indexOf(',');
    if (comma >= 0) {
        r->hasValue = true;
        r->value = rest.mid(comma + 1);
        rest.truncate(comma);
    }
    bool ok = false;
    r->number = rest.toInt(&ok);
    return ok && r->number >= 0;
}

constexpr int kazakhstan = 11;
// Answered at each session start; sessions do not use it up.
constexpr int freeFiscalRecords = 1500;

} // namespace

EmulatedTableLayout ParamTables::layout() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_layout;
}

void ParamTables::setSysParam(int number, const SysParam &p)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sysParams[number] = p;
}

// An unknown number gives a default record, and looking it up this way adds nothing to the table.
ParamTables::SysParam ParamTables::sysParam(int number) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sysParams.value(number);
}

void ParamTables::setCommParam(int number, const QByteArray &value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commParams[number] = value;
}

QByteArray ParamTables::commParam(int number) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commParams.value(number);
}

void ParamTables::setText(int parameter, const QByteArray &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_texts[parameter] = text;
}

QByteArray ParamTables::text(int parameter) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_texts.value(parameter);
}

// Tells a text programmed as empty from one never set; text() returns an empty result for both.
bool ParamTables::hasText(int parameter) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_texts.contains(parameter);
}

void ParamTables::setMeasure(int number, const Measure &m)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_measures[number] = m;
}

ParamTables::Measure ParamTables::measure(int number) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_measures.value(number);
}

void ParamTables::setPacking(int number, const Packing &p)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packings[number] = p;
}

ParamTables::Packing ParamTables::packing(int number) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packings.value(number);
}

// Replaces the whole list, where the index is the tax group. It may be shorter than the layout's
// tax count, since the requests fill up with "0.00".
void ParamTables::setTaxRates(const QList<QByteArray> &rates)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_taxRates = rates;
}

QList<QByteArray> ParamTables::taxRates() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_taxRates;
}

namespace {

// What the device's parameters take: some it only reports, others it takes
// from a range only.
constexpr int readOnlyCommParams[] = {52, 67}; // the Kazakh LAN MAC, the ReqID
// Both ends belong to the range. A parameter without a row in the lists below takes any value.
struct ValueRange
{
    int parameter;
    int low;
    int high;
};
constexpr ValueRange commParamRanges[] = {{46, 0, 1}, {64, 1, 50}}; // the Bluetooth device, the volume
constexpr ValueRange sysParamRanges[] = {{14, 0, 4}, {15, 0, 4}};   // the RS232 port's device

bool readOnlyCommParam(int number)
{
    for (int p : readOnlyCommParams)
        if (p == number)
            return true;
    return false;
}

// False for a value outside the parameter's range (or no number where one is due).
template <size_t N> bool inRange(const ValueRange (&ranges)[N], int number, const QByteArray &value)
{
    // The first row for the parameter decides. With 64 limited to 1 to 50, "50" passes while "51"
    // and "abc" fail. Spaces around the number are ignored for the test, but the caller stores the
    // text as sent.
    for (const ValueRange &r : ranges) {
        if (r.parameter != number)
            continue;
        bool ok = false;
        const int v = value.trimmed().toInt(&ok);
        return ok && v >= r.low && v <= r.high;
    }
    return true;
}

} // namespace

EmulatorReply ParamTables::sysParamRequest(const Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Handled before the parser, which would reject "C" for having no number.
    if (data == "C")
        return answered("C" + QByteArray::number(m_layout.paramCount));
    TableRequest r;
    if (!parseRequest(data, &r))
        return deviceError(emu, EmulatedTableError::syntax);
    const QByteArray number = QByteArray::number(r.number);
    switch (r.op) {
    case 'R': return answered(number + ',' + m_sysParams.value(r.number).value);
    case 'N': {
        const SysParam p = m_sysParams.value(r.number);
        // Without a name the number is answered alone, with no TABs after it.
        if (p.name.isEmpty())
            return answered(number);
        return answered(number + '\t' + p.name + '\t' + p.alternative);
    }
    case 'P':
        if (!r.hasValue)
            return deviceError(emu, EmulatedTableError::syntax);
        // Checked before the row is touched, so a refused value changes nothing and creates no
        // row.
        if (!inRange(sysParamRanges, r.number, r.value))
            return refused(emu, EmulatorStatus::syntaxError);
        {
            // A reference into the table, so that name, alternative and width survive when the
            // value changes. An unknown number gets a new row here.
            SysParam &p = m_sysParams[r.number];
            p.value = r.value;
            // Short values are filled with zeros on the left: "12" at width 4 becomes "0012".
            // Longer ones are kept whole.
            if (p.value.size() < p.width)
                p.value.prepend(QByteArray(p.width - p.value.size(), '0'));
            return answered(QByteArray());
        }
    default: return deviceError(emu, EmulatedTableError::syntax);
    }
}

// Reading works for any number and gives an empty value for one never set. Programming passes the
// read-only check first and then the range check, which refuse in different ways.
EmulatorReply ParamTables::commParamRequest(const Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TableRequest r;
    if (!parseRequest(data, &r))
        return deviceError(emu, EmulatedTableError::syntax);
    if (r.op == 'R')
        return answered(QByteArray::number(r.number) + ',' + m_commParams.value(r.number));
    if (r.op == 'P' && r.hasValue) {
        if (readOnlyCommParam(r.number))
            return deviceError(emu, EmulatedTableError::notAllowed);
        if (!inRange(commParamRanges, r.number, r.value))
            return refused(emu, EmulatorStatus::syntaxError);
        m_commParams[r.number] = r.value;
        return answered(QByteArray());
    }
    return deviceError(emu, EmulatedTableError::syntax);
}

EmulatorReply ParamTables::textRequest(const Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TableRequest r;
    if (!parseRequest(data, &r))
        return deviceError(emu, EmulatedTableError::syntax);
    // Parameters 40 to 54 are the lines whose answer can carry a number; the password below covers
    // only 40 to 45.
    const bool headerOrFooter = r.number >= 40 && r.number <= 54;
    if (r.op == 'R') {
        // A copy, so the prefix goes into the answer and not into the stored text. On model types
        // 5 and 6 parameter 41 holding "Hi" answers "01,Hi".
        QByteArray text = m_texts.value(r.number);
        // These models put the line's number in front of its text.
        if (headerOrFooter && (m_layout.modelType == 5 || m_layout.modelType == 6))
            text.prepend(QByteArray::number(r.number - 40).rightJustified(2, '0') + ',');
        return answered(text);
    }
    if (r.op != 'P' || !r.hasValue)
        return deviceError(emu, EmulatedTableError::syntax);
    QByteArray text = r.value;
    if (!m_layout.linePassword.isEmpty() && r.number >= 40 && r.number <= 45) {
        // The comma is part of the comparison, so a longer text that merely begins with the
        // password does not match.
        if (!text.startsWith(m_layout.linePassword + ','))
            return wrongPassword(emu);
        // The extra 1 removes the comma, leaving the bare text to store.
        text.remove(0, m_layout.linePassword.size() + 1);
    }
    m_texts[r.number] = text;
    return answered(QByteArray());
}

EmulatorReply ParamTables::measureRequest(const Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TableRequest r;
    if (!parseRequest(data, &r))
        return deviceError(emu, EmulatedTableError::syntax);
    // Country 11 sends the second value, a comma and then the name; the others send the name, a
    // TAB and the second value. Reading and programming must use the same order.
    const bool kz = m_layout.country == kazakhstan;
    if (r.op == 'R') {
        if (!m_measures.contains(r.number))
            return answered(QByteArray());
        const Measure m = m_measures.value(r.number);
        const QByteArray head = "0," + QByteArray::number(r.number) + ',';
        // Unit 2 with name kg and second value 3 reads "0,2,3,kg" for country 11, otherwise
        // "0,2,kg", a TAB and "3".
        return answered(kz ? head + m.second + ',' + m.name : head + m.name + '\t' + m.second);
    }
    if (r.op != 'P' || !r.hasValue)
        return deviceError(emu, EmulatedTableError::syntax);
    Measure m;
    const int sep = r.value.indexOf(kz ? ',' : '\t');
    // Without a comma the whole text is the second value and the name stays empty. The other
    // layout refuses a request that has no TAB.
    if (kz) {
        m.second = sep < 0 ? r.value : r.value.left(sep);
        m.name = sep < 0 ? QByteArray() : r.value.mid(sep + 1);
    } else {
        if (sep < 0)
            return deviceError(emu, EmulatedTableError::syntax);
        m.name = r.value.left(sep);
        m.second = r.value.mid(sep + 1);
    }
    m_measures[r.number] = m;
    return answered(QByteArray());
}

EmulatorReply ParamTables::packingRequest(const Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TableRequest r;
    if (!parseRequest(data, &r))
        return deviceError(emu, EmulatedTableError::syntax);
    if (r.op == 'R') {
        if (!m_packings.contains(r.number))
            return answered("P");
        // Padding works on a copy, so the stored packing keeps its own number of quantities while
        // the answer has exactly four.
        Packing p = m_packings.value(r.number);
        while (p.quantities.size() < 4)
            p.quantities.append("0");
        return answered("P," + QByteArray::number(r.number) + ',' + p.name + ',' + p.quantities.mid(0, 4).join(','));
    }
    if (r.op != 'P' || !r.hasValue)
        return deviceError(emu, EmulatedTableError::syntax);
    // Only the name changes; quantities preset through setPacking() stay. An unknown number gets a
    // new row.
    m_packings[r.number].name = r.value;
    return answered("P");
}

EmulatorReply ParamTables::readTaxRatesRequest(const Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!data.isEmpty())
        return deviceError(emu, EmulatedTableError::syntax);
    QList<QByteArray> rates;
    // A fixed tax text takes group 0 out of the list, so with a tax count of 4 three rates are
    // answered, from groups 1 to 3. Groups without a stored rate read "0.00".
    for (int g = m_layout.fixedTaxText.isEmpty() ? 0 : 1; g < m_layout.taxCount; ++g)
        rates.append(g < m_taxRates.size() ? m_taxRates.at(g) : QByteArray("0.00"));
    return answered(rates.join(','));
}

EmulatorReply ParamTables::progTaxRatesRequest(const Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<QByteArray> fields = data.split(',');
    // When the layout has a tax password it must be the first field, and it is removed so that the
    // rates line up with the groups.
    if (!m_layout.taxPassword.isEmpty()) {
        if (fields.isEmpty() || fields.first() != m_layout.taxPassword)
            return wrongPassword(emu);
        fields.removeFirst();
    }
    // Fills the list up first, so that each group below the tax count can be assigned by index.
    while (m_taxRates.size() < m_layout.taxCount)
        m_taxRates.append("0.00");
    // The same starting group as in the read, so rates come back in the positions they were sent.
    int group = m_layout.fixedTaxText.isEmpty() ? 0 : 1;
    for (const QByteArray &rate : fields) {
        // An empty field ends the list: from "20.00,,9.00" only the first rate is taken. Rates
        // beyond the tax count are ignored, and groups not reached keep theirs.
        if (rate.isEmpty() || group >= m_layout.taxCount)
            break;
        m_taxRates[group++] = rate;
    }
    return answered("P");
}

EmulatorReply ParamTables::transferSessionRequest(const Emulator &emu, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EmulatorReply r;
    if (data.startsWith('S')) {
        // Starting again while a session is open still succeeds, but the reply then carries its
        // own status with bit 0x40 set in byte 5. The test has to come before the flag is set
        // below.
        if (m_sessionOpen) {
            r.status = normalizedStatus(emu.status());
            r.status[5] = char(r.status.at(5) | 0x40);
        }
        m_sessionOpen = true;
        r.data = QByteArray::number(freeFiscalRecords);
        return r;
    }
    // Both end the session and are refused if none is open. Only "E" raises the count of closed
    // sessions.
    if (data == "E" || data == "A") {
        if (!m_sessionOpen)
            return deviceError(emu, EmulatedTableError::notAllowed);
        m_sessionOpen = false;
        if (data == "E")
            ++m_sessionsClosed;
        return r;
    }
    return deviceError(emu, EmulatedTableError::syntax);
}

bool ParamTables::transferSessionOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessionOpen;
}

int ParamTables::transferSessionsClosed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessionsClosed;
}

// Applies the layout to the emulator and binds one handler to each command in the list. A new
// request method needs the same signature and a row there.
std::shared_ptr<ParamTables> installParamTables(Emulator &emu, const EmulatedTableLayout &layout)
{
    applyTableLayout(emu, layout);
    auto tables = std::make_shared<ParamTables>(layout);
    Emulator *e = &emu;
    using Member = EmulatorReply (ParamTables::*)(const Emulator &, const QByteArray &);
    const struct
    {
        int command;
        Member member;
    } routes[] = {
        {cmd::SystemParameters, &ParamTables::sysParamRequest},
        {cmd::CommParameters, &ParamTables::commParamRequest},
        {cmd::TextParameters, &ParamTables::textRequest},
        {cmd::MeasuringUnits, &ParamTables::measureRequest},
        {cmd::Packings, &ParamTables::packingRequest},
        {cmd::ReadTaxRates, &ParamTables::readTaxRatesRequest},
        {cmd::ProgramTaxRates, &ParamTables::progTaxRatesRequest},
        {cmd::TransferSession, &ParamTables::transferSessionRequest},
    };
    for (const auto &r : routes) {
        // Copied out of the local array, which is gone by the time a handler runs. The handler
        // also holds a share of the tables, which keeps them alive.
        const Member m = r.member;
        emu.setHandler(r.command, [tables, e, m](const QByteArray &data) { return ((*tables).*m)(*e, data); });
    }
    return tables;
}
