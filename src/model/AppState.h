#pragma once

#include "common/Result.h"
#include "model/DeviceImage.h"
#include "model/FirmwareVersion.h"
#include "model/KeyTable.h"
#include "model/MacroLibrary.h"

#include <array>
#include <cstdint>
#include <filesystem>

namespace hx {

struct Folders {
    std::filesystem::path resources; // skins, VER.bin, updater
    std::filesystem::path data;      // keymap.bin, MacroDefine.bin, Configure/
};

// Why `AppState::keyboardRead` is an error before any read ended.
inline constexpr const char* kNotReadYet = "the keyboard has not been read yet";

// Everything the program holds for the whole run. Large (about 600 KB): allocate it once on the
// heap and pass it by reference.
struct AppState {
    DeviceImage image;
    DeviceImage imageSnapshot;
    KeyTable keys;
    KeyTable keysSnapshot;
    MacroLibrary macroLibrary;
    FirmwareVersion firmwareVersion;
    ExpectedVersion expectedVersion;
    std::array<std::uint8_t, kKeyRecordCount> keyCustomised{};
    Folders folders;
    // Ok once the keyboard's fields of `image` hold a complete read and no read or reset has
    // failed since; otherwise why not. Nothing is sent to the keyboard while it is an error.
    Status keyboardRead = Error{kNotReadYet};
    // Counts the edits the window admitted; a keyboard job that began at another count ends
    // with the window's edits made meanwhile to keep on top of its own.
    std::uint64_t editVersion = 0;

    void TakeSnapshot() { imageSnapshot = image; }
    void TakeKeySnapshot() { keysSnapshot = keys; }
    void Revert() {
        image = imageSnapshot;
        keys = keysSnapshot;
    }
};

} // namespace hx
