#pragma once

#include "common/Rect.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class QColor;

// The conversions between the core's plain types and Qt's, written once for every Qt host (the
// windows, the services, the command line and the skin generator). All but the colour need only
// Qt Core.
namespace hx {

// UTF-8 text, as the core's tables and the program's names hold it.
inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// UTF-16 text, as the macro and key lists hold it.
inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string FromQString(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

// A path as Qt's file classes take it. A separate name: a path converts from every string type,
// so as one more ToQString overload it would make calls with a std::string ambiguous.
inline QString PathToQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A 0xRRGGBB colour; the bits above red's are ignored, and the colour is opaque.
QColor ToQColor(std::uint32_t rgb);

inline QRect ToQRect(const Rect& r) {
    return QRect(r.x, r.y, r.width, r.height);
}

} // namespace hx
