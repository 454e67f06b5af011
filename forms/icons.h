#pragma once
// The program's pictures by their resource names (":/images/images/read2.png").
// Where resources/icons holds a drawing of the same name it is drawn from
// that; the other pictures load as they are.

#include <QIcon>
#include <QString>

// With a disabled picture's name the icon has a disabled state of its own:
// that picture, or the drawing shown greyed.
QIcon programIcon(const QString &image, const QString &disabledImage = QString());
// The drawing behind a picture's name; empty when there is none.
QString programDrawing(const QString &image);
