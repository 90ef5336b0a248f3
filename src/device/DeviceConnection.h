#pragma once

#include "model/AppState.h"
#include "device/ConnectionEvents.h"
#include "device/DeviceLink.h"
#include "device/Listener.h"

#include <chrono>
#include <optional>
#include <thread>

namespace hx {

// The keyboard settles this long after it appears before it answers reliably; the host waits
// it out (without blocking its event loop) before calling OnArrival.
inline constexpr std::chrono::milliseconds kArrivalSettle{2000};

// Keeps the program and the keyboard in step: the start-up read, the listener, hot-plug.
// Everything here runs on the main thread except the two worker threads it owns, and what a host
// hands its keyboard worker one conversation at a time: ReadOnArrival, RereadAfterResume(into)
// and OnRemoval.
class DeviceConnection {
public:
    DeviceConnection(DeviceLink& link, AppState& state, ConnectionEvents& events);
    ~DeviceConnection();
    DeviceConnection(const DeviceConnection&) = delete;
    DeviceConnection& operator=(const DeviceConnection&) = delete;

    // Start-up: opens both handles; when the command handle opened, starts the start-up read,
    // and when the notify handle opened, the listener. Returns whether the command handle opened.
    bool Connect();

    // A USB device appeared. Reopens what is not open, re-reads the keyboard (also when its
    // handles stayed open but its last read failed) and restarts the listener. Returns how many
    // full-read notices the window must handle (0, 1 or 2), as a reconnection of both handles
    // announces itself twice; a failed re-read is announced once.
    int OnArrival();
    // OnArrival in its three steps, for a host that reads on another thread. First, on the
    // thread that owns this object: reopens the command handle when it is closed; true when the
    // keyboard is to be read (just reopened, or open while `lastRead`, its last read, failed).
    bool OpenOnArrival(const Status& lastRead);
    // Then on any thread: reads the keyboard into
    // `into` (a copy of the state), merged as a start-up read is; returns how the read went. It
    // touches nothing else of this object's, so the window may keep reading the state meanwhile.
    Status ReadOnArrival(AppState& into);
    // Last, on the owning thread again: opens the notify handle and starts the listener; `read`
    // is how the read went, when there was one. Returns the notices, as OnArrival does.
    int ListenAfterArrival(const std::optional<Status>& read);
    // The computer woke from suspend: the keyboard may have been set up elsewhere meanwhile, so
    // its settings are read again into the live image (take BeforeReread first; the window's
    // drift question compares the two). A read that fails on a keyboard that was reset while
    // asleep is tried once more on the handles its failure reopened; when that fails too, the
    // live image stays as it was and `keyboardRead` holds why, as after a failed start-up read.
    Status RereadAfterResume() { return RereadAfterResume(state_); }
    // The same into `into` (a copy of the state, on a worker thread): it touches nothing else of
    // this object's, so the window may keep reading the state meanwhile.
    Status RereadAfterResume(AppState& into);
    // A USB device went away: when the keyboard itself is gone, or is back already on new
    // handles (a quick replug), the listener is stopped and the handles closed; the arrival
    // reopens and re-reads. Another device's removal leaves the keyboard as it is.
    void OnRemoval();

    // Stops the listener, waits for the start-up read and closes the handles.
    void Shutdown();

    // Why the command handle is not open after the last Connect or OnArrival: kNotPermitted
    // when the keyboard is there but this user may not open it (no udev rule); the error
    // names the node and carries hidapi's words.
    const Status& lastOpen() const { return lastOpen_; }
    bool NotPermitted() const {
        return !lastOpen_ && lastOpen_.error().kind == ErrorKind::kNotPermitted;
    }

    // The status of the last re-read on arrival.
    const Status& lastArrivalRead() const { return lastArrivalRead_; }
    Listener& listener() { return listener_; }

private:
    void StartStartupRead();
    // Whether the command handle still carries a read.
    bool HandlesAnswer();

    DeviceLink& link_;
    AppState& state_;
    ConnectionEvents& events_;
    Listener listener_;
    std::thread startupRead_;
    Status lastArrivalRead_;
    Status lastOpen_;
};

} // namespace hx
