/*
 * Builds the list of fake HID interfaces a test setup exposes. If a foreign device is wanted,
 * three receiver interfaces come first. Then, for each keyboard backend in order, its enumerated
 * entries are grouped into interfaces by the interface number in each entry's match key. Each
 * entry adds one collection to its interface, and an interface left with a single entry is reduced
 * to the vendor collection alone. Paths carry the keyboard index and the interface number.
 */
#include "FakeMachine.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace fakehid {

namespace {

// Usages a keyboard's collections commonly have: keyboard, consumer, system, vendor.
constexpr std::array<Usage, 4> kMultiUsages{
    {{0x01, 0x06}, {0x0C, 0x01}, {0x01, 0x80}, {0xFF00, 0x01}}};
constexpr Usage kVendorUsage{0xFF00, 0x01};

// Parses the two hex digits after "mi_", so "...&mi_02" gives 2. Keys without "mi_" give -1, which
// puts all such entries into one shared interface.
int InterfaceNumber(std::string_view matchKey) {
    const std::size_t at = matchKey.find("mi_");
    if (at == std::string_view::npos)
        return -1;
    return static_cast<int>(
        std::strtol(std::string(matchKey.substr(at + 3, 2)).c_str(), nullptr, 16));
}

void AddForeignReceiver(std::vector<Interface>& out) {
    for (int number : {0, 1, 2}) {
        Interface i;
        i.path = "/dev/fakehidraw-foreign." + std::to_string(number);
        i.vendorId = 0x046D;
        i.productId = 0xC52B;
        i.number = number;
        // Interfaces 0, 1 and 2 get one, two and four collections.
        const std::size_t collections = number == 2 ? 4 : std::size_t(number) + 1;
        i.collections.assign(kMultiUsages.begin(), kMultiUsages.begin() + collections);
        out.push_back(std::move(i));
    }
}

void AddKeyboard(std::size_t index, hx::HidBackend& backend, const Setup& setup,
                 std::vector<Interface>& out) {
    std::vector<Interface> found;
    for (const hx::HidInterfaceInfo& info : backend.Enumerate()) {
        const int number = InterfaceNumber(info.matchKey);
        auto it = std::find_if(found.begin(), found.end(),
                               [&](const Interface& i) { return i.number == number; });
        if (it == found.end()) {
            Interface i;
            i.path = "/dev/fakehidraw" + std::to_string(index) + "." + std::to_string(number);
            i.vendorId = info.vendorId;
            i.productId = info.productId;
            i.number = number;
            // A denied keyboard still lists its interfaces, but with no backend behind them.
            i.backend = setup.keyboardsDenied ? nullptr : &backend;
            found.push_back(std::move(i));
            it = found.end() - 1;
        }
        // The nth entry of an interface gets usage n mod 4, so a fifth entry repeats the keyboard
        // usage.
        it->collections.push_back(kMultiUsages[it->collections.size() % kMultiUsages.size()]);
        // The keyboard reports on the last collection of an interface.
        it->reportingPath = info.path;
    }
    for (Interface& i : found) {
        const bool several = i.collections.size() > 1;
        if (!several)
            i.collections = {kVendorUsage};
        i.notify = several;
        // HID requires report ids once an interface has several collections.
        i.numbered = several || setup.numberedData;
        out.push_back(std::move(i));
    }
}

} // namespace

std::vector<Interface> ListInterfaces(const Setup& setup) {
    std::vector<Interface> out;
    if (setup.foreignDevice)
        AddForeignReceiver(out);
    for (std::size_t k = 0; k < setup.keyboards.size(); ++k)
        AddKeyboard(k, *setup.keyboards[k], setup, out);
    return out;
}

} // namespace fakehid
