#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class QObject;

namespace hx {

// Reports key strokes to one window as posted WM_HOOK_KEY messages (wParam the virtual-key
// code, lParam bit 31 set for a release) while it is installed. Only keys typed into that window
// are reported; keys typed into the program's other windows (message boxes, menus) are not.
class KeyHook {
public:
    virtual ~KeyHook() = default;
    // Mode 0 reports each key stroke once, as its press; the keys still reach the window's
    // controls. Mode 1 reports every press, held-key repeats included, and every release, and the
    // window's controls see none of the keys. False for any other mode, or when `window` is not a
    // window or a widget.
    virtual bool installhook(QObject* window, int mode) = 0;
    virtual void removehook() = 0;
};

inline constexpr int kHookStrokes = 0;
inline constexpr int kHookPressesAndReleases = 1;

// lParam of a reported key, laid out as a keyboard message's: repeat count 1 in bits 0 to 15,
// bit 30 the key was already down, bit 31 the key is being released.
inline constexpr std::intptr_t kHookPressParam = 0x00000001;
inline constexpr std::intptr_t kHookRepeatParam = 0x40000001;
inline constexpr std::intptr_t kHookReleaseParam = 0xC0000001;
inline constexpr std::intptr_t kHookReleaseBit = 0x80000000;

struct HookMessage {
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    friend bool operator==(const HookMessage&, const HookMessage&) = default;
};

// What the hook posts for one key event in `mode`, if anything. Keys without a virtual-key code
// are not reported; neither are releases of held-key repeats, which the keyboard never sends.
std::optional<HookMessage> HookMessageFor(int mode, bool press, bool autoRepeat,
                                          std::uint8_t virtualKey);

// A key event as the window system delivers it.
struct RawKeyEvent {
    bool press = false;
    bool autoRepeat = false; // as the platform marked it
    std::uint64_t key = 0;   // the physical key: equal for the press and release of one key
    std::uint64_t time = 0;  // the window system's time stamp, in ms
    std::uint8_t virtualKey = 0;
};

// A key event as the hook reports it: a held key's repeats are presses marked autoRepeat.
struct KeyStrokeEvent {
    bool press = false;
    bool autoRepeat = false;
    std::uint8_t virtualKey = 0;
    friend bool operator==(const KeyStrokeEvent&, const KeyStrokeEvent&) = default;
};

// Turns held-key auto-repeat into repeated presses without releases, however the platform sends
// it. X11 sends each repeat as a release and a press of the same key with the same time stamp,
// and Qt marks such a pair as auto-repeat only when the press has already been read when the
// release is handled; Wayland's repeats arrive marked. An unmarked release is therefore held back
// until the next key event shows what it was (the press of its pair, or anything else), or until
// Flush() when none follows. A press of a key that is already down is a repeat too (X servers
// with detectable auto-repeat send presses alone).
class KeyRepeatFilter {
public:
    // The events settled by `event`, in order: none, one, or a held-back release and `event`.
    std::vector<KeyStrokeEvent> Feed(const RawKeyEvent& event);
    // The held-back release, when no key event followed it in time.
    std::optional<KeyStrokeEvent> Flush();
    bool HasPending() const { return pending_.has_value(); }
    // A key released where the hook does not listen is no longer down.
    void Forget(std::uint64_t key);
    // Forgets every key and the held-back release.
    void Reset();

private:
    bool IsDown(std::uint64_t key) const;

    std::optional<RawKeyEvent> pending_;
    std::vector<std::uint64_t> down_;
};

} // namespace hx
