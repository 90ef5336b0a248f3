/*
 * Unpacks a 0xRRGGBB integer into an opaque QColor, one byte per channel.
 */
#include "platform/QtConvert.h"

#include <QColor>

namespace hx {

QColor ToQColor(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace hx
