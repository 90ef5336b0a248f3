#include "platform/KeyHook.h"

#include <algorithm>

namespace hx {

std::optional<HookMessage> HookMessageFor(int mode, bool press, bool autoRepeat,
                                          std::uint8_t virtualKey) {
    if (virtualKey == 0) {
        return std::nullopt;
    }
    if (mode == kHookStrokes) {
        // A combination is built from consecutive reports, so each stroke counts once.
        if (!press || autoRepeat) {
            return std::nullopt;
        }
        return HookMessage{virtualKey, kHookPressParam};
    }
    if (!press) {
        if (autoRepeat) {
            return std::nullopt;
        }
        return HookMessage{virtualKey, kHookReleaseParam};
    }
    return HookMessage{virtualKey, autoRepeat ? kHookRepeatParam : kHookPressParam};
}

std::vector<KeyStrokeEvent> KeyRepeatFilter::Feed(const RawKeyEvent& event) {
    std::vector<KeyStrokeEvent> out;
    if (pending_) {
        if (event.press && event.key == pending_->key && event.time == pending_->time) {
            // The press of an auto-repeat pair: the key never went up.
            pending_.reset();
            out.push_back({true, true, event.virtualKey});
            return out;
        }
        out.push_back(*Flush());
    }
    if (event.press) {
        const bool repeat = event.autoRepeat || IsDown(event.key);
        if (!repeat) {
            down_.push_back(event.key);
        }
        out.push_back({true, repeat, event.virtualKey});
    } else if (!event.autoRepeat) {
        pending_ = event;
    }
    // A release marked auto-repeat is the first half of a marked pair: the key stays down.
    return out;
}

std::optional<KeyStrokeEvent> KeyRepeatFilter::Flush() {
    if (!pending_) {
        return std::nullopt;
    }
    const RawKeyEvent release = *pending_;
    pending_.reset();
    Forget(release.key);
    return KeyStrokeEvent{false, false, release.virtualKey};
}

void KeyRepeatFilter::Forget(std::uint64_t key) {
    std::erase(down_, key);
}

void KeyRepeatFilter::Reset() {
    pending_.reset();
    down_.clear();
}

bool KeyRepeatFilter::IsDown(std::uint64_t key) const {
    return std::ranges::find(down_, key) != down_.end();
}

} // namespace hx
