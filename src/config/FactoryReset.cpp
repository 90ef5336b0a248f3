#include "config/FactoryReset.h"

#include "config/LocalFiles.h"
#include "device/ReadAll.h"
#include "device/ReplyChecks.h"

#include <algorithm>

namespace hx {
namespace {

// The keyboard rewrites its memory after a reset; commands sent sooner are lost.
constexpr std::chrono::milliseconds kSettle{300};

// RESET_TO_FACTORY, then game mode on twice, each followed by its settling pause. No
// acknowledgement is awaited. `resetSent` turns true once RESET_TO_FACTORY itself went out.
Status SendResetSteps(DeviceLink::Session& s, bool& resetSent) {
    const FeatureReport steps[] = {BuildValueReport(RESET_TO_FACTORY, kResetToFactoryParam),
                                   GameModeOnReport(), GameModeOnReport()};
    for (const FeatureReport& report : steps) {
        if (Status sent = s.Send(report); !sent)
            return sent;
        resetSent = true;
        s.Pause(kSettle);
    }
    return Status::Ok();
}

} // namespace

ResetOutcome ResetKeyboardAndState(DeviceLink& link, AppState& state) {
    ResetOutcome outcome;
    if (!link.DeviceOpen()) {
        outcome.device = Error{"the keyboard is not connected", ErrorKind::kNotConnected};
        return outcome;
    }
    // The read-back fills a copy: a read that stops part way must not reach the image.
    DeviceImage factory = state.image;
    {
        DeviceLink::Session session = link.Begin();
        outcome.device = SendResetSteps(session, outcome.resetSent);
        if (outcome.device)
            outcome.device = ReadAllSettings(session, factory);
        if (outcome.device) {
            // The bitmap is read a second time. Every bit pattern is a valid bitmap, so the
            // two answers must agree for either to be believed.
            DeviceImage again = factory;
            outcome.device = session.ReadStream(StreamRecord::kKeyBitmap, 0, again);
            if (outcome.device && !again.SameField(factory, image::kKeyEnableBitmap))
                outcome.device = Error{"READ_KEY_BITMAP: two reads gave different bitmaps",
                                       ErrorKind::kBadInput};
        }
    }
    if (!outcome.device) {
        if (outcome.resetSent)
            state.keyboardRead =
                WithContext(outcome.device.error(), "the factory settings could not be read back");
        return outcome;
    }
    state.image = factory;
    state.keyboardRead = Status::Ok();
    state.keyCustomised.fill(0);
    state.keys = KeyTable{};
    StampDefaultKeyCodes(state.keys);
    outcome.keymapFile = SaveKeymapFromLive(state);
    if (outcome.keymapFile) {
        state.TakeSnapshot();
        state.TakeKeySnapshot();
    }
    // Factory settings out of range stay in the snapshot as the keyboard holds them; Save sends
    // the stand-ins.
    ReplaceBadFields(state.image);
    return outcome;
}

} // namespace hx
