/*
 * Carries stations, routes, route prices, discounts and parking entries between table rows and the
 * device. Station reads and writes fill the label list with which route and price rows show names
 * for numbers. Route reads and writes keep a list of each route's stations, which the price walk
 * relies on. Stations and routes hold the number the device knows them by in a DeviceKey column,
 * so that renumbering a row can also remove the old record. Reads share the codecs' answer fields,
 * so a nested read overwrites what an outer one left there.
 */
#include "tables/transportcodecs.h"

#include "document/editors/cellrules.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "link/resultcodes.h"
#include "tables/fieldcutter.h"

#include <algorithm>

namespace tbl {

namespace {

// The device error of a number under which the device holds no record.
constexpr int noRecordError = 44;
// Compared with the whole answer, decimal comma included; a pair that gives it has no price and
// gets no row.
const QByteArray noRoutePrice = "42949672,95";

// ResultStatus counts because it too brings an answer to parse. Code that wants plain success has
// to test for 0 as well.
bool answered(quint16 r)
{
    return r == 0 || r == ResultStatus;
}

// The end of a shown row: count a failure, write the result.
quint16 finish(RowCodecs &codecs, RowTable *t, int row, const DeviceSession &session, quint16 r, bool show)
{
    if (show)
        codecs.finishRow(t, row, session, r);
    return r;
}

bool deviceErrorIs(const DeviceSession &session, int code)
{
    // The error code is the low seven bits of status byte 3, so 0x2C and 0xAC both read as 44. An
    // answer with fewer than six status bytes matches no code.
    return session.last().statusBytes.size() > 5 && (quint8(session.last().statusBytes.at(3)) & 0x7F) == code;
}

QString labelOf(const QString &number, const QString &name)
{
    return QStringLiteral("%1 - ").arg(number) + name;
}

// Number and name are compared together, so reading an unchanged station again adds nothing.
void addLabelOnce(QStringList &labels, const QString &label)
{
    if (!labels.contains(label))
        labels.append(label);
}

// The labels of a route's stations, reading a station the list does not know.
QStringList routeStations(RowCodecs &codecs, DeviceSession &session, const AnswerFields &f)
{
    QStringList stations;
    for (int k = 1; k <= maxRouteStations; ++k) {
        const QString field = QString::fromLatin1(beforeNul(f[k]));
        if (field.isEmpty())
            continue;
        QString label = doc::labelForNumber(codecs.stationLabels, field);
        // The nested read runs without a row and only adds the station's label. It overwrites
        // codecs.answerFields, so `f` has to be a separate set of fields. If the device has no
        // such station, the bare number stands in for the label below.
        if (label.isEmpty() && readStationsRow(codecs, session, field.toInt(), false, -1, false) == 0)
            label = doc::labelForNumber(codecs.stationLabels, field);
        stations.append(label.isEmpty() ? field : label);
    }
    return stations;
}

// Replaces the stations of a route already in the list, so that reading it again does not add a
// second entry for the same number.
void storeRoute(RouteStationLists &routes, int number, const QStringList &stations)
{
    for (RouteStationList &r : routes) {
        if (r.route == number) {
            r.stations = stations;
            return;
        }
    }
    routes.append({stations, number});
}

// Sends "R" and the route number; *fields hold the split route when the
// device has it (*exists).
quint16 requestRoute(RowCodecs &codecs, DeviceSession &session, int number, bool *exists, AnswerFields &fields)
{
    *exists = false;
    quint16 r = RowCodecs::send(session, cmd::Routes, "R" + QByteArray::number(number));
    // An answer of "0" means there is no such route: the result may be 0 while *exists stays
    // false, so callers test both. An answer that came but did not split leaves *exists true with
    // ResultParse.
    if (!answered(r) || session.last().answer == "0")
        return r;
    *exists = true;
    if (!parseRoutesAnswer(session.last().answer, fields))
        r = ResultParse;
    return r;
}

// Reads one numbered entry (discounts, parking). The cells are written only
// from an answer that split, never from the fields of an earlier answer.
// With `unsetIsEmpty`, a number the device refuses as holding no record reads
// as an empty entry, so that a walk goes on past it.
template <typename Fill>
quint16 readSplitRow(RowCodecs &codecs, DeviceSession &session, DocTable table, int command, int number, bool needP,
                     bool show, int row, bool (*parse)(const QByteArray &, AnswerFields &), Fill fill,
                     bool unsetIsEmpty = false)
{
    const DeviceContext c = codecs.context();
    if (!c.hasDevice())
        return ResultApplication;
    RowTable *t = codecs.table(table);
    if (show && t)
        RowCodecs::markBusy(t, row);
    quint16 r = RowCodecs::send(session, command, "R" + QByteArray::number(number), needP);
    // Only a ResultStatus with exactly this device error is taken as an empty entry; other
    // refusals stay errors. The fields are cleared so that the row does not receive an earlier
    // entry's values.
    const bool unset = unsetIsEmpty && r == ResultStatus && deviceErrorIs(session, noRecordError);
    if (unset) {
        r = ResultOk;
        clearFields(codecs.answerFields);
    }
    // An unset entry skips the parser, as its answer holds no fields, but still counts as parsed
    // so that fill() runs.
    const bool parsed = unset || (answered(r) && parse(session.last().answer, codecs.answerFields));
    if (answered(r) && !parsed)
        r = ResultParse;
    if (!show)
        return r;
    // Counted before the table is checked, so that a shown read without its tab still enters the
    // error count.
    codecs.countResult(r);
    if (!t)
        return r;
    if (parsed)
        fill(c, codecs.answerFields, *t, row);
    RowCodecs::setResultCell(t, row, session, r);
    return r;
}

// Results after which readRouteList() gives up, because the link or the user ended the exchange.
// Any other error costs only the one route.
bool isStopResult(quint16 r)
{
    return r == ResultLinkFailure || r == ResultUserBreak || r == ResultNoAnswer || r == ResultMaxSends
        || r == ResultBusy || r == ResultPortRemoved;
}

} // namespace

// Field 0 is the station's number and field 1 its name, as readStationsRow() uses them.
bool parseStationsAnswer(const QByteArray &answer, AnswerFields &fields)
{
    FieldCutter cut(answer, fields);
    return cut.run(0, ",#");
}

bool parseRoutesAnswer(const QByteArray &answer, AnswerFields &fields)
{
    FieldCutter cut(answer, fields);
    // Field 0 is the password and the stations start at field 1. Both commas are required, so
    // "0,5,7" gives stations 5 and 7, while "0,5" is refused.
    if (!cut.run(0, ",,"))
        return false;
    // From the second station on, the first missing comma ends the route, and the parse still
    // succeeds with fewer stations than there are slots.
    for (int slot = 2; slot < maxRouteStations; ++slot)
        if (!cut.takeOrRest(slot, ','))
            return true;
    cut.rest(maxRouteStations);
    return true;
}

bool parseRoutePricesAnswer(const QByteArray &answer, AnswerFields &fields)
{
    FieldCutter cut(answer, fields);
    cut.rest(0);
    return true;
}

bool parseDiscountsAnswer(const QByteArray &answer, AnswerFields &fields)
{
    FieldCutter cut(answer, fields);
    return cut.run(0, "\t#");
}

bool parseParkingInfoAnswer(const QByteArray &answer, AnswerFields &fields)
{
    FieldCutter cut(answer, fields);
    if (!cut.take(0, ','))
        return false;
    // The number may come with a "P" in front, which must not reach the number cell:
    // "P3,2.50,60,1,Zone A" gives number 3, price 2.50, 60 minutes, department 1 and the name Zone
    // A.
    if (fields[0].startsWith('P'))
        fields[0].remove(0, 1);
    if (!cut.run(1, ",,"))
        return false;
    // An answer that stops before the comma after the department counts as an entry without data:
    // price and minutes are emptied and the parse succeeds.
    if (!cut.take(3, ',')) {
        fields[1].clear();
        fields[2].clear();
        return true;
    }
    // The name ends at a tab if there is one, and what follows goes to field 5, apart from the
    // name.
    if (cut.takeOrRest(4, Tab))
        cut.rest(5);
    return true;
}

// Turns a cell such as "5 - Centre", the form labelOf() builds, into the number that a command
// takes.
QByteArray stationNumberOfCell(const DeviceContext &c, const QString &cell)
{
    return numberOfLabel(c.encode(cell));
}

int routePairs(QVector<int> &stations, QList<qint64> *pairs)
{
    if (!pairs)
        return 0;
    // Packs each station with every later one as first * 65536 + second, using up the list from
    // the front: 1, 2, 3 give 65538, 65539 and 131075 for the pairs 1-2, 1-3 and 2-3. One station
    // is left at the end. The 64-bit `first` keeps the product from overflowing an int.
    while (stations.size() >= 2) {
        const qint64 first = stations.first();
        for (int i = 1; i < stations.size(); ++i)
            pairs->append(first * 65536 + qint64(stations.at(i)));
        stations.removeFirst();
    }
    return 0;
}

// Stations -----------------------------------------------------------------

quint16 readStationsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row, bool append)
{
    const DeviceContext c = codecs.context();
    if (!c.hasDevice() || number < 1)
        return ResultApplication;
    // The table may be missing: the label is still kept, since route and price rows need it.
    // Without `show` learning the label is the whole purpose, as in routeStations().
    RowTable *t = codecs.table(DocTable::Stations);
    if (!append && show && t)
        RowCodecs::markBusy(t, row);
    quint16 r = RowCodecs::send(session, cmd::Stations, "R" + QByteArray::number(number));
    // No station under this number counts as success and adds neither row nor label, so a walk
    // passes over gaps.
    if (r == ResultStatus && deviceErrorIs(session, noRecordError))
        return 0;
    if (answered(r) && !parseStationsAnswer(session.last().answer, codecs.answerFields))
        r = ResultParse;
    if (!answered(r) || r == ResultParse) {
        if (!show)
            return r;
        // The row is appended only now that there is an error to show; absent stations have
        // returned already and leave no blank row.
        if (append && t)
            row = t->addRow();
        codecs.finishRow(t, row, session, r);
        return r;
    }
    const QString name = c.decode(codecs.answerFields[1]);
    const QString label = labelOf(QString::number(number), name);
    if (!show) {
        if (r == 0)
            addLabelOnce(codecs.stationLabels, label);
        return r;
    }
    if (append && t)
        row = t->addRow();
    if (r == 0 && t && t->hasRow(row)) {
        const QString key = c.decode(codecs.answerFields[0]);
        t->setCell(row, StationCol::Code, key);
        t->setCell(row, StationCol::Name, name);
        // Records the number the device holds. Once the user edits Code, the difference tells
        // progStationsRow() that an old record exists.
        t->setCell(row, StationCol::DeviceKey, key);
    }
    if (r == 0)
        addLabelOnce(codecs.stationLabels, label);
    codecs.finishRow(t, row, session, r);
    return r;
}

