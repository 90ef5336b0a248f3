/*
 * Fills the device slots before either save, so keymap.bin, written from the live image, already
 * carries the library's macros.
 */
#include "config/MacroCommit.h"

#include "config/LocalFiles.h"
#include "model/MacroLibrary.h"

namespace hx {

Status CommitMacroLibrary(AppState& state) {
    FillDeviceMacroSlots(state.macroLibrary, state.image);
    const Status keymap = SaveKeymapFromLive(state);
    const Status macros = SaveMacroLibrary(state);
    return keymap.ok() ? macros : keymap;
}

} // namespace hx
