#include "config/SaveToKeyboard.h"

#include "config/LocalFiles.h"
#include "config/VerifyApply.h"

namespace hx {

SaveOutcome SaveToKeyboard(DeviceLink& link, AppState& state) {
    SaveOutcome outcome{ApplyAndVerify(link, state), Status::Ok()};
    if (outcome.sent())
        state.TakeKeySnapshot();
    // Nothing sent leaves the file as it is: it already holds what the keyboard holds.
    if (outcome.sent() && outcome.result.status != ApplyStatus::kNothingToSend)
        outcome.keymapFile = SaveKeymapKeepingKnownImage(state);
    return outcome;
}

} // namespace hx