quint16 progStationsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    uint number = 0;
    // c, t and number may be used only after beginRow() has returned 0; any other result ends the
    // row here.
    if (const quint16 refused = beginRow(codecs, session, DocTable::Stations, row, show, &c, &t, &number))
        return refused;
    // Commas in the name become points because the comma separates fields in the command: "A,B"
    // goes out as "A.B".
    const QByteArray name = commaToPoint(c.encode(t->cell(row, StationCol::Name)));
    const QString oldKey = t->cell(row, StationCol::DeviceKey);
    QString heldLabel;
    // The steps are only described here; programRecord() decides which of them run. They capture
    // this function's variables by reference, so they must not outlive the call.
    RecordSteps steps;
    steps.model = c.model;
    steps.programNew = [&] {
        return RowCodecs::send(session, cmd::Stations, "P" + QByteArray::number(number) + ',' + name, true);
    };
    steps.readOld = [&](QByteArray *held, bool *absent) {
        const quint16 r = RowCodecs::send(session, cmd::Stations, "R" + c.encode(oldKey));
        // An old record that is already gone is no error: there is nothing to hold or to put back,
        // so *absent is set and the result is 0.
        if (r == ResultStatus && deviceErrorIs(session, noRecordError)) {
            *absent = true;
            return quint16(ResultOk);
        }
        // Uses fields of its own, so the shared answer fields are left alone. *held becomes a
        // complete "P" command that restoreOld can send unchanged.
        AnswerFields f;
        if (r != 0 || !parseStationsAnswer(session.last().answer, f))
            return r != 0 ? r : quint16(ResultParse);
        *held = "P" + c.encode(oldKey) + ',' + commaToPoint(f[1]);
        heldLabel = labelOf(oldKey, c.decode(commaToPoint(f[1])));
        return r;
    };
    // Finds the old station through the DeviceKey cell, so it has to run while that cell still
    // holds the old number.
    steps.deleteOld = [&] { return delDevStation(codecs, session, row, false); };
    steps.restoreOld = [&](const QByteArray &held) {
        const quint16 r = RowCodecs::send(session, cmd::Stations, held, true);
        if (r == 0)
            addLabelOnce(codecs.stationLabels, heldLabel);
        return r;
    };
    // A station whose old number could not be deleted is still programmed.
    steps.goOnAfterFailedDelete = true;
    QString text;
    // The condition is true only for a renumbered row, such as DeviceKey 5 with Code 8. A row with
    // an empty key has no known old record to deal with.
    const quint16 r = programRecord(steps, !oldKey.isEmpty() && oldKey != t->cell(row, StationCol::Code), *t, row,
                                    StationCol::DeviceKey, QString::number(number), session, &text);
    if (r == 0) {
        // Built from the name as it was sent, so the label shows points where the cell has commas,
        // just as a later read would.
        const QString label = labelOf(t->cell(row, StationCol::Code), c.decode(name));
        if (row >= 0 && row < codecs.stationLabels.size())
            codecs.stationLabels[row] = label;
        else
            codecs.stationLabels.append(label);
    }
    if (show)
        codecs.finishRow(t, row, session, r, text);
    return r;
}

