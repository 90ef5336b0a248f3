// Runs the program's keyboard sequences against the virtual keyboard with a fault switched on at
// a seeded transfer, and checks after every run that the program told the truth and kept its
// files sound. HX_SOAK_RUNS sets the number of runs (default 168, six for each pairing of sequence
// and fault; well under a minute), HX_SOAK_SEED the seed.
#include "config/ApplyChanges.h"
#include "config/FactoryReset.h"
#include "config/LocalFiles.h"
#include "device/DeviceConnection.h"
#include "device/ReadAll.h"
#include "sim/VirtualKeyboard.h"
#include "support/LinkedKeyboard.h"
#include "support/RecordingPacer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>

namespace hx {
namespace {

using namespace std::chrono_literals;

enum class Sequence { kStartupRead, kSave, kFactoryReset, kArrivalReread };
constexpr std::array kSequences{Sequence::kStartupRead, Sequence::kSave, Sequence::kFactoryReset,
                                Sequence::kArrivalReread};

const char* NameOf(Sequence s) {
    switch (s) {
    case Sequence::kStartupRead:
        return "start-up read";
    case Sequence::kSave:
        return "save";
    case Sequence::kFactoryReset:
        return "factory reset";
    case Sequence::kArrivalReread:
        return "arrival re-read";
    }
    return "?";
}

struct FaultKind {
    const char* name;
    sim::Faults faults;
};
const std::array<FaultKind, 7> kFaultKinds{{
    {"unplug", {.unplug = true}},
    {"unplug and replug", {.unplug = true, .replug = true}},
    {"stalled reads", {.stallReads = true}},
    {"short reads", {.shortReads = true}},
    {"corrupt replies", {.corruptReplies = true}},
    {"dropped acknowledgements", {.dropAcks = true}},
    {"transfer errors", {.failTransfers = true}},
}};

// The fields the keyboard holds; the Windows-key lock travels inside the bitmap.
constexpr std::array kCarried{
    image::kReportRate,   image::kKeyRemapTable,    image::kDeviceMacroSlots,
    image::kResponseTime, image::kLightingSettings, image::kEffectColours,
    image::kGameMode,     image::kKeyEnableBitmap,  image::kPerKeyColourTables};

bool SameCarried(const DeviceImage& a, const DeviceImage& b) {
    for (const ByteField f : kCarried)
        if (!a.SameField(b, f))
            return false;
    return true;
}

// A keyboard someone has used: every carried field away from its factory value.
sim::KeyboardMemory UsedMemory() {
    sim::KeyboardMemory m = sim::FactoryMemory();
    m.image.at(image::kReportRate) = 1;
    m.image.at(image::kResponseTime) = 6;
    m.image.at(image::kLightingSettings, image::kLightingBrightness) = 17;
    m.image.at(image::kLightingSettings, image::kLightingMode) = 52;
    m.image.at(image::EffectColour(2), 1) = 0x42;
    m.image.at(image::MacroSlot(4), 1) = 3;
    m.image.at(image::MacroSlot(4), 2) = 0x81;
    m.image.at(image::kKeyRemapTable, 4 * 30 + 2) = 0x1E;
    m.image.at(image::ColourTable(1), 77) = 0x99;
    return m;
}

// Waits for the start-up read thread, which every bounded time-out ends.
bool ReadPosted(const test::RecordingEvents& events) {
    for (int i = 0; i < 2000 && events.Reads().empty(); ++i)
        std::this_thread::sleep_for(1ms);
    return !events.Reads().empty();
}

// One program and one keyboard, with time-outs short enough for a thousand runs: a second of
// waiting per stalled read would turn the soak into an hour.
struct Rig {
    Rig()
        : keyboard(UsedMemory()), backend(keyboard.MakeBackend()),
          link(*backend, pacer, nullptr,
               LinkTimeouts{.dataRead = 5ms,
                            .notifyWait = 5ms,
                            .ack = 250ms,
                            .lateConfirmations = 5ms,
                            .notifyRetry = 5ms}),
          state(std::make_unique<AppState>()), connection(link, *state, events) {
        state->folders = {dir.path(), dir.path()};
    }
    ~Rig() { connection.Shutdown(); }

    std::vector<std::uint8_t> KeymapImage() const {
        auto bytes = test::ReadAll(dir / kKeymapFileName);
        bytes.resize(image::kSize);
        return bytes;
    }
    bool KeymapIs(const DeviceImage& image) const {
        const auto bytes = KeymapImage();
        return std::equal(bytes.begin(), bytes.end(), image.bytes.begin());
    }

