/*
 * Builds and checks profile names. Default names and copy names are made by counting up candidates
 * until the caller's NameTaken predicate finds one that is free, and each search stops after
 * kMaxCandidates tries. Typed names are trimmed before use. ValidateProfileName keeps every name a
 * single file inside the profile folder. NextCopyName validates each candidate before it asks the
 * predicate, so a source name too long to take the prefix fails at once.
 */
#include "profile/ProfileNames.h"

#include "profile/ProfileTexts.h"

#include <optional>

namespace hx {
namespace {

// Enough for any folder a person keeps; stops the search when a predicate says "taken" for ever.
constexpr int kMaxCandidates = 10000;

// Code points of valid UTF-8, or nullopt when the bytes are not UTF-8.
std::optional<std::size_t> CountCodePoints(std::string_view text) {
    // count goes up once per decoded sequence in the loop header, and i moves on by that
    // sequence's length at the end of the body.
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t value = 0;
        // The lead byte sets the length: 0xD0 & 0xE0 is 0xC0, so it starts two bytes and keeps its
        // low five bits. Stray continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up fall to
        // the error.
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is not UTF-8.
        if (i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms are refused: C0 80 decodes to 0, which is below 0x80, the smallest
        // two-byte value. Surrogates and values above 0x10FFFF are refused too.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        i += length;
    }
    return count;
}

bool IsBlank(char c) {
    // Only space and tab count as blanks. Other control bytes are kept here and refused later by
    // ValidateProfileName.
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

// Traces: 5 gives base + "_5", 42 gives base + "042", 99 gives base + "99", and 150 gives base +
// "150".
std::string DefaultProfileName(int number) {
    const std::string base(kProfileTitle);
    if (number < 10)
        return base + "_" + std::to_string(number);
    if (number < 99)
        return base + "0" + std::to_string(number);
    return base + std::to_string(number);
}

// For source "Work", n = 0 gives the prefix + " Work" and n = 2 gives the prefix + " Work 2".
std::string CopyProfileName(std::string_view source, int n) {
    std::string name(kCopyPrefix);
    name += ' ';
    name += source;
    if (n > 0) {
        name += ' ';
        name += std::to_string(n);
    }
    return name;
}

// Default names are not validated: they come only from the fixed title and a number.
Result<std::string> NextProfileName(const NameTaken& taken) {
    for (int i = 1; i <= kMaxCandidates; ++i) {
        std::string name = DefaultProfileName(i);
        if (!taken(name))
            return name;
    }
    return Error{"No free profile name was found."};
}

Result<std::string> NextCopyName(std::string_view source, const NameTaken& taken) {
    for (int n = 0; n <= kMaxCandidates; ++n) {
        std::string name = CopyProfileName(source, n);
        // The check runs before the predicate because a candidate that is too long cannot become
        // free. The first refusal ends the search and gives its reason.
        if (Status valid = ValidateProfileName(name); !valid)
            return Error{"The copy of \"" + std::string(source) +
                             "\" cannot be named: " + valid.error().message,
                         ErrorKind::kBadInput};
        if (!taken(name))
            return name;
    }
    return Error{"No free name was found for a copy of \"" + std::string(source) + "\"."};
}

std::string NormaliseTypedName(std::string_view typed) {
    std::string_view name = Trim(typed);
    // "  Home.bin " gives "Home", and "Home .bin" also gives "Home" because the result is trimmed
    // again. ".bin" alone stays as it is and is then refused for its leading dot.
    if (name.size() > kProfileExtension.size() && name.ends_with(kProfileExtension))
        name = Trim(name.substr(0, name.size() - kProfileExtension.size()));
    return std::string(name);
}

Status ValidateProfileName(std::string_view name, const Words& words) {
    // Trim is used only to test for emptiness; the name is not changed, so a name with a leading
    // blank passes with that blank.
    if (Trim(name).empty())
        return Error{"A profile needs a name.", ErrorKind::kBadInput};
    if (name.find_first_of("/\\") != std::string_view::npos)
        return Error{"A profile name cannot contain \"/\" or \"\\\".", ErrorKind::kBadInput};
    // front() is safe here: a name that trims to something is not empty.
    if (name.front() == '.')
        return Error{"A profile name cannot begin with a dot.", ErrorKind::kBadInput};
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Only bytes below 0x20 and DEL are refused here; bytes from 0x80 up are left to the UTF-8
        // check.
        if (u < 0x20 || u == 0x7F)
            return Error{"A profile name cannot contain control characters.", ErrorKind::kBadInput};
    }
    const std::optional<std::size_t> chars = CountCodePoints(name);
    if (!chars)
        return Error{"A profile name must be valid UTF-8 text.", ErrorKind::kBadInput};
    // Either limit may be the one passed (63 four-byte characters pass the bytes): both are
    // named, with what the name has, so the refusal is true whichever it is.
    if (*chars > kMaxProfileNameChars || name.size() > kMaxProfileNameBytes)
        return Error{
            SayWith(words,
                    HX_TR("A profile name can have at most %1 characters and %2 bytes "
                          "(as UTF-8); this one has %3 characters in %4 bytes."),
                    {std::to_string(kMaxProfileNameChars), std::to_string(kMaxProfileNameBytes),
                     std::to_string(*chars), std::to_string(name.size())}),
            ErrorKind::kBadInput};
    return Status::Ok();
}

} // namespace hx
