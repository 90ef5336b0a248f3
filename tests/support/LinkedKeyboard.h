#pragma once

#include "model/AppState.h"
#include "device/ConnectionEvents.h"
#include "device/DeviceLink.h"
#include "device/ReadAll.h"
#include "sim/VirtualKeyboard.h"
#include "support/Conversation.h"

#include <memory>
#include <mutex>
#include <vector>

namespace hx::test {

// Records what the worker threads post to the main window.
class RecordingEvents final : public ConnectionEvents {
public:
    void PostDeviceKey(std::uint8_t code) override {
        std::lock_guard lock(mutex_);
        keys_.push_back(code);
    }
    void PostStartupRead(StartupRead read) override {
        std::lock_guard lock(mutex_);
        reads_.push_back(std::move(read));
    }
    std::vector<std::uint8_t> Keys() const {
        std::lock_guard lock(mutex_);
        return keys_;
    }
    std::vector<StartupRead> Reads() const {
        std::lock_guard lock(mutex_);
        return reads_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::uint8_t> keys_;
    std::vector<StartupRead> reads_;
};

// The real link over the virtual keyboard, with every report and pause logged in one
// conversation and short time-outs so failure tests end quickly.
struct LinkedKeyboard {
    // `model` is the keyboard model emulated and looked for; it must outlive this.
    explicit LinkedKeyboard(sim::KeyboardMemory memory = sim::FactoryMemory(),
                            const KeyboardDescription& model = kHxtr720)
        : keyboard(std::move(memory), &clock, model), backend(keyboard.MakeBackend()),
          conversation(clock),
          link(*backend, conversation, &conversation.trace(),
               // Short data and retry times keep failure tests quick; the confirmation bounds stay
               // generous, since a loaded test machine may run the listener late. The listener
               // waits without a time-out, as in the program: a stop must wake it.
               LinkTimeouts{.dataRead = std::chrono::milliseconds{100},
                            .ack = std::chrono::milliseconds{1000},
                            .lateConfirmations = std::chrono::milliseconds{500},
                            .notifyRetry = std::chrono::milliseconds{20}},
               model),
          state(std::make_unique<AppState>()) {}

    // Opens both handles and reads the whole keyboard into `into` as a merged start-up read
    // leaves it: the snapshot taken and the read known to be whole.
    Status OpenAndReadInto(AppState& into) {
        if (Status opened = link.OpenDeviceHandle(); !opened)
            return opened;
        if (Status opened = link.OpenNotifyHandle(); !opened)
            return opened;
        {
            auto session = link.Begin();
            if (Status read = ReadEverything(session, into.image, into.firmwareVersion); !read)
                return read;
        }
        into.TakeSnapshot();
        into.keyboardRead = Status::Ok();
        return Status::Ok();
    }

    ManualClock clock;
    sim::VirtualKeyboard keyboard;
    std::unique_ptr<HidBackend> backend;
    Conversation conversation;
    DeviceLink link;
    RecordingEvents events;
    std::unique_ptr<AppState> state;
};

} // namespace hx::test