    test::TempDir dir;
    sim::VirtualKeyboard keyboard;
    std::unique_ptr<HidBackend> backend;
    test::RecordingPacer pacer;
    DeviceLink link;
    test::RecordingEvents events;
    std::unique_ptr<AppState> state;
    DeviceConnection connection;
};

// The start of every sequence but the start-up read: connected, read, keymap.bin written.
void ConnectAndRead(Rig& r) {
    ASSERT_TRUE(r.connection.Connect());
    ASSERT_TRUE(ReadPosted(r.events));
    ASSERT_TRUE(MergeStartupRead(r.events.Reads()[0], *r.state));
    ASSERT_TRUE(SaveKeymapFromLive(*r.state));
}

void Edit(AppState& s) {
    s.image.at(image::kResponseTime) = 9;
    s.image.at(image::kLightingSettings, image::kLightingBrightness) = 33;
    s.image.at(image::MacroSlot(7), 1) = 2;
    s.image.at(image::ColourTable(0), 9) = 0x12;
    s.image.at(image::EffectColour(5), 0) = 0x77;
}

struct RunResult {
    bool ok = true;
    std::string error;
    bool fired = false;
};

struct Tally {
    int runs = 0;
    int fired = 0;
    int reported = 0;
    int verifiedSuccesses = 0;
};

class FaultSoak : public ::testing::Test {
protected:
    // Transfers a sequence makes when nothing goes wrong, so positions cover all of it.
    std::size_t Length(Sequence seq) {
        Rig r;
        RunResult unused;
        const std::size_t start = Prepare(r, seq);
        Run(r, seq, unused);
        return r.keyboard.Transfers() - start;
    }

    // Sets up what the sequence starts from; returns the transfer count it begins at.
    std::size_t Prepare(Rig& r, Sequence seq) {
        switch (seq) {
        case Sequence::kStartupRead:
            // keymap.bin as a user left it, loaded before the keyboard's read arrives.
            r.state->image.at(image::kResponseTime) = 4;
            EXPECT_TRUE(SaveKeymapFromLive(*r.state));
            r.state->TakeSnapshot();
            break;
        case Sequence::kSave:
            ConnectAndRead(r);
            Edit(*r.state);
            break;
        case Sequence::kFactoryReset:
        case Sequence::kArrivalReread:
            ConnectAndRead(r);
            break;
        }
        if (seq == Sequence::kArrivalReread) {
            sim::KeyboardMemory m = r.keyboard.Memory();
            m.image.at(image::kResponseTime) = 3; // changed on another computer
            r.keyboard.Unplug();
            r.connection.OnRemoval();
            r.keyboard.SetMemory(m);
            r.keyboard.Replug();
        }
        return r.keyboard.Transfers();
    }

    void Run(Rig& r, Sequence seq, RunResult& out) {
        switch (seq) {
        case Sequence::kStartupRead: {
            r.connection.Connect();
            ASSERT_TRUE(ReadPosted(r.events)) << "the start-up read hung";
            const Status merged = MergeStartupRead(r.events.Reads()[0], *r.state);
            out.ok = merged.ok();
            out.error = merged.ok() ? "" : merged.error().message;
            EXPECT_TRUE(SaveKeymapFromLive(*r.state)); // the full-read notice writes keymap.bin
            break;
        }
        case Sequence::kSave: {
            const ApplyResult a = ApplyChanges(r.link, *r.state);
            out.ok = a.ok();
            out.error = a.step + " " + a.detail;
            if (a.ok())
                r.state->TakeKeySnapshot();
            EXPECT_TRUE(SaveKeymapFromLive(*r.state));
            break;
        }
        case Sequence::kFactoryReset: {
            const ResetOutcome o = ResetKeyboardAndState(r.link, *r.state);
            out.ok = o.device.ok();
            out.error = o.device.ok() ? "" : o.device.error().message;
            break;
        }
        case Sequence::kArrivalReread:
            r.connection.OnArrival();
            out.ok = r.connection.lastArrivalRead().ok();
            out.error = out.ok ? "" : r.connection.lastArrivalRead().error().message;
            EXPECT_TRUE(SaveKeymapFromLive(*r.state)); // the full-read notice writes keymap.bin
            break;
        }
    }

