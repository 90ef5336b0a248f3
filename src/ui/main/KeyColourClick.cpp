#include "ui/main/KeyColourClick.h"

#include "model/KeyLayout.h"
#include "model/PerKeyColours.h"
#include "model/SettingRules.h"

namespace hx {

void PerKeyColourClick(std::size_t key, AppState& state, UiServices& ui) {
    const std::uint8_t mode = LightingByte(state.image, image::kLightingMode);
    if (!IsPerKeyMode(mode) || key >= kKeyCount)
        return;
    // The dialog starts at the key's own colour, so OK without a change keeps it.
    const auto chosen = ui.ChooseColour(PerKeyColour(state.image, mode, key));
    if (!chosen)
        return;
    SetPerKeyColour(state.image, mode, key, *chosen);
}

} // namespace hx
