#pragma once
// The results a device exchange ends with, named once for every layer: the
// link's own and those the codecs, readers and dialogs add, and the text the
// user reads of each.

#include <QByteArray>
#include <QString>

constexpr quint16 ResultOk = 0;
constexpr quint16 ResultLinkFailure = 200; // the port could not be opened or written
constexpr quint16 ResultUserBreak = 201;   // stopped by the user
constexpr quint16 ResultParse = 202;       // an answer that does not parse
constexpr quint16 ResultChecksum = 203;
constexpr quint16 ResultStatus = 204; // the status bytes report an error; the answer is whole
constexpr quint16 ResultNoP = 205;
constexpr quint16 ResultInput = 206; // a value the device cannot take; nothing sent
constexpr quint16 ResultNotAllowed = 207;
constexpr quint16 ResultFile = 211;
constexpr quint16 ResultNoAnswer = 212;
constexpr quint16 ResultMaxSends = 213;
constexpr quint16 ResultBusy = 214;
constexpr quint16 ResultPortRemoved = 215;
constexpr quint16 ResultNak = 216;
constexpr quint16 ResultCommand = 217;
constexpr quint16 ResultSequence = 218;
constexpr quint16 ResultStatusBytes = 219;
constexpr quint16 ResultFmFailed = 220;
constexpr quint16 ResultNoFreeFm = 221;
constexpr quint16 ResultNoSession = 222;
constexpr quint16 ResultEmpty = 223; // a report with no line
constexpr quint16 ResultEndOfWalk = 245;
constexpr quint16 ResultNotPermitted = 247;
constexpr quint16 ResultSkipped = 248;
constexpr quint16 ResultApplication = 249;
constexpr quint16 ResultNoOperPassword = 251; // an operator row without its password; nothing sent
constexpr quint16 ResultWrongPassword = 254;
constexpr quint16 ResultWrite = 1208; // more data than one frame carries

// What the link gives after its retries when the device or the line cannot
// be understood: a walk that meets one ends there rather than try every row.
bool isLinkFailure(quint16 result);

// The user's text of a result, translated in the link's context: codes 1-199
// are the device's own, " (n)" after the text. The six status bytes of the
// answer follow in brackets where they tell something; withStatus: always.
QString resultText(quint16 result, const QByteArray &statusBytes = QByteArray(), bool withStatus = false);