    // The checks after a faulted run.
    void CheckTruth(Rig& r, Sequence seq, const RunResult& res, const AppState& before,
                    const std::string& label) {
        const sim::KeyboardMemory kb = r.keyboard.Memory();
        const AppState& s = *r.state;
        const bool keymapSound = r.KeymapIs(s.image) || r.KeymapIs(s.imageSnapshot);
        EXPECT_TRUE(keymapSound) << label << ": keymap.bin is neither live nor synchronised";
        switch (seq) {
        case Sequence::kStartupRead:
        case Sequence::kArrivalReread:
            if (res.ok) {
                EXPECT_TRUE(SameCarried(s.image, kb.image)) << label << ": a read shown wrong";
                EXPECT_TRUE(s.keyboardRead) << label;
            } else {
                EXPECT_EQ(s.image, before.image) << label << ": a failed read was merged";
                EXPECT_EQ(s.imageSnapshot, before.imageSnapshot) << label;
                EXPECT_FALSE(s.keyboardRead) << label;
            }
            break;
        case Sequence::kSave:
            if (res.ok) {
                EXPECT_TRUE(SameCarried(kb.image, s.image)) << label << ": Save said done";
            } else {
                EXPECT_EQ(s.imageSnapshot, before.imageSnapshot) << label;
                EXPECT_TRUE(SameCarried(s.image, before.image)) << label << ": edits lost";
            }
            break;
        case Sequence::kFactoryReset:
            if (res.ok) {
                EXPECT_TRUE(SameCarried(s.image, kb.image)) << label << ": reset said done";
                for (const ByteField f : {image::kKeyRemapTable, image::kResponseTime,
                                          image::kLightingSettings, image::kDeviceMacroSlots})
                    EXPECT_TRUE(kb.image.SameField(sim::FactoryMemory().image, f)) << label;
            } else {
                EXPECT_EQ(s.image, before.image) << label << ": a failed reset changed the image";
                EXPECT_EQ(s.keys, before.keys) << label;
            }
            break;
        }
    }

    // The keyboard answers again (plugged back in and its arrival handled): the next Save must
    // leave the keyboard and the program agreeing.
    void CheckRecovery(Rig& r, const std::string& label) {
        r.keyboard.SetFaults({});
        if (!r.keyboard.Plugged()) {
            r.connection.OnRemoval();
            r.keyboard.Replug();
        }
        r.connection.OnArrival();
        ASSERT_TRUE(r.state->keyboardRead)
            << label << ": still not read after the keyboard came back: "
            << r.state->keyboardRead.error().message;
        r.state->image.at(image::kLightingSettings, image::kLightingSpeed) = 2; // one more edit
        const ApplyResult a = ApplyChanges(r.link, *r.state);
        ASSERT_TRUE(a.ok()) << label << ": the Save after recovery failed at " << a.step << ": "
                            << a.detail;
        EXPECT_TRUE(SameCarried(r.keyboard.Memory().image, r.state->image))
            << label << ": keyboard and program disagree after the Save";
    }
};

std::size_t FromEnvironment(const char* name, std::size_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST_F(FaultSoak, EveryFaultIsReportedOrHarmless) {
    const std::size_t runs = FromEnvironment("HX_SOAK_RUNS", 168);
    const std::size_t seed = FromEnvironment("HX_SOAK_SEED", 720);
    std::mt19937_64 random(seed);
    std::map<Sequence, std::size_t> lengths;
    for (const Sequence seq : kSequences)
        lengths[seq] = Length(seq);

    std::map<std::string, Tally> tallies;
    for (std::size_t run = 0; run < runs; ++run) {
        // Every pairing of sequence and fault comes round in turn; the position is random,
        // sometimes past the end, where the fault must change nothing.
        const Sequence seq = kSequences[run % kSequences.size()];
        const FaultKind& kind = kFaultKinds[(run / kSequences.size()) % kFaultKinds.size()];
        const std::size_t position =
            std::uniform_int_distribution<std::size_t>(0, lengths[seq] + 2)(random);
        const std::string label = std::string(NameOf(seq)) + " / " + kind.name + " at transfer " +
                                  std::to_string(position) + " (run " + std::to_string(run) +
                                  ", seed " + std::to_string(seed) + ")";

        Rig r;
        const std::size_t start = Prepare(r, seq);
        if (::testing::Test::HasFatalFailure())
            return;
        const AppState before = *r.state;
        sim::Faults faults = kind.faults;
        faults.afterTransfers = position;
        r.keyboard.SetFaults(faults);
        RunResult res;
        Run(r, seq, res);
        res.fired = r.keyboard.Transfers() - start > position;

        Tally& t = tallies[std::string(NameOf(seq)) + " / " + kind.name];
        ++t.runs;
        t.fired += res.fired;
        t.reported += !res.ok;
        t.verifiedSuccesses += res.ok;
        EXPECT_TRUE(res.ok || res.fired) << label << ": failed without a fault: " << res.error;
        CheckTruth(r, seq, res, before, label);
        CheckRecovery(r, label);
        if (::testing::Test::HasFailure())
            return;
    }
    int fired = 0, reported = 0;
    for (const auto& [name, t] : tallies) {
        fired += t.fired;
        reported += t.reported;
    }
    std::cout << "fault soak: " << runs << " runs, seed " << seed << ", " << fired
              << " faults fired, " << reported << " failures reported, "
              << runs - static_cast<std::size_t>(reported)
              << " successes checked against the keyboard\n";
    for (const auto& [name, t] : tallies)
        std::cout << "  " << name << ": " << t.runs << " runs, " << t.fired << " fired, "
                  << t.reported << " reported\n";
}

} // namespace
} // namespace hx
