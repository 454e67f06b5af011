#pragma once
// The program's pictures by their resource names (":/images/images/read2.png").
// Where resources/icons holds a drawing of the same name it is drawn from
// that; the other pictures load as they are.

#include <QIcon>
#include <QPixmap>
#include <QString>

// With a disabled picture's name the icon has a disabled state of its own:
// that picture, or the drawing shown greyed.
QIcon programIcon(const QString &image, const QString &disabledImage = QString());
// A drawing's file (":/icons/reload.svg") as an icon in the very size each
// widget shows it, as an icon of the file shows it (Qt's SVG engine); drawn
// when first shown.
QIcon drawingIcon(const QString &drawing);
// The drawing behind a picture's name; empty when there is none.
QString programDrawing(const QString &image);
// A picture as QPixmap(image) reads it, read as the format its name ends in
// rather than by asking every image plug-in (Qt loads them all for that);
// read once and shared.
QPixmap programPixmap(const QString &image);
