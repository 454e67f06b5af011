#pragma once
// Cutting device answers into fields.

#include <QByteArray>

// The fields of the answer last split: 50 slots, the splitter fills at most 24.
using AnswerFields = QByteArray[50];

// Empties all fields, then takes up to 24 comma-terminated fields off the front
// of data. True when 24 were taken; what follows the 24th comma stays in data.
bool splitAnswerFields(QByteArray &data, AnswerFields &fields);

// Takes the bytes before the first separator into destination and removes them
// and the separator from source. Without a separator nothing changes (false).
// Unless keepEmpty, the field is trimmed and the result says whether anything is left.
bool takeField(QByteArray &source, char separator, QByteArray &destination, bool keepEmpty);

// The bytes before the first control byte (00..1F); 80 and above are printable.
QByteArray printablePrefix(const QByteArray &bytes);
