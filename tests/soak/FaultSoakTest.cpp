// Runs the program's keyboard sequences against the virtual keyboard with a fault switched on at
// a seeded transfer, and checks after every run that the program told the truth and kept its
// files sound. Save, the factory reset and the re-reads run as the window runs them: jobs of the
// keyboard worker, through the window's controller, with an edit of the window made while each
// one talks. HX_SOAK_RUNS sets the number of runs (default 216, four for each pairing of sequence
// and fault), HX_SOAK_SEED the seed.
#include "config/ApplyChanges.h"
#include "config/FactoryReset.h"
#include "config/Drift.h"
#include "config/LocalFiles.h"
#include "config/SaveToKeyboard.h"
#include "device/DeviceConnection.h"
#include "device/ReadAll.h"
#include "device/ReplyChecks.h"
#include "model/ChangeFlags.h"
#include "work/QtKeyboardWork.h"
#include "sim/VirtualKeyboard.h"
#include "support/FakeServices.h"
#include "support/LinkedKeyboard.h"
#include "support/RecordingPacer.h"
#include "support/TempDir.h"
#include "ui/main/MainWindowController.h"
#include "ui/panel/MainSliders.h"
#include "ui/sync/KeyboardRereads.h"

#include <QTest>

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

enum class Sequence {
    kStartupRead,
    kSave,
    kFactoryReset,
    kArrivalReread,
    kResumeReread,
    kIdleReplug
};
constexpr std::array kSequences{Sequence::kStartupRead,  Sequence::kSave,
                                Sequence::kFactoryReset, Sequence::kArrivalReread,
                                Sequence::kResumeReread, Sequence::kIdleReplug};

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
    case Sequence::kResumeReread:
        return "resume re-read";
    case Sequence::kIdleReplug:
        return "idle quick replug";
    }
    return "?";
}

struct FaultKind {
    const char* name;
    sim::Faults faults;
};
const std::array<FaultKind, 9> kFaultKinds{{
    {"unplug", {.unplug = true}},
    {"unplug and replug", {.unplug = true, .replug = true}},
    {"stalled reads", {.stallReads = true}},
    {"short reads", {.shortReads = true}},
    {"corrupt replies", {.corruptReplies = true}},
    {"dropped acknowledgements", {.dropAcks = true}},
    {"transfer errors", {.failTransfers = true}},
    {"dropped writes", {.dropWrites = true}},
    {"writes kept wrong", {.alterWrites = true}},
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
        controller.SetKeyboardWork(work, [this](const MainWindowEffects& e) { ended = e; });
    }
    ~Rig() {
        work.Finish();
        connection.Shutdown();
    }

    // Runs what was queued on the worker, handling its ends as the window's event loop does.
    bool Drain() {
        const bool done = QTest::qWaitFor([this] { return !work.Busy(); }, 30000);
        // The window handles the notices the jobs posted to it.
        for (const SettingsRead kind : std::exchange(notices, {}))
            controller.OnSettingsRead(kind);
        return done;
    }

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
    test::ScriptedUi ui;
    test::RecordingShell shell;
    MainWindowController controller{*state, link, ui, shell};
    std::vector<SettingsRead> notices;
    KeyboardRereads rereads{connection, link, *state,
                            RereadHooks{[this](const Reread& before, const DeviceImage& read) {
                                            controller.OnKeyboardReread(before, read);
                                        },
                                        [this](SettingsRead kind) { notices.push_back(kind); },
                                        [] {}, [] { return false; }}};
    // What the window's last conversation ended with.
    MainWindowEffects ended;
    QtKeyboardWork work{
        [this](const std::string& what, bool holds) { controller.SetBusy(what, holds); }};
};

// The window's edit while a conversation runs: the speed trackbar moved. An edit refused (the
// conversation holds the settings) is said; one taken must outlive the conversation's end.
struct Meanwhile {
    bool admitted = false;
    bool refusedAndSaid = false;
    std::uint8_t value = 0;
};
constexpr ByteField kSpeedByte{image::kLightingSettings.offset + image::kLightingSpeed, 1};

