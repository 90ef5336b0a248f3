#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

// Only Qt Core: the windows, the command line and its help text use it alike.
namespace hx {

// The translation context of every text the core marks with HX_TR.
inline constexpr char kTextContext[] = "hx";

// A text as the design writes it (marked HX_TR where it is written), in the language the program
// runs in; a text with no translation, such as a name the user gave, comes back unchanged.
// `note` tells apart the senses of a text marked HX_TR_NOTE.
inline QString Translated(std::string_view source, std::string_view note = {}) {
    if (source.empty())
        return {};
    // translate() wants NUL-terminated texts; a view need not end in one.
    const std::string terminated(source);
    const std::string noteTerminated(note);
    return QCoreApplication::translate(kTextContext, terminated.c_str(),
                                       note.empty() ? nullptr : noteTerminated.c_str());
}

inline QString Translated(std::u16string_view source) {
    return Translated(
        QString::fromUtf16(source.data(), static_cast<qsizetype>(source.size())).toStdString());
}

// The same as UTF-8, for the core's texts that are put together from translated parts.
inline std::string TranslatedUtf8(std::string_view source) {
    return Translated(source).toStdString();
}

} // namespace hx
