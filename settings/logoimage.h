#pragma once
// A picture on its way to the device's logo: one bit per dot, a set bit a
// black dot, the leftmost dot of each byte in bit 7 (QImage::Format_Mono with
// white at index 0 and black at index 1). A picture of two colours is
// brought to that form as it loads, whatever its format and palette order;
// one of more colours only when the user converts it, by error diffusion.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace logo {

// How a picture narrower than the logo is placed: the index of the dialogs'
// alignment box.
enum class Align { Left = 0, Centre = 1, Right = 2 };
Align alignOfIndex(int index);

// The colours a description counts: the colour table's, 32 for a picture
// without one.
int colourCount(const QImage &image);
// Two colours or fewer: the logo can take it without a conversion.
inline bool blackAndWhite(const QImage &image)
{
    return colourCount(image) <= 2;
}

// A picture of at most two colours in the logo's form: the darker colour is
// black (one colour alone is black when it is dark); a transparent colour is
// the paper's white. Any other picture comes back as it is.
QImage normalised(const QImage &image);

// The picture in one bit per dot by error diffusion (the weights and rounding
// of Qt's diffuse dither), in the logo's form. What is transparent lies on
// white paper first, so a transparent background stays white.
QImage converted(const QImage &image);

// Black dots white and white dots black; any other picture has its colours
// inverted. The bits past the last dot of a line may flip too: the copies
// below never take them.
QImage inverted(const QImage &image);

// The bytes that hold the dots of line y, the bits past the last dot cleared:
// (width + 7) / 8 of them. Empty outside the picture or for a picture not in
// the logo's form.
QByteArray lineBytes(const QImage &mono, int y);

// Padding bytes before and after `used` bytes in a row of `room` bytes.
struct Padding
{
    int before = 0;
    int after = 0;
};
Padding padding(int room, int used, Align align);

} // namespace logo