quint16 delDevStation(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Stations);
    if (!t)
        return ResultApplication;
    // DeviceKey goes before Code because Code may have been edited since the read; the delete has
    // to name the number the device knows.
    QString key = t->cell(row, StationCol::DeviceKey);
    if (key.isEmpty())
        key = t->cell(row, StationCol::Code);
    const quint16 r = RowCodecs::send(session, cmd::Stations, "D" + c.encode(key));
    if (r == 0)
        codecs.stationLabels.removeAll(labelOf(key, t->cell(row, StationCol::Name)));
    if (show)
        RowCodecs::setResultCell(t, row, session, r);
    return r;
}

quint16 delDevAllStations(RowCodecs &codecs, DeviceSession &session)
{
    if (!codecs.table(DocTable::Stations))
        return ResultApplication;
    const quint16 r = RowCodecs::send(session, cmd::Stations, "DA");
    // Labels go only once the device has confirmed. The table's rows are not touched here.
    if (r == 0)
        codecs.stationLabels.clear();
    return r;
}

// Routes -------------------------------------------------------------------

quint16 readRoutesRow(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes, int number, bool show,
                      int row, bool addRow)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Routes);
    if (!c.hasDevice() || !t)
        return ResultApplication;
    if (show && !addRow)
        RowCodecs::markBusy(t, row);
    bool exists = false;
    // Kept apart from the shared fields because routeStations() below may read stations and
    // overwrite those. The copy serves callers that look at codecs.answerFields.
    AnswerFields f;
    const quint16 r = requestRoute(codecs, session, number, &exists, f);
    for (int i = 0; i < answerFieldCount; ++i)
        codecs.answerFields[i] = f[i];
    // A number without a route counts as success and adds no row, so a walk goes on past it.
    if (answered(r) && !exists)
        return 0;
    if (!show)
        return r;
    if (addRow)
        row = t->addRow();
    // ResultStatus ends here too: the row shows the result, but no route cells are written and the
    // route list stays as it was.
    if (r != 0) {
        codecs.finishRow(t, row, session, r);
        return r;
    }
    // Must run before the loop below, which only looks labels up: this call fetches those the list
    // does not have yet.
    const QStringList stations = routeStations(codecs, session, f);
    t->setCell(row, RouteCol::Number, QString::number(number));
    t->setCell(row, RouteCol::Password, c.decode(f[0]));
    // Every station column is written, empty ones included, so that no station of a longer route
    // stays behind in the row.
    for (int k = 1; k <= maxRouteStations; ++k) {
        const QString field = c.decode(f[k]);
        QString label;
        if (!field.isEmpty()) {
            label = doc::labelForNumber(codecs.stationLabels, field);
            if (label.isEmpty())
                label = field;
        }
        t->setCell(row, RouteCol::FirstStation + k - 1, label);
    }
    storeRoute(routes, number, stations);
    t->setCell(row, RouteCol::DeviceKey, QString::number(number));
    RowCodecs::setResultCell(t, row, session, 0);
    return 0;
}

