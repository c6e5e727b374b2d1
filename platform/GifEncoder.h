#pragma once
// GIF89a encoding of an image through giflib (Qt reads GIF but does not write it). The image is
// reduced to a palette of at most 256 colours first.
#include <QByteArray>

class QImage;

namespace kaw::platform {

// The GIF89a file bytes of the image; empty when giflib fails.
QByteArray EncodeGif(const QImage& image);

}  // namespace kaw::platform