Meanwhile EditMeanwhile(Rig& r) {
    Meanwhile m;
    EXPECT_TRUE(r.work.Busy()) << "the conversation is under way";
    const std::uint8_t before = r.state->image.at(kSpeedByte);
    const int from = SliderSetting(r.state->image, kSpeedSliderId);
    const MainWindowEffects e = r.controller.SetSliderPosition(kSpeedSliderId, from == 0 ? 1 : 0);
    m.value = r.state->image.at(kSpeedByte);
    m.admitted = m.value != before;
    m.refusedAndSaid = e.refusedBusy;
    return m;
}

// `image` with the meanwhile edit's byte taken from `reference`, to compare the rest.
DeviceImage Without(const Meanwhile& m, DeviceImage image, const DeviceImage& reference) {
    if (m.admitted)
        image.at(kSpeedByte) = reference.at(kSpeedByte);
    return image;
}

// The start of every sequence but the start-up read: connected, read, keymap.bin written.
void ConnectAndRead(Rig& r) {
    ASSERT_TRUE(r.connection.Connect());
    ASSERT_TRUE(ReadPosted(r.events));
    ASSERT_TRUE(MergeStartupRead(r.events.Reads()[0], *r.state));
    ASSERT_TRUE(SaveKeymapFromLive(*r.state));
    r.controller.sync().Synchronised();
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
    ApplyStatus verify = ApplyStatus::kNothingToSend;
    // A read went through but found values out of range, and said which (a damaged answer
    // cannot be told from a keyboard that holds them).
    bool named = false;
    Meanwhile meanwhile;
};

// How the window's Save ended, from what it said: a box naming what was not kept or not read
// back, or a warning.
void SaveOutcomeSaid(const Rig& r, RunResult& out) {
    out.verify = ApplyStatus::kApplied;
    for (const test::ScriptedUi::Shown& box : r.ui.shown) {
        if (box.text.starts_with(kNotKeptText))
            out.verify = ApplyStatus::kNotKept;
        else if (box.text.starts_with(kNotVerifiedText))
            out.verify = ApplyStatus::kNotVerified;
    }
    if (out.verify == ApplyStatus::kApplied && !r.ended.warning.empty())
        out.verify = ApplyStatus::kNotAcknowledged; // any failure that sent nothing kept
    out.ok = out.verify == ApplyStatus::kApplied;
    out.error = r.ended.warning;
}