quint16 readRouteList(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes, int lastRoute)
{
    quint16 r = 0;
    for (int number = 1; number <= lastRoute; ++number) {
        bool exists = false;
        AnswerFields f;
        r = requestRoute(codecs, session, number, &exists, f);
        // Only a broken exchange ends the walk. A route that fails otherwise is left out, and the
        // result returned at the end is that of the last number asked. With lastRoute below 1
        // nothing is sent and the result is 0.
        if (isStopResult(r))
            return r;
        if (r == 0 && exists)
            storeRoute(routes, number, routeStations(codecs, session, f));
    }
    return r;
}

quint16 progRoutesRow(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    uint number = 0;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Routes, row, show, &c, &t, &number))
        return refused;
    const QByteArray second = c.encode(t->cell(row, RouteCol::Password));
    // An empty password goes out as "0", so that the field keeps its place in front of the
    // stations.
    QByteArray data = "P" + QByteArray::number(number) + ',' + (second.isEmpty() ? "0" : second);
    // A route runs between two stations at least.
    if (t->cell(row, RouteCol::FirstStation).isEmpty() || t->cell(row, RouteCol::FirstStation + 1).isEmpty())
        return finish(codecs, t, row, session, 244, show);
    QStringList sent;
    // Stops at the first empty station cell: the cells 5, 7, empty, 9 send 5 and 7 only. `sent`
    // takes the same numbers for the route list.
    for (int column = RouteCol::FirstStation; column <= RouteCol::LastStation && !t->cell(row, column).isEmpty();
         ++column) {
        const QByteArray station = stationNumberOfCell(c, t->cell(row, column));
        data += ',' + station;
        sent.append(QString::fromLatin1(station));
    }
    const QString oldKey = t->cell(row, RouteCol::DeviceKey);
    QStringList heldStations;
    RecordSteps steps;
    steps.model = c.model;
    steps.programNew = [&] { return RowCodecs::send(session, cmd::Routes, data, true); };
    steps.readOld = [&](QByteArray *held, bool *absent) {
        bool exists = false;
        AnswerFields f;
        const quint16 r = requestRoute(codecs, session, oldKey.toInt(), &exists, f);
        *absent = r == 0 && !exists;
        // An absent route leaves with result 0 and *absent set. Otherwise the old route is rebuilt
        // as a "P" command from the fields that are filled, and heldStations takes the same
        // stations for the list.
        if (r != 0 || !exists)
            return r;
        *held = "P" + c.encode(oldKey) + ',' + (f[0].isEmpty() ? QByteArray("0") : f[0]);
        for (int k = 1; k <= maxRouteStations; ++k)
            if (!f[k].isEmpty()) {
                *held += ',' + f[k];
                heldStations.append(QString::fromLatin1(f[k]));
            }
        return r;
    };
    // Also drops the old route from `routes`, which is why restoreOld stores it there again.
    steps.deleteOld = [&] { return delDevRoute(codecs, session, routes, row, false); };
    steps.restoreOld = [&](const QByteArray &held) {
        const quint16 r = RowCodecs::send(session, cmd::Routes, held, true);
        if (r == 0)
            storeRoute(routes, oldKey.toInt(), heldStations);
        return r;
    };
    QString text;
    // As with stations, the old record matters only when DeviceKey is filled and differs from the
    // number now in the row.
    const quint16 r = programRecord(steps, !oldKey.isEmpty() && oldKey != t->cell(row, RouteCol::Number), *t, row,
                                    RouteCol::DeviceKey, QString::number(number), session, &text);
    if (r == 0) {
        // The route-price walk asks the pairs of the route by its number,
        // whatever row the route stands in.
        auto it = std::find_if(routes.begin(), routes.end(),
                               [number](const RouteStationList &l) { return l.route == int(number); });
        if (it == routes.end())
            routes.append({sent, int(number)});
        else if (it->stations != sent)
            it->stations = sent;
    }
    if (show)
        codecs.finishRow(t, row, session, r, text);
    return r;
}

