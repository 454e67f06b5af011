#pragma once
// Fare tables of transport and parking devices: stations (155), routes (154),
// route prices (156), discounts (157) and parking entries (134).

#include "tables/rowcodec.h"

#include <QList>

namespace tbl {

constexpr int maxRouteStations = 20;
constexpr int maxRouteNumber = 1000;

// The stations of one route the device holds, in route order: labels when
// read, bare numbers when programmed.
struct RouteStationList
{
    QStringList stations;
    int route = 0;
};
using RouteStationLists = QVector<RouteStationList>;

// Answer splitters ---------------------------------------------------------
bool parseStationsAnswer(const QByteArray &answer, AnswerFields &fields);
// The second value, then one field per station (up to 20).
bool parseRoutesAnswer(const QByteArray &answer, AnswerFields &fields);
bool parseRoutePricesAnswer(const QByteArray &answer, AnswerFields &fields);
bool parseDiscountsAnswer(const QByteArray &answer, AnswerFields &fields);
bool parseParkingInfoAnswer(const QByteArray &answer, AnswerFields &fields);

// The station number a station cell sends: the number before " - " of a label.
QByteArray stationNumberOfCell(const DeviceContext &c, const QString &cell);

// For stations s1..sk appends s_i * 65536 + s_j for every i < j, in order; the
// vector is left with its last number. Always 0.
int routePairs(QVector<int> &stations, QList<qint64> *pairs);

// Stations -----------------------------------------------------------------
// A number the device does not hold (device error 44) gives 0 and nothing else.
quint16 readStationsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row, bool append);
// A renumbered row moves the station (programRecord); a failed delete of the
// old number does not stop it.
quint16 progStationsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);
quint16 delDevStation(RowCodecs &codecs, DeviceSession &session, int row, bool show);
quint16 delDevAllStations(RowCodecs &codecs, DeviceSession &session);

// Routes -------------------------------------------------------------------
// With addRow the route goes into a new row at the end, else into `row`.
quint16 readRoutesRow(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes, int number, bool show,
                      int row, bool addRow);
// Routes 1..lastRoute into the route list only, over the caller's link; stops
// at a link failure. The result of the last request.
quint16 readRouteList(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes,
                      int lastRoute = maxRouteNumber);
// Checks the row, then programs it; a renumbered row moves the route
// (programRecord) and column 22 follows.
quint16 progRoutesRow(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes, int row, bool show);
quint16 delDevRoute(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes, int row, bool show);
quint16 delDevAllRoutes(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes);

// Route prices ---------------------------------------------------------------
// With an empty route list the routes are read first, on the same link.
quint16 readRoutePricesRow(RowCodecs &codecs, DeviceSession &session, RouteStationLists &routes, int route,
                           int fromStation, int toStation, bool show, int row, bool addRow);
quint16 progRoutePricesRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);

// Discounts ----------------------------------------------------------------
quint16 readDiscountsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
quint16 progDiscountsRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);

// Parking --------------------------------------------------------------------
quint16 readParkingInfoRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row);
// A row without price and name deletes the entry on the device.
quint16 progParkingInfoRow(RowCodecs &codecs, DeviceSession &session, int row, bool show);
quint16 delDevParking(RowCodecs &codecs, DeviceSession &session, int row, bool show);

} // namespace tbl