// A merged read that found values out of range is told to the user, not taken silently.
void NoteBadValues(const AppState& s, RunResult& out) {
    if (!out.ok || FindBadFields(s.imageSnapshot).empty())
        return;
    out.ok = false;
    out.named = true;
    out.error = DescribeBadFields(FindBadFields(s.imageSnapshot));
}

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
        case Sequence::kResumeReread:
        case Sequence::kIdleReplug:
            ConnectAndRead(r);
            break;
        }
        sim::KeyboardMemory m = r.keyboard.Memory();
        m.image.at(image::kResponseTime) = 3; // changed on another computer
        if (seq == Sequence::kArrivalReread) {
            r.keyboard.Unplug();
            r.connection.OnRemoval();
            r.keyboard.SetMemory(m);
            r.keyboard.Replug();
        } else if (seq == Sequence::kResumeReread) {
            r.keyboard.SetMemory(m); // while the computer slept
        } else if (seq == Sequence::kIdleReplug) {
            // Out and back in before the removal is handled, nothing being sent meanwhile.
            r.keyboard.Unplug();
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
            NoteBadValues(*r.state, out);
            EXPECT_TRUE(SaveKeymapFromLive(*r.state)); // the full-read notice writes keymap.bin
            break;
        }
        case Sequence::kSave:
            // The window's Save, as Ctrl+S starts it: a job of the worker.
            r.controller.RunWork(MainWindowWork::kSave);
            out.meanwhile = EditMeanwhile(r);
            ASSERT_TRUE(r.Drain()) << "the Save never ended";
            SaveOutcomeSaid(r, out);
            break;
        case Sequence::kResumeReread:
            r.work.Queue(r.rereads.Resume());
            out.meanwhile = EditMeanwhile(r);
            ASSERT_TRUE(r.Drain()) << "the re-read never ended";
            out.ok = r.state->keyboardRead.ok();
            out.error = out.ok ? "" : r.state->keyboardRead.error().message;
            NoteBadValues(*r.state, out);
            break;
        case Sequence::kIdleReplug:
            r.work.Queue(r.rereads.Removal());
            r.work.Queue(r.rereads.Arrival());
            out.meanwhile = EditMeanwhile(r);
            ASSERT_TRUE(r.Drain()) << "the replug's jobs never ended";
            out.ok = r.state->keyboardRead.ok() && r.link.DeviceOpen();
            out.error = out.ok                       ? ""
                        : r.state->keyboardRead.ok() ? "not reopened"
                                                     : r.state->keyboardRead.error().message;
            NoteBadValues(*r.state, out);
            break;
        case Sequence::kFactoryReset:
            r.controller.RunWork(MainWindowWork::kFactoryReset);
            out.meanwhile = EditMeanwhile(r);
            ASSERT_TRUE(r.Drain()) << "the reset never ended";
            out.ok = r.ended.warning.empty();
            out.error = r.ended.warning;
            NoteBadValues(*r.state, out);
            break;
        case Sequence::kArrivalReread:
            r.work.Queue(r.rereads.Arrival());
            out.meanwhile = EditMeanwhile(r);
            ASSERT_TRUE(r.Drain()) << "the re-read never ended";
            out.ok = r.connection.lastArrivalRead().ok();
            out.error = out.ok ? "" : r.connection.lastArrivalRead().error().message;
            NoteBadValues(*r.state, out);
            break;
        }
    }

    // The window's edit made during the conversation: refused and said while the settings were
    // held, else kept, and then counted among what Save sends; memory and the pending list agree.
    void CheckMeanwhile(Rig& r, Sequence seq, const RunResult& res, const std::string& label) {
        const Meanwhile& m = res.meanwhile;
        const AppState& s = *r.state;
        if (seq == Sequence::kStartupRead)
            return;
        if (seq == Sequence::kFactoryReset) {
            EXPECT_FALSE(m.admitted) << label << ": an edit was taken while the settings were held";
            EXPECT_TRUE(m.refusedAndSaid) << label << ": the refusal was not said";
            return;
        }
        ASSERT_TRUE(m.admitted) << label << ": the edit was refused";
        EXPECT_EQ(s.image.at(kSpeedByte), m.value) << label << ": the edit made meanwhile is lost";
        const bool differs = ComputeChangeFlags(s.image, s.imageSnapshot).Any();
        if (s.keyboardRead) {
            EXPECT_EQ(differs, r.controller.PendingCount() > 0)
                << label << ": memory and the pending list disagree";
        }
    }

    // The checks after a faulted run.
    void CheckTruth(Rig& r, Sequence seq, const RunResult& res, const AppState& before,
                    const std::string& label) {
        const sim::KeyboardMemory kb = r.keyboard.Memory();
        // What the conversation left, the window's edit made meanwhile taken out.
        AppState s = *r.state;
        s.image = Without(res.meanwhile, s.image, before.image);
        const bool keymapSound = r.KeymapIs(r.state->image) || r.KeymapIs(s.imageSnapshot);
        EXPECT_TRUE(keymapSound) << label << ": keymap.bin is neither live nor synchronised";
        switch (seq) {
        case Sequence::kStartupRead:
        case Sequence::kArrivalReread:
        case Sequence::kResumeReread:
        case Sequence::kIdleReplug:
            if (res.named) {
                EXPECT_TRUE(s.keyboardRead) << label;
                EXPECT_TRUE(FindBadFields(s.image).empty())
                    << label << ": a value out of range stands in the live image";
            } else if (res.ok) {
                EXPECT_TRUE(SameCarried(Without(res.meanwhile, s.image, kb.image), kb.image))
                    << label << ": a read shown wrong";

                EXPECT_TRUE(s.keyboardRead) << label;
            } else {
                EXPECT_EQ(s.image, before.image) << label << ": a failed read was merged";
                EXPECT_EQ(s.imageSnapshot, before.imageSnapshot) << label;
                // A keyboard pulled out for good is not open; one that is must have been read.
                if (seq == Sequence::kIdleReplug) {
                    EXPECT_FALSE(s.keyboardRead && r.link.DeviceOpen()) << label;
                } else {
                    EXPECT_FALSE(s.keyboardRead) << label;
                }
            }
            break;
        case Sequence::kSave:
            if (res.ok) {
                EXPECT_TRUE(SameCarried(kb.image, s.imageSnapshot)) << label << ": Save said done";
                EXPECT_TRUE(SameCarried(kb.image, Without(res.meanwhile, s.image, kb.image)))
                    << label << ": Save said done";
            } else if (res.verify == ApplyStatus::kNotKept) {
                // Every part was read back: the snapshot is what the keyboard holds.
                EXPECT_TRUE(SameCarried(kb.image, s.imageSnapshot)) << label << ": not kept";
                EXPECT_TRUE(FindBadFields(s.imageSnapshot).empty()) << label;
                EXPECT_TRUE(SameCarried(s.image, before.image)) << label << ": edits lost";
            } else if (res.verify == ApplyStatus::kNotVerified) {
                EXPECT_TRUE(FindBadFields(s.imageSnapshot).empty())
                    << label << ": a damaged read-back reached the snapshot";
                EXPECT_TRUE(SameCarried(s.image, before.image)) << label << ": edits lost";
            } else {
                EXPECT_EQ(s.imageSnapshot, before.imageSnapshot) << label;
                EXPECT_TRUE(SameCarried(s.image, before.image)) << label << ": edits lost";
            }
            break;
        case Sequence::kFactoryReset:
            if (res.named) {
                EXPECT_TRUE(FindBadFields(s.image).empty()) << label;
            } else if (res.ok) {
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
    void CheckRecovery(Rig& r, const RunResult& res, const std::string& label) {
        r.keyboard.SetFaults({});
        // Answers damaged the same way twice were named as the keyboard's; the user who is told
        // so unplugs it and plugs it in again.
        if (res.named && r.keyboard.Plugged()) {
            r.keyboard.Unplug();
            r.keyboard.Replug();
            r.work.Queue(r.rereads.Removal());
        }
        if (!r.keyboard.Plugged()) {
            r.work.Queue(r.rereads.Removal());
            ASSERT_TRUE(r.Drain());
            r.keyboard.Replug();
        }
        r.work.Queue(r.rereads.Arrival());
        ASSERT_TRUE(r.Drain());
        ASSERT_TRUE(r.state->keyboardRead)
            << label << ": still not read after the keyboard came back: "
            << r.state->keyboardRead.error().message;
        r.state->image.at(image::kLightingSettings, image::kLightingSpeed) = 2; // one more edit
        r.ui.shown.clear();
        r.controller.RunWork(MainWindowWork::kSave);
        ASSERT_TRUE(r.Drain());
        RunResult saved;
        SaveOutcomeSaid(r, saved);
        ASSERT_TRUE(saved.ok) << label << ": the Save after recovery failed: " << saved.error;
        EXPECT_TRUE(SameCarried(r.keyboard.Memory().image, r.state->image))
            << label << ": keyboard and program disagree after the Save";
        EXPECT_EQ(r.controller.PendingCount(), 0u) << label;
    }
};

std::size_t FromEnvironment(const char* name, std::size_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST_F(FaultSoak, EveryFaultIsReportedOrHarmless) {
    const std::size_t runs = FromEnvironment("HX_SOAK_RUNS", 216);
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
        CheckMeanwhile(r, seq, res, label);
        CheckRecovery(r, res, label);
        if (::testing::Test::HasFailure())
            return;
    }
    int ran = 0, fired = 0, reported = 0;
    for (const auto& [name, t] : tallies) {
        ran += t.runs;
        fired += t.fired;
        reported += t.reported;
    }
    std::cout << "fault soak: " << ran << " runs, seed " << seed << ", " << fired
              << " faults fired, " << reported << " failures reported, " << ran - reported
              << " successes checked against the keyboard\n";
    for (const auto& [name, t] : tallies)
        std::cout << "  " << name << ": " << t.runs << " runs, " << t.fired << " fired, "
                  << t.reported << " reported\n";
}

} // namespace
} // namespace hx
