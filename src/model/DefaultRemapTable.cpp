/*
 * Builds a keyboard model's factory remap table in three overwriting passes, and keeps the
 * HXTR-720's as a global that DefaultRemapOf reads by keyIndex through the key's matrix place.
 */
#include "model/DefaultRemapTable.h"

#include "model/Hxtr720.h"
#include "model/KeyCatalogue.h"
#include "model/KeyboardDescription.h"

namespace hx {

DefaultRemapTable MakeDefaultRemapTable(const KeyboardDescription& keyboard) {
    DefaultRemapTable table{};
    for (const KeyPosition& key : keyboard.keys)
        table[key.matrixOffset() / 4] = {REMAP_KEYS, 0, DeviceCodeOf(key.defaultVk), 0};
    for (const FactoryRemap& e : keyboard.factoryRemaps)
        table[keyboard.keys[e.keyIndex].matrixOffset() / 4] = e.entry;
    // This pass runs last, so an unoccupied place's entry wins. Offsets 44 to 508 give entries 11
    // to 127, all inside the 128.
    for (const UnoccupiedRemap& e : keyboard.unoccupiedRemaps)
        table[e.matrixOffset / 4] = e.entry;
    return table;
}

const DefaultRemapTable kDefaultRemapTable = MakeDefaultRemapTable(kHxtr720);

const RemapBytes& DefaultRemapOf(std::size_t keyIndex) {
    return kDefaultRemapTable[kHxtr720.keys[keyIndex].matrixOffset() / 4];
}

} // namespace hx
