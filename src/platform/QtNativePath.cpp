/*
 * Recovers the file-system bytes of a path Qt gives as text, by matching each component that holds
 * U+FFFD against the real entries of its folder.
 */
#include "platform/QtNativePath.h"

#include <QFile>

#include <string>
#include <system_error>

namespace hx {
namespace {

std::string Bytes(const QString& text) {
    const QByteArray encoded = QFile::encodeName(text);
    return {encoded.constData(), static_cast<std::size_t>(encoded.size())};
}

// symlink_status does not follow links, so a dangling link still counts as present.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// The entry of `folder` whose name Qt shows as `component`, if any.
std::filesystem::path Entry(const std::filesystem::path& folder, const QString& component) {
    std::filesystem::path direct = folder / Bytes(component);
    // Text without U+FFFD encodes back to its own bytes. Otherwise the direct name is kept when it
    // exists.
    if (!component.contains(QChar::ReplacementCharacter) || Exists(direct))
        return direct;
    std::error_code error;
    // A read error ends the scan, and the direct name is returned.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().native();
        if (QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))) ==
            component)
            return it->path();
    }
    return direct;
}

} // namespace

std::filesystem::path NativePathOf(const QString& path) {
    std::filesystem::path direct(Bytes(path));
    // The dialogs hand out absolute paths; anything else is taken as it stands.
    if (!path.contains(QChar::ReplacementCharacter) || Exists(direct) || !path.startsWith(u'/'))
        return direct;
    // Each component is resolved inside the folder the earlier ones resolved to, so real bytes
    // found for one folder carry into the later lookups.
    std::filesystem::path resolved("/");
    for (const QString& component : path.split(u'/', Qt::SkipEmptyParts))
        resolved = Entry(resolved, component);
    return resolved;
}

} // namespace hx
