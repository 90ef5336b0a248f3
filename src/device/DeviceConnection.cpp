#include "device/DeviceConnection.h"

#include "common/Log.h"
#include "device/ReadAll.h"
#include "device/ReplyChecks.h"
#include "model/KeyboardFields.h"

#include <algorithm>

namespace hx {

Status MergeStartupRead(const StartupRead& read, AppState& state) {
    state.keyboardRead = read.status;
    // A read that stopped part way holds a mix of the keyboard's values and zeros: none of it
    // may be shown, kept as the synchronised state or saved back to the keyboard.
    if (!read.status)
        return read.status;
    CopyKeyboardFields(read.image, state.image);
    state.firmwareVersion = read.firmware;
    state.TakeSnapshot();
    // The snapshot keeps what the keyboard holds, a bad value too; the live image shows a valid
    // one in its place, which the next Save sends.
    ReplaceBadFields(state.image);
    return read.status;
}

DeviceConnection::DeviceConnection(DeviceLink& link, AppState& state, ConnectionEvents& events)
    : link_(link), state_(state), events_(events), listener_(link, events) {}

DeviceConnection::~DeviceConnection() {
    Shutdown();
}

bool DeviceConnection::Connect() {
    lastOpen_ = link_.OpenDeviceHandle();
    const bool device = lastOpen_.ok();
    // Without the notify interface there is no listener until the keyboard arrives again.
    const Status notifyOpen = link_.OpenNotifyHandle();
    const bool notify = notifyOpen.ok();
    if (!notify)
        LogIgnored("opening the keyboard's notify interface", notifyOpen.error());
    if (device)
        StartStartupRead();
    else if (lastOpen_.error().kind == ErrorKind::kNotConnected)
        state_.keyboardRead = Error{"no keyboard is plugged in", ErrorKind::kNotConnected};
    else
        state_.keyboardRead = lastOpen_; // the window says why nothing was read

    if (notify)
        listener_.Start();
    return device;
}

void DeviceConnection::StartStartupRead() {
    // The thread fills its own image; the main thread merges it once keymap.bin is loaded, so
    // the file never overwrites what the keyboard returned and the two never race.
    startupRead_ = std::thread([this] {
        StartupRead read;
        {
            DeviceLink::Session session = link_.Begin();
            read.status = ReadEverything(session, read.image, read.firmware);
            if (read.status)
                read.status = ReadRateAndLightingAgain(session, read.image, read.firmware);
        }
        events_.PostStartupRead(std::move(read));
    });
}

int DeviceConnection::OnArrival() {
    std::optional<Status> read;
    if (OpenOnArrival(state_.keyboardRead))
        read = ReadOnArrival(state_);
    return ListenAfterArrival(read);
}

bool DeviceConnection::OpenOnArrival(const Status& lastRead) {
    bool reopened = false;
    if (!link_.DeviceOpen()) {
        lastOpen_ = link_.OpenDeviceHandle();
        reopened = lastOpen_.ok();
    }
    // A keyboard whose last read failed is read again at any arrival, as the one that just
    // appeared may be it coming back.
    return reopened || (link_.DeviceOpen() && !lastRead);
}

Status DeviceConnection::ReadOnArrival(AppState& into) {
    StartupRead read{Status::Ok(), into.image, into.firmwareVersion};
    {
        DeviceLink::Session session = link_.Begin();
        read.status = ReadAfterArrival(session, read.image, read.firmware);
        if (read.status)
            read.status = ReadRateAndLightingAgain(session, read.image, read.firmware);
    }
    return MergeStartupRead(read, into);
}

int DeviceConnection::ListenAfterArrival(const std::optional<Status>& read) {
    int notices = 0;
    if (read) {
        lastArrivalRead_ = *read;
        ++notices;
    }
    if (!link_.NotifyOpen()) {
        // Any USB arrival comes here; a device that is not the keyboard opens nothing.
        if (Status opened = link_.OpenNotifyHandle(); !opened) {
            LogIgnored("opening the keyboard's notify interface on arrival", opened.error());
        } else {
            listener_.Start();
            // One notice says a failed read; a second would only repeat it.
            if (lastArrivalRead_ || notices == 0)
                ++notices;
        }
    }
    if (link_.NotifyOpen() && !listener_.Running())
        listener_.Start();
    return notices;
}

Status DeviceConnection::RereadAfterResume(AppState& into) {
    const DeviceImage live = into.image;
    Status read = Error{"the keyboard is not connected", ErrorKind::kNotConnected};
    // The second try runs on the handles the first one's failure reopened.
    for (int attempt = 0; attempt < 2 && link_.DeviceOpen(); ++attempt) {
        {
            DeviceLink::Session session = link_.Begin();
            read = ReadAllSettings(session, into.image);
        }
        if (read)
            return read;
        into.image = live; // a half read must not stand for the keyboard
    }
    into.keyboardRead = read;
    return read;
}

bool DeviceConnection::HandlesAnswer() {
    if (!link_.DeviceOpen())
        return false;
    DeviceImage scratch;
    FirmwareVersion unused;
    DeviceLink::Session session = link_.Begin();
    return session.Read(GET_GAME_MODE, scratch, unused).ok();
}

void DeviceConnection::OnRemoval() {
    // A keyboard still present may be one that went and came back before this removal was
    // handled: its old handles then fail every transfer. One harmless read tells it from the
    // removal of another device; dead handles are closed as at any removal, so the arrival
    // that follows reopens and re-reads.
    if (link_.KeyboardPresent() && HandlesAnswer())
        return;
    listener_.Stop();
    link_.CloseHandles();
}

void DeviceConnection::Shutdown() {
    listener_.Stop();
    if (startupRead_.joinable())
        startupRead_.join();
    link_.CloseHandles();
}

} // namespace hx