quint16 delDevRoute(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes, int row, bool show)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Routes);
    if (!t)
        return ResultApplication;
    // The number the device knows goes first; the visible one may have been edited.
    QString key = t->cell(row, RouteCol::DeviceKey);
    if (key.isEmpty())
        key = t->cell(row, RouteCol::Number);
    const quint16 r = RowCodecs::send(session, cmd::Routes, "D" + c.encode(key));
    if (r == 0) {
        const int number = key.toInt();
        // The list has to forget the route as well, or the price walk would go on asking for its
        // pairs.
        routes.erase(std::remove_if(routes.begin(), routes.end(),
                                    [number](const RouteStationList &l) { return l.route == number; }),
                     routes.end());
    }
    if (show)
        RowCodecs::setResultCell(t, row, session, r);
    return r;
}

quint16 delDevAllRoutes(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes)
{
    if (!codecs.table(DocTable::Routes))
        return ResultApplication;
    const quint16 r = RowCodecs::send(session, cmd::Routes, "DA");
    if (r == 0)
        routes.clear();
    return r;
}

// Route prices ---------------------------------------------------------------

quint16 readRoutePricesRow(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes, int route,
                           int fromStation, int toStation, bool show, int row, bool addRow)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::RoutePrices);
    if (!c.hasDevice() || !t)
        return ResultApplication;
    // An empty route list is filled from the device first. The result of that read is not used:
    // what counts is whether any route came.
    if (routes.isEmpty()) {
        readRouteList(codecs, session, routes);
        if (routes.isEmpty())
            return ResultApplication;
    }
    if (show && !addRow)
        RowCodecs::markBusy(t, row);
    const QByteArray data =
        "R" + QByteArray::number(route) + ',' + QByteArray::number(fromStation) + ',' + QByteArray::number(toStation);
    const quint16 r = RowCodecs::send(session, cmd::RoutePrices, data);
    if (answered(r)) {
        // A pair without a price is a success that adds no row, so the table lists priced pairs
        // only.
        if (session.last().answer == noRoutePrice)
            return 0;
        parseRoutePricesAnswer(session.last().answer, codecs.answerFields);
    }
    if (!show)
        return r;
    if (addRow)
        row = t->addRow();
    if (r == 0) {
        // Falls back to the bare number when the label list does not know the station.
        const auto station = [&](int n) {
            const QString label = doc::labelForNumber(codecs.stationLabels, QString::number(n));
            return label.isEmpty() ? QString::number(n) : label;
        };
        t->setCell(row, RoutePriceCol::Route, QString::number(route));
        t->setCell(row, RoutePriceCol::FromStation, station(fromStation));
        t->setCell(row, RoutePriceCol::ToStation, station(toStation));
        t->setCell(row, RoutePriceCol::Price, c.decode(codecs.answerFields[0]));
    }
    codecs.finishRow(t, row, session, r);
    return r;
}

