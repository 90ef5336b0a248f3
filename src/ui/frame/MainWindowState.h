#pragma once

#include <cstdint>

namespace hx {

inline constexpr std::uint8_t kNone = 0xFF;

// What the keyboard focus rests on: a click region (by hit code) or a key of the picture.
enum class FocusKind : std::uint8_t { kRegion, kKey };
inline constexpr int kNoFocus = -1;
struct FocusStop {
    FocusKind kind = FocusKind::kRegion;
    int code = kNoFocus; // a hit code, or a keyIndex
    friend bool operator==(const FocusStop&, const FocusStop&) = default;
};

// What the main window remembers between events (main thread only).
struct MainWindowState {
    bool effectListOpen = false;
    bool responseListOpen = false;
    bool helpVisible = false;
    bool lightingCollapsed = false;
    bool gameCollapsed = false;
    bool responseCollapsed = false;
    bool rateCollapsed = false;
    bool perKeyColourMode = false;
    bool leftButtonHeld = false;
    std::uint8_t selectedKey = kNone;
    std::uint8_t lastHoveredKey = kNone;
    std::uint8_t lastHotSpot = kNone;
    std::uint8_t hoverEffectRow = kNone;
    std::uint8_t hoverResponseRow = kNone;
    FocusStop focus;
    // The focus ring shows once the keyboard moved the focus, until the next click.
    bool focusVisible = false;
    friend bool operator==(const MainWindowState&, const MainWindowState&) = default;
};

} // namespace hx
