#pragma once

#include <QString>

#include <filesystem>

namespace hx {

// The file-system bytes of a path Qt hands out as text. Qt decodes file names as UTF-8 and
// turns bytes that are not UTF-8 into U+FFFD, so encoding the text again names another file, or
// none. Where the encoded text names nothing, each such component is looked up among its
// folder's entries by the text Qt makes of them, which gives back the real bytes; a component
// that matches no entry keeps the encoded text (and then still holds U+FFFD). Absolute paths
// only; a relative one is encoded as it stands.
std::filesystem::path NativePathOf(const QString& path);

} // namespace hx