quint16 progRoutePricesRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    uint number = 0;
    if (const quint16 refused = beginRow(codecs, session, DocTable::RoutePrices, row, show, &c, &t, &number))
        return refused;
    QByteArray data = "P" + QByteArray::number(number);
    // Both stations and a price are needed; if one is missing, the row ends as ResultSkipped and
    // nothing is sent.
    for (int column : {RoutePriceCol::FromStation, RoutePriceCol::ToStation}) {
        if (t->cell(row, column).isEmpty())
            return finish(codecs, t, row, session, ResultSkipped, show);
        data += ',' + stationNumberOfCell(c, t->cell(row, column));
    }
    // The decimal comma has to become a point because commas separate the fields here. Trimming
    // makes a cell of blanks count as empty.
    const QByteArray price =
        commaToPoint(c.encode(doc::normaliseDecimalComma(t->cell(row, RoutePriceCol::Price), c.country))).trimmed();
    if (price.isEmpty())
        return finish(codecs, t, row, session, ResultSkipped, show);
    data += ',' + price;
    return finish(codecs, t, row, session, RowCodecs::send(session, cmd::RoutePrices, data, true), show);
}

// Discounts ----------------------------------------------------------------

quint16 readDiscountsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    // The closing `true` lets a number without a record read as an empty discount instead of an
    // error, so that a walk goes on to the next one.
    return readSplitRow(
        codecs, session, DocTable::Discounts, cmd::Discounts, number, false, show, row, parseDiscountsAnswer,
        [](const DeviceContext &c, const AnswerFields &f, RowTable &t, int r) {
            putCells(c, f, t, r, {{DiscountCol::Text, 0}, {DiscountCol::Value, 1}});
        },
        true);
}

