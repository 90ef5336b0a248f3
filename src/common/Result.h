#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace hx {

// What a caller may act on beyond the words.
enum class ErrorKind {
    // Nothing to act on but the words (a transfer or a system call that failed).
    kFailed,
    // The system refused access (a device node or file this user may not open).
    kNotPermitted,
    // The keyboard, or the interface of it that was asked for, is not there.
    kNotConnected,
    // The keyboard did not answer within its bound.
    kTimedOut,
    // A local file or folder could not be read, written, created, moved or removed.
    kFile,
    // What came in is not valid: a user's words, a file's contents or a keyboard's reply.
    kBadInput,
};

// What went wrong, in words a user or a log reader can act on.
struct Error {
    std::string message;
    ErrorKind kind = ErrorKind::kFailed;
};

// The same error, its kind kept, with what the caller was doing in front of its words:
// WithContext(e, "saving keymap.bin") reads "saving keymap.bin: <e's words>".
inline Error WithContext(Error error, std::string_view context) {
    error.message.insert(0, std::string(context) + ": ");
    return error;
}

// A value or an Error; the core's way of failing without exceptions.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

// Success or an Error, for operations that produce nothing.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)), failed_(true) {}

    static Status Ok() { return {}; }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return error_; }

private:
    Error error_;
    bool failed_ = false;
};

} // namespace hx
