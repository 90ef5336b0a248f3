// Text in every encoding the program converts: UTF-16 from records, UTF-8 from the desktop,
// code points from the key hook.
#include "common/Utf16.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::u16string fromRecord = hx::ReadUtf16Le(bytes);
    hx::Utf16ToUtf8(fromRecord);
    const std::string utf8(bytes.begin(), bytes.end());
    const std::u16string fromDesktop = hx::Utf8ToUtf16(utf8);
    std::vector<std::uint8_t> record(size / 2 + 1);
    hx::WriteUtf16Le(fromDesktop, record);
    std::u32string points;
    for (std::size_t i = 0; i + 4 <= size; i += 4)
        points.push_back(static_cast<char32_t>(data[i] | data[i + 1] << 8 | data[i + 2] << 16 |
                                               static_cast<std::uint32_t>(data[i + 3]) << 24));
    hx::Utf32ToUtf8(points);
    return 0;
}