quint16 progDiscountsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    uint number = 0;
    if (const quint16 refused = beginRow(codecs, session, DocTable::Discounts, row, show, &c, &t, &number))
        return refused;
    const QByteArray name = c.encode(t->cell(row, DiscountCol::Text));
    const QByteArray value =
        commaToPoint(c.encode(doc::normaliseDecimalComma(t->cell(row, DiscountCol::Value), c.country))).trimmed();
    if (name.isEmpty() && value.isEmpty()) {
        // An unset discount, as the device reads it: nothing to send, and no failed row.
        if (show)
            RowCodecs::setResultCell(t, row, session, ResultSkipped);
        return ResultSkipped;
    }
    // Half a discount, a name without a value or the reverse, is not sent either, but it goes
    // through finish() and so counts as a failed row.
    if (name.isEmpty() || value.isEmpty())
        return finish(codecs, t, row, session, ResultSkipped, show);
    // A tab ends the name here, so commas in it can stay, unlike in station and parking names.
    const QByteArray data = "P" + QByteArray::number(number) + ',' + name + '\t' + value;
    return finish(codecs, t, row, session, RowCodecs::send(session, cmd::Discounts, data, true), show);
}

// Parking --------------------------------------------------------------------

quint16 readParkingInfoRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    // unsetIsEmpty keeps its default here, so a number the device refuses stays an error, unlike
    // in readDiscountsRow(). The field numbers follow the answer's order, not the columns'; field
    // 5 is not shown.
    return readSplitRow(codecs, session, DocTable::ParkingInfo, cmd::ParkingInfo, number, true, show, row,
                        parseParkingInfoAnswer, [](const DeviceContext &c, const AnswerFields &f, RowTable &t, int r) {
                            putCells(c, f, t, r,
                                     {{ParkingCol::Number, 0},
                                      {ParkingCol::Name, 4},
                                      {ParkingCol::Price, 1},
                                      {ParkingCol::Dept, 3},
                                      {ParkingCol::Minutes, 2}});
                        });
}

quint16 progParkingInfoRow(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    DeviceContext c;
    RowTable *t = nullptr;
    uint number = 0;
    if (const quint16 refused = beginRow(codecs, session, DocTable::ParkingInfo, row, show, &c, &t, &number))
        return refused;
    const QByteArray rawPrice = commaToPoint(c.encode(t->cell(row, ParkingCol::Price)));
    const QByteArray price = rawPrice.trimmed();
    const QByteArray minutes = c.encode(t->cell(row, ParkingCol::Minutes));
    const QByteArray department = c.encode(t->cell(row, ParkingCol::Dept));
    const QByteArray name = commaToPoint(c.encode(t->cell(row, ParkingCol::Name))).trimmed();
    quint16 r;
    // An incomplete row is not programmed. If price and name are both empty the entry is deleted
    // on the device, even when minutes and department are still filled; any other gap ends as
    // ResultSkipped.
    if (rawPrice.isEmpty() || minutes.isEmpty() || department.isEmpty() || name.isEmpty())
        r = price.isEmpty() && name.isEmpty() ? delDevParking(codecs, session, row, show) : quint16(ResultSkipped);
    else
        r = RowCodecs::send(
            session, cmd::ParkingInfo,
            "P" + QByteArray::number(number) + ',' + price + ',' + minutes + ',' + department + ',' + name, true);
    return finish(codecs, t, row, session, r, show);
}

quint16 delDevParking(RowCodecs &codecs, DeviceSession &session, int row, bool show)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::ParkingInfo);
    if (!t)
        return ResultApplication;
    const quint16 r =
        RowCodecs::send(session, cmd::ParkingInfo, "D" + c.encode(t->cell(row, ParkingCol::Number)), true);
    // Only after the device has confirmed are the cells emptied. The number stays, so the row
    // remains as an unset entry; the loop relies on the columns from Name to Minutes being
    // adjacent.
    if (r == 0)
        for (int column = ParkingCol::Name; column <= ParkingCol::Minutes; ++column)
            t->setCell(row, column, QString());
    if (show)
        RowCodecs::setResultCell(t, row, session, r);
    return r;
}

} // namespace tbl
