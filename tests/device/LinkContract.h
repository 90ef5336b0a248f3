#pragma once

#include "device/HidBackend.h"
#include "sim/VirtualKeyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace hx::test {

// One keyboard behind one HidBackend, as the link contract drives it. A virtual keyboard holds
// the firmware in every case; the backends differ in how its reports reach the program.
class LinkUnderTest {
public:
    virtual ~LinkUnderTest() = default;

    // What enumeration lists and Open opens.
    virtual HidBackend& Backend() = 0;
    // The backend a DeviceLink finds the keyboard through: the same one unless enumeration
    // cannot name the interfaces the link filters on (see NamesInterfaces).
    virtual HidBackend& LinkBackend() { return Backend(); }
    // The interface of feature and data reports, and the one of notify reports.
    virtual std::string CommandPath() const = 0;
    virtual std::string NotifyPath() const = 0;
    // Whether enumeration gives each interface its USB interface number ("mi_NN").
    virtual bool NamesInterfaces() const { return true; }

    virtual sim::VirtualKeyboard& Keyboard() = 0;
    // The keyboard goes away, as when it is unplugged.
    virtual void Unplug() = 0;
};

// A backend for the contract. `make` returns nullptr with `unavailable` saying why when this
// machine cannot provide the backend (its cases are then skipped), and nullptr with
// `unavailable` empty when setting it up failed (reported as a failure).
struct LinkBackendCase {
    const char* name;
    std::unique_ptr<LinkUnderTest> (*make)(std::string& unavailable);
};

inline void PrintTo(const LinkBackendCase& c, std::ostream* os) {
    *os << c.name;
}

inline std::string LinkBackendName(const ::testing::TestParamInfo<LinkBackendCase>& info) {
    return info.param.name;
}

// The behaviour of HidBackend and HidHandle the rest of the program relies on, whichever
// backend carries it. Each backend instantiates it in its own test program.
class LinkContractTest : public ::testing::TestWithParam<LinkBackendCase> {
protected:
    void SetUp() override {
        std::string unavailable;
        under = GetParam().make(unavailable);
        if (!unavailable.empty())
            GTEST_SKIP() << GetParam().name << " cannot run here: " << unavailable;
        ASSERT_NE(under, nullptr) << GetParam().name << " could not be set up";
        // Opened as the link opens them: the notify interface for a listener to block on.
        command = OpenPath(under->CommandPath(), false);
        notify = OpenPath(under->NotifyPath(), true);
        ASSERT_TRUE(command && notify);
    }

    std::unique_ptr<HidHandle> OpenPath(const std::string& path, bool overlapped) {
        auto opened = under->Backend().Open(path, overlapped);
        EXPECT_TRUE(opened) << path << ": " << (opened ? "" : opened.error().message);
        return opened ? std::move(*opened) : nullptr;
    }

    // Declared first, destroyed last: the handles close before their keyboard goes.
    std::unique_ptr<LinkUnderTest> under;
    std::unique_ptr<HidHandle> command;
    std::unique_ptr<HidHandle> notify;
};

} // namespace hx::test
