/*
 * Drives the command-line runner against a simulated keyboard from test::LinkedKeyboard, whose
 * conversation is recorded line by line. The fixture points the data and resources folders at a
 * temp folder, builds a StandaloneSetup for each run and hands it to RunStandalone. Tests then
 * check the exit code and reply text, the keyboard's memory, keymap.bin and the Configure
 * profiles. They also count recorded lines by prefix: "OUT" lines are block stream chunks, and
 * "SET 00 08" is the request that carries the lighting settings. The last test uses RunCommand
 * with a RunContext over the window's running state instead.
 */
#include "cli/CommandRunner.h"
#include "cli/StandaloneRun.h"
#include "model/FunctionCatalogue.h"
#include "model/AssignmentResult.h"
#include "config/LocalFiles.h"
#include "device/Listener.h"
#include "device/ReadAll.h"
#include "model/KeyLayout.h"
#include "model/RemapEntry.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileList.h"
#include "support/FileSizeLimit.h"
#include "support/LinkedKeyboard.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace hx::cli {
namespace {

// A command-line run over the virtual keyboard, with the data folder in a temp folder and the
// conversation recorded.
class RunnerTest : public ::testing::Test {
protected:
    // Both folders are the temp folder, so keymap.bin and Configure/ are written and looked up
    // where the tests read them back.
    RunnerTest() { folders.data = folders.resources = dir.path(); }

    CommandReply Run(const Command& command) {
        // A new setup each run, so only the keyboard's memory and the data folder carry over
        // between runs. Passing the conversation's trace records the run; the empty fields keep
        // their defaults.
        StandaloneSetup setup{
            *k.backend, k.conversation,   &k.conversation.trace(), folders, {}, {},
            {},         k.link.timeouts()};
        return RunStandalone(command, setup);
    }
    // A kSet command without JSON. Each text must be one ParseSetting accepts, since its result is
    // dereferenced directly.
    static Command Set(std::initializer_list<const char*> texts) {
        Command c{Action::kSet, false, {}, {}};
        for (const char* t : texts)
            c.settings.push_back(*ParseSetting(t));
        return c;
    }
    // Counts recorded lines starting with prefix. For example, Count("OUT") equals the number of
    // stream chunks sent.
    std::size_t Count(std::string_view prefix) const {
        const auto lines = k.conversation.Lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [prefix](const std::string& l) { return l.starts_with(prefix); }));
    }
    // One byte of the simulated keyboard's lighting settings field, where i is an index such as
    // image::kLightingSpeed.
    std::uint8_t KeyboardLighting(std::size_t i) const {
        return k.keyboard.Memory().image.at(image::kLightingSettings, i);
    }
    // A profile file in the data folder's Configure: the keyboard's memory with changes.
    void WriteProfile(const std::string& name, const DeviceImage& image,
                      const std::function<void(KeyTable&)>& change = {}) {
        // The file is the image's bytes followed by a key table, which starts default-built and is
        // then passed to change if one is given.
        std::filesystem::create_directories(dir / "Configure");
        auto keys = std::make_unique<KeyTable>();
        if (change)
            change(*keys);
        // BlockBytes is called twice for begin and end, so the range relies on both calls
        // returning views of the same object.
        std::vector<std::uint8_t> bytes(BlockBytes(image).begin(), BlockBytes(image).end());
        bytes.insert(bytes.end(), BlockBytes(*keys).begin(), BlockBytes(*keys).end());
        test::WriteAll(dir / "Configure" / (name + ".bin"), bytes);
    }

    // Declared before k, so the temp folder exists before the linked keyboard is built.
    test::TempDir dir;
    Folders folders;
    test::LinkedKeyboard k;
};

// Lighting changes go out as SET requests, never as a block stream, so no "OUT" line is expected.
TEST_F(RunnerTest, SetSendsOnlyWhatDiffersAndKeepsKeymapInStep) {
    const CommandReply reply = Run(Set({"speed=3", "brightness=20"}));
    ASSERT_EQ(reply.code, ExitCode::kDone) << reply.err;
    EXPECT_EQ(KeyboardLighting(image::kLightingSpeed), 3);
    EXPECT_EQ(KeyboardLighting(image::kLightingBrightness), 20);
    EXPECT_EQ(Count("OUT"), 0u) << "a lighting change sent a block";
    // gtest builds the message only on failure, so Violations()[0] is read only when the list is
    // not empty.
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
    const auto keymap = test::ReadAll(dir / "keymap.bin");
    ASSERT_EQ(keymap.size(), kKeymapFileSize);
    // keymap.bin mirrors the image layout: the speed sits at the lighting field's offset plus
    // kLightingSpeed.
    EXPECT_EQ(keymap[image::kLightingSettings.offset + image::kLightingSpeed], 3);

    k.conversation.Clear();
    // The keyboard already holds speed 3, so nothing differs and the reply says nothing was sent.
    const CommandReply again = Run(Set({"speed=3"}));
    EXPECT_EQ(again.code, ExitCode::kDone);
    EXPECT_NE(again.out.find("nothing was sent"), std::string::npos) << again.out;
}

TEST_F(RunnerTest, ASettingTheEffectRefusesIsAUsageErrorAndSendsNothing) {
    // Lighting mode 1 is an effect that refuses colour=multi, so the setting is a usage error
    // rather than a failure.
    k.keyboard.SetMemory([] {
        auto m = sim::FactoryMemory();
        m.image.at(image::kLightingSettings, image::kLightingMode) = 1;
        return m;
    }());
    const CommandReply reply = Run(Set({"colour=multi"}));
    EXPECT_EQ(reply.code, ExitCode::kUsage);
    EXPECT_NE(reply.err.find("multi"), std::string::npos) << reply.err;
    // No lighting request went out at all, not even for the unchanged fields.
    EXPECT_EQ(Count("SET 00 08"), 0u);
}

// The profile differs from the keyboard only in brightness and Esc's remap entry. Brightness goes
// by SET and the remap by one stream, so Count("OUT") equals exactly one remap table's chunks.
TEST_F(RunnerTest, LoadProfileSendsOnlyTheDifferingPartsAndStoresTheProfileAsOpenDoes) {
    DeviceImage profile = k.keyboard.Memory().image;
    profile.at(image::kLightingSettings, image::kLightingBrightness) = 7;
    WriteRemapEntry(profile, kEscKey, SingleKeyEntry(0x04)); // Esc types A
    WriteProfile("Gaming", profile);

    const CommandReply reply = Run({Action::kLoadProfile, false, "Gaming", {}});
    ASSERT_EQ(reply.code, ExitCode::kDone) << reply.err;
    const DeviceImage kb = k.keyboard.Memory().image;
    EXPECT_EQ(ReadRemapEntry(kb, kEscKey), SingleKeyEntry(0x04));
    EXPECT_EQ(kb.at(image::kLightingSettings, image::kLightingBrightness), 7);
    // One remap stream; no macro slot or colour table went out again.
    EXPECT_EQ(Count("OUT"), SpecOf(StreamRecord::kRemapTable).chunks);
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
    const auto keymap = test::ReadAll(dir / "keymap.bin");
    ASSERT_EQ(keymap.size(), kKeymapFileSize);
    // The test expects the key code 0x04 at byte 2 of Esc's entry in keymap.bin.
    EXPECT_EQ(keymap[RemapEntryOf(kEscKey).offset + 2], 0x04);
    // As the profile manager's open: the profile is stored back with the key table.
    EXPECT_EQ(test::ReadAll(dir / "Configure" / "Gaming.bin").size(), kProfileFileSize);
}

TEST_F(RunnerTest, LoadProfileFromAFileOutsideTheFolder) {
    DeviceImage profile = k.keyboard.Memory().image;
    profile.at(image::kReportRate) = 1;
    // Only the image bytes with no key table, loaded by a path outside Configure.
    const std::vector<std::uint8_t> bytes(BlockBytes(profile).begin(), BlockBytes(profile).end());
    test::WriteAll(dir / "exported.bin", bytes);
    const CommandReply reply =
        Run({Action::kLoadProfile, false, (dir / "exported.bin").string(), {}});
    ASSERT_EQ(reply.code, ExitCode::kDone) << reply.err;
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kReportRate), 1);
}

TEST_F(RunnerTest, ProfileErrorsFailWithTheReasonAndSendNothing) {
    WriteProfile("Office", k.keyboard.Memory().image);
    test::WriteAll(dir / "Configure" / "Empty.bin", std::vector<std::uint8_t>(image::kSize, 0));
    struct Row {
        const char* argument;
        const char* says;
    };
    // Rows pair an argument with text the error must contain. "Gaming" is missing, and the error
    // lists "Office". "Empty" is all zero bytes and holds no configuration. ".hidden" is not a
    // profile name. A relative path through .. names a file that does not exist, and an absolute
    // path that cannot be opened is named by its file name.
    for (const Row row :
         {Row{"Gaming", "Office"}, Row{"Empty", "no configuration"}, Row{".hidden", "no profile"},
          Row{"../no-such-profile.bin", "does not exist"}, Row{"/nonexistent/x.bin", "x.bin"}}) {
        // Cleared per row, so Count("SET") covers only that row's run.
        k.conversation.Clear();
        const CommandReply reply = Run({Action::kLoadProfile, false, row.argument, {}});
        EXPECT_EQ(reply.code, ExitCode::kFailed) << row.argument;
        EXPECT_NE(reply.err.find(row.says), std::string::npos) << reply.err;
        EXPECT_EQ(Count("SET"), 0u) << row.argument << ": something was sent";
    }
}

// A profile with one byte damaged is refused before anything is read or sent, naming the field,
// whether it is loaded by name or from a file.
TEST_F(RunnerTest, AProfileWithAValueOutOfRangeIsRefusedByName) {
    const DeviceImage kb = k.keyboard.Memory().image;
    struct Row {
        std::size_t offset;
        std::uint8_t value;
        const char* says;
    };
    const std::size_t lighting = image::kLightingSettings.offset;
    // Each row damages one byte. Remap entries are 4 bytes long, so entry 5 starts 4 * 5 = 20
    // bytes into the remap table, and kind byte 0x07 is refused.
    for (const Row row : {Row{lighting + image::kLightingMode, 221, "lighting mode 221"},
                          Row{lighting + image::kLightingBrightness, 60, "lighting brightness 60"},
                          Row{image::kReportRate.offset, 9, "report rate 9"},
                          Row{image::kKeyRemapTable.offset + 4 * 5, 0x07, "remap entry 5"},
                          Row{image::MacroSlot(2).offset, 0x10, "macro slot 2 repeat count"},
                          Row{image::ColourTable(1).offset + 8, 3, "colour table 1 entry 2"}}) {
        DeviceImage profile = kb;
        // A valid change is made so that something would be sent if the damaged byte slipped
        // through; an unchanged profile would pass the "nothing sent" check without proving
        // anything.
        profile.at(image::kResponseTime) = 9; // a valid change, which would be sent
        profile.bytes[row.offset] = row.value;
        WriteProfile("Damaged", profile);
        test::WriteAll(
            dir / "damaged-export.bin",
            std::vector<std::uint8_t>(BlockBytes(profile).begin(), BlockBytes(profile).end()));
        // Both by name, a profile with a key table, and by path, an image-only export, must refuse
        // the same byte.
        for (const std::string& argument :
             {std::string("Damaged"), (dir / "damaged-export.bin").string()}) {
            k.conversation.Clear();
            const CommandReply reply = Run({Action::kLoadProfile, false, argument, {}});
            EXPECT_EQ(reply.code, ExitCode::kFailed) << row.says;
            EXPECT_NE(reply.err.find(row.says), std::string::npos) << reply.err;
            EXPECT_EQ(Count("SET") + Count("OUT"), 0u) << row.says << ": something was sent";
        }
        // After both attempts, the keyboard's memory is untouched.
        EXPECT_EQ(k.keyboard.Memory().image, kb) << row.says;
    }
}

// A key record the program could not have stored refuses --load-profile, naming the key, before
// the keyboard is even asked.
TEST_F(RunnerTest, LoadingAProfileWithABadKeyRecordSendsNothing) {
    // Record 1 becomes a macro assignment naming slot 200, which the error must report with its
    // record number.
    WriteProfile("Bad key", k.keyboard.Memory().image, [](KeyTable& keys) {
        keys[1].at(keyrecord::kAssignType) = ASSIGN_MACRO;
        keys[1].at(keyrecord::kChosenCodes, 0) = assignment::kMacroDataKind;
        keys[1].at(keyrecord::kChosenCodes, assignment::kMacroDataSlot) = 200;
    });
    const auto before = k.keyboard.Memory();
    k.conversation.Clear();
    const CommandReply reply = Run({Action::kLoadProfile, false, "Bad key", {}});
    EXPECT_EQ(reply.code, ExitCode::kFailed);
    EXPECT_NE(reply.err.find("(record 1): macro assignment names slot 200"), std::string::npos)
        << reply.err;
    // An empty conversation means the keyboard was not even read. The message is built only on
    // failure, so [0] exists whenever it is read.
    EXPECT_TRUE(k.conversation.Lines().empty()) << k.conversation.Lines()[0];
    EXPECT_EQ(k.keyboard.Memory(), before);
}

// A keyboard that holds values out of range is read, --show names them, a --set that would
// send one of them is refused naming it, and a --set of the field itself repairs the keyboard.
TEST_F(RunnerTest, AKeyboardHoldingAValueOutOfRangeStaysUsable) {
    // Mode 221 and remap entry 9's kind 7 are both out of range, set on the keyboard side only.
    auto memory = sim::FactoryMemory();
    memory.image.at(image::kLightingSettings, image::kLightingMode) = 221;
    memory.image.at(image::kKeyRemapTable, 4 * 9) = 0x07;
    k.keyboard.SetMemory(memory);

    const CommandReply shown = Run({Action::kShow, false, {}, {}});
    ASSERT_EQ(shown.code, ExitCode::kDone) << shown.err;
    // --show still succeeds and names each bad value. The "(mode 221)" check shows it reports what
    // the keyboard holds rather than a corrected value.
    EXPECT_NE(shown.out.find("Bad value: lighting mode 221 out of range 0..55"), std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("Bad value: remap entry 9 has unknown kind 7"), std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("(mode 221)"), std::string::npos) << "what the keyboard holds";

    k.conversation.Clear();
    // Brightness shares the lighting request with the bad mode, so sending it would resend 221;
    // the set fails and memory is unchanged.
    const CommandReply brightness = Run(Set({"brightness=20"}));
    EXPECT_EQ(brightness.code, ExitCode::kFailed);
    EXPECT_NE(brightness.err.find("lighting mode 221"), std::string::npos) << brightness.err;
    EXPECT_EQ(Count("SET 00 08"), 0u) << "the lighting carrying mode 221 went out";
    EXPECT_EQ(k.keyboard.Memory().image, memory.image);

    // Setting the effect replaces mode 221 in the same request, so brightness can go out and the
    // keyboard is repaired.
    const CommandReply effect = Run(Set({"effect=breathing", "brightness=20"}));
    ASSERT_EQ(effect.code, ExitCode::kDone) << effect.err;
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
    EXPECT_EQ(KeyboardLighting(image::kLightingBrightness), 20);
    const CommandReply again = Run({Action::kShow, false, {}, {}});
    // Lighting is no longer named, while remap entry 9 is, because nothing was sent for it.
    EXPECT_EQ(again.out.find("lighting mode"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("remap entry 9"), std::string::npos) << "not sent, still named";
}

// A firmware version that cannot be right is no reason to refuse the keyboard: --show names it
// (without promising to send anything for it) and settings are sent as usual.
TEST_F(RunnerTest, AFirmwareVersionOutOfRangeIsNamedAndTheKeyboardStaysUsable) {
    // A factory memory whose firmware major version is 200, outside 0..99.
    k.keyboard.SetMemory(sim::FactoryMemory(200, 3));
    const CommandReply shown = Run({Action::kShow, false, {}, {}});
    ASSERT_EQ(shown.code, ExitCode::kDone) << shown.err;
    EXPECT_NE(shown.out.find("Bad value: firmware major version 200 out of range 0..99 (the "
                             "keyboard's own report; nothing is sent for it"),
              std::string::npos)
        << shown.out;
    // Unlike other bad values, no hint is given that a Save or --set would send it.
    EXPECT_EQ(shown.out.find("a Save or --set sends"), std::string::npos) << shown.out;

    const CommandReply set = Run(Set({"brightness=20"}));
    ASSERT_EQ(set.code, ExitCode::kDone) << set.err;
    EXPECT_EQ(KeyboardLighting(image::kLightingBrightness), 20);
    EXPECT_TRUE(k.keyboard.Violations().empty()) << k.keyboard.Violations()[0].what;
}

TEST_F(RunnerTest, AKeyboardThatStopsConfirmingFailsTheCommand) {
    // The keyboard stops acknowledging, so the first request that waits for a confirmation fails
    // the whole command.
    k.keyboard.SetFaults({.dropAcks = true});
    const CommandReply reply = Run(Set({"report-rate=2", "effect=breathing"}));
    EXPECT_EQ(reply.code, ExitCode::kFailed);
    EXPECT_NE(reply.err.find("did not confirm"), std::string::npos) << reply.err;
}

// A command's Save is the window's: read back, and what the keyboard did not keep is named with
// an exit code of its own. A shell has no Save button: the command says to run it again, and
// doing so sends what was not kept.
TEST_F(RunnerTest, WhatTheKeyboardDidNotKeepFailsTheCommandByName) {
    // Dropped writes and altered writes both leave a value the read-back does not match, so each
    // must give kNotKept naming the field.
    for (const sim::Faults faults :
         {sim::Faults{.dropWrites = true}, sim::Faults{.alterWrites = true}}) {
        k.keyboard.SetFaults(faults);
        const CommandReply reply = Run(Set({"response-time=12"}));
        EXPECT_EQ(reply.code, ExitCode::kNotKept);
        EXPECT_NE(reply.err.find("response time"), std::string::npos) << reply.err;
        EXPECT_NE(reply.err.find("; run the same command again"), std::string::npos) << reply.err;
        EXPECT_EQ(reply.err.find("Save"), std::string::npos) << reply.err;
        EXPECT_TRUE(reply.out.empty()) << "nothing is reported confirmed";
        // Faults are cleared after each case, so the next case starts from a keyboard that works.
        k.keyboard.SetFaults({});
    }
    const CommandReply again = Run(Set({"response-time=12"}));
    EXPECT_EQ(again.code, ExitCode::kDone) << again.err;
    // The setting response-time=12 is held on the keyboard as byte value 6.
    EXPECT_EQ(k.keyboard.Memory().image.at(image::kResponseTime), 6);
}

// A data file the command could not write fails it, whatever the keyboard part did; on a full
// disk not even an empty marker is left behind.
TEST_F(RunnerTest, AFullDiskFailsTheCommandAndLeavesNoEmptyMarker) {
    CommandReply reply;
    {
        // Limits file size to zero while in scope, as a full disk would; the block ends it before
        // the second run.
        test::FileSizeLimit full(0);
        reply = Run({Action::kShow, false, {}, {}});
    }
    EXPECT_EQ(reply.code, ExitCode::kFailed);
    EXPECT_NE(reply.err.find("keymap.bin: cannot write"), std::string::npos) << reply.err;
    // The keyboard part ran and its output is kept even though the command fails.
    EXPECT_NE(reply.out.find("response time:"), std::string::npos) << "the read is still shown";
    // A failed write must not leave a zero-byte unsaved marker behind.
    EXPECT_FALSE(std::filesystem::exists(dir / kKeymapUnsavedMarker));

    const CommandReply room = Run({Action::kShow, false, {}, {}});
    EXPECT_EQ(room.code, ExitCode::kDone) << room.err;
    EXPECT_EQ(test::ReadAll(dir / "keymap.bin").size(), kKeymapFileSize);
}

TEST_F(RunnerTest, AReadThatStallsFailsShowAndSet) {
    // Reads never answer, so both commands fail at reading before any setting could be sent.
    k.keyboard.SetFaults({.stallReads = true});
    for (const Command& c : {Command{Action::kShow, false, {}, {}}, Set({"speed=1"})}) {
        const CommandReply reply = Run(c);
        EXPECT_EQ(reply.code, ExitCode::kFailed);
        EXPECT_NE(reply.err.find("cannot read the keyboard"), std::string::npos) << reply.err;
        EXPECT_TRUE(reply.out.empty());
    }
    EXPECT_EQ(Count("SET 00 08"), 0u) << "a setting was sent after a failed read";
}

TEST_F(RunnerTest, NoKeyboardAndAKeyboardThisUserMayNotOpen) {
    // With the keyboard unplugged, listing fails the same way as --show.
    k.keyboard.Unplug();
    for (const Command& c :
         {Command{Action::kShow, false, {}, {}}, Command{Action::kList, false, {}, {}}})
        EXPECT_EQ(Run(c).code, ExitCode::kNoKeyboard);
    k.keyboard.Replug();

    // The same keyboard behind a backend whose opens are refused, as hidraw does without access.
    struct Refusing final : HidBackend {
        HidBackend& real;
        explicit Refusing(HidBackend& r) : real(r) {}
        std::vector<HidInterfaceInfo> Enumerate() override { return real.Enumerate(); }
        Result<std::unique_ptr<HidHandle>> Open(const std::string& path, bool) override {
            return Error{"cannot open " + path + ": Permission denied", ErrorKind::kNotPermitted};
        }
    } refusing(*k.backend);
    // The trace is null here; the runner gets no recording for this setup.
    StandaloneSetup setup{refusing, k.conversation,   nullptr, folders, {}, {},
                          {},       k.link.timeouts()};
    for (const Command& c :
         {Command{Action::kShow, false, {}, {}}, Command{Action::kList, false, {}, {}}}) {
        const CommandReply reply = RunStandalone(c, setup);
        EXPECT_EQ(reply.code, ExitCode::kNotPermitted);
        EXPECT_NE(reply.err.find("Permission denied"), std::string::npos) << reply.err;
    }
}

TEST_F(RunnerTest, SaveProfileFollowsTheManagersNameRules) {
    // Surrounding spaces and the .bin ending are dropped, giving Configure/Evening.bin.
    const CommandReply saved = Run({Action::kSaveProfile, false, " Evening.bin ", {}});
    ASSERT_EQ(saved.code, ExitCode::kDone) << saved.err;
    const auto file = test::ReadAll(dir / "Configure" / "Evening.bin");
    ASSERT_EQ(file.size(), kProfileFileSize);
    const DeviceImage kb = k.keyboard.Memory().image;
    // The saved file holds the per-key colour tables at the same offsets as the keyboard image.
    EXPECT_TRUE(std::equal(kb.span(image::kPerKeyColourTables).begin(),
                           kb.span(image::kPerKeyColourTables).end(),
                           file.begin() + image::kPerKeyColourTables.offset));

    EXPECT_EQ(Run({Action::kSaveProfile, false, "../outside", {}}).code, ExitCode::kUsage);
    // A name too long is refused naming the limits, never cut to fit; nothing is written.
    std::string emoji63;
    // 63 four-byte characters make 252 bytes, within 100 characters but over 251 bytes. The 101
    // 'x' name is within the byte limit but over 100 characters, so each limit is tested on its
    // own.
    for (int i = 0; i < 63; ++i)
        emoji63 += "\xF0\x9F\x98\x80";
    for (const std::string& name : {std::string(101, 'x'), emoji63}) {
        const CommandReply tooLong = Run({Action::kSaveProfile, false, name, {}});
        EXPECT_EQ(tooLong.code, ExitCode::kUsage);
        EXPECT_NE(tooLong.err.find("at most 100 characters and 251 bytes"), std::string::npos)
            << tooLong.err;
    }
    // Only Evening.bin exists: no refused name left a file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Configure"),
                            std::filesystem::directory_iterator()),
              1);
    // With Evening, these make six profiles, so a seventh new name is refused without writing its
    // file.
    for (const char* name : {"P2", "P3", "P4", "P5", "P6"})
        ASSERT_EQ(Run({Action::kSaveProfile, false, name, {}}).code, ExitCode::kDone) << name;
    const CommandReply seventh = Run({Action::kSaveProfile, false, "P7", {}});
    EXPECT_EQ(seventh.code, ExitCode::kFailed);
    EXPECT_FALSE(std::filesystem::exists(dir / "Configure" / "P7.bin"));
    // Overwriting an existing profile does not count as adding one, so it succeeds at the limit.
    EXPECT_EQ(Run({Action::kSaveProfile, false, "P6", {}}).code, ExitCode::kDone)
        << "saving into a listed profile was refused";
}

TEST_F(RunnerTest, FactoryResetReturnsTheKeyboardToItsFactoryMemory) {
    // Two changes make memory differ from the factory state, so the reset has something to undo.
    ASSERT_EQ(Run(Set({"speed=2", "game-mode=off"})).code, ExitCode::kDone);
    ASSERT_NE(k.keyboard.Memory().image, sim::FactoryMemory().image);
    const CommandReply reply = Run({Action::kFactoryReset, false, {}, {}});
    ASSERT_EQ(reply.code, ExitCode::kDone) << reply.err;
    EXPECT_EQ(KeyboardLighting(image::kLightingSpeed),
              sim::FactoryMemory().image.at(image::kLightingSettings, image::kLightingSpeed));
}

TEST_F(RunnerTest, ShowNamesChangedKeysAndMacroEvents) {
    auto memory = sim::FactoryMemory();
    // Esc points at macro slot 0, and byte 1 of the slot is the repeat count.
    WriteRemapEntry(memory.image, kEscKey, MacroEntry(0));
    const ByteField slot = image::MacroSlot(0);
    memory.image.at(slot, 1) = 2;                                       // repeat twice
    const std::uint8_t events[] = {0x05, 0x04, 0xFF, 0x04, 0x01, 0x2C}; // press A, 300 ms release A
    std::copy(std::begin(events), std::end(events), memory.image.span(slot).begin() + 2);
    memory.image.SetEnableBit(kKeyLayout[1].enableBit(), false); // F1 disabled
    k.keyboard.SetMemory(memory);

    const CommandReply reply = Run({Action::kShow, false, {}, {}});
    ASSERT_EQ(reply.code, ExitCode::kDone) << reply.err;
    EXPECT_NE(reply.out.find("Esc:"), std::string::npos) << reply.out;
    EXPECT_NE(reply.out.find("macro slot 0"), std::string::npos) << reply.out;
    EXPECT_NE(reply.out.find("repeat 2: 5 ms, press A, 300 ms, release A"), std::string::npos)
        << reply.out;
    EXPECT_NE(reply.out.find("(disabled)"), std::string::npos) << reply.out;
    // Esc's remap and F1's disabled bit make two keys changed from factory.
    EXPECT_NE(reply.out.find("Keys changed from factory: 2"), std::string::npos) << reply.out;
}

TEST_F(RunnerTest, ShowNamesTheWindowsEffectsAndFunctionsInTheUsersWordsButNotInJson) {
    auto memory = sim::FactoryMemory();
    memory.image.at(image::kLightingSettings, image::kLightingMode) = 2;
    // Mode 2 and the catalogue's first function give the effect and target names the formatter
    // prints.
    WriteRemapEntry(memory.image, kEscKey, kFunctionCatalogue[0].bytes);
    k.keyboard.SetMemory(memory);
    // The sixth field formats a report as JSON, and the last translates text. Here the translator
    // wraps text in angle brackets, so the checks can tell translated text apart.
    StandaloneSetup setup{*k.backend,
                          k.conversation,
                          &k.conversation.trace(),
                          folders,
                          {},
                          [](const KeyboardReport& r) {
                              return r.lighting.effectName + "|" + r.changedKeys.at(0).target;
                          },
                          {},
                          k.link.timeouts(),
                          [](std::string_view text) { return "<" + std::string(text) + ">"; }};

    const CommandReply text = RunStandalone({Action::kShow, false, {}, {}}, setup);
    ASSERT_EQ(text.code, ExitCode::kDone) << text.err;
    EXPECT_NE(text.out.find("\"<Режим дихання>\""), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("<Пошук>"), std::string::npos) << text.out;
    // JSON output comes from the formatter alone and carries the untranslated names.
    const CommandReply json = RunStandalone({Action::kShow, true, {}, {}}, setup);
    EXPECT_EQ(json.out, "Режим дихання|Пошук");
}

TEST_F(RunnerTest, AnswersAndFailuresAreSaidInTheUsersWords) {
    StandaloneSetup setup{*k.backend,
                          k.conversation,
                          &k.conversation.trace(),
                          folders,
                          {},
                          {},
                          {},
                          k.link.timeouts(),
                          [](std::string_view text) { return "[" + std::string(text) + "]"; }};
    const CommandReply set = RunStandalone(Set({"speed=3"}), setup);
    EXPECT_EQ(set.out,
              "[speed=3: sent to the keyboard; reading it back shows the keyboard holds it]\n");

    std::filesystem::create_directories(dir / "Configure");
    const CommandReply missing = RunStandalone({Action::kLoadProfile, false, "Nope", {}}, setup);
    // The empty profile list is its own translated piece, so "[none]" is bracketed inside the
    // sentence.
    EXPECT_EQ(missing.err,
              "[no profile \"Nope\" in " + (dir / "Configure").string() + " (profiles: [none])]");

    k.keyboard.Unplug();
    const CommandReply unplugged = RunStandalone({Action::kShow, false, {}, {}}, setup);
    EXPECT_EQ(unplugged.code, ExitCode::kNoKeyboard);
    EXPECT_EQ(unplugged.err, "[no keyboard found]");
}

// The running window's state: read once, snapshot taken, listener running, an unsaved edit.
TEST_F(RunnerTest, InTheWindowACommandNeitherSendsNorLosesUnsavedEdits) {
    // Both handles are opened and the listener started, as the running window has them.
    ASSERT_TRUE(k.link.OpenDeviceHandle());
    ASSERT_TRUE(k.link.OpenNotifyHandle());
    Listener listener(k.link, k.events);
    listener.Start();
    AppState& state = *k.state;
    state.folders = folders;
    {
        auto session = k.link.Begin();
        // The session is scoped so it closes before the snapshots are taken and the command runs.
        ASSERT_TRUE(ReadEverything(session, state.image, state.firmwareVersion));
    }
    state.TakeSnapshot();
    state.keyboardRead = Status::Ok(); // read whole, as a merged start-up read
    state.TakeKeySnapshot();
    // The image now differs from the snapshot in brightness only, which is the unsaved edit.
    state.image.at(image::kLightingSettings, image::kLightingBrightness) = 11; // not saved

    RunContext context{*k.backend, k.link, state, true, {}, {}, {}};
    const CommandReply reply = RunCommand(Set({"speed=6"}), context);
    // Stopped before any check can return from the test.
    listener.Stop();
    ASSERT_EQ(reply.code, ExitCode::kDone) << reply.err;
    EXPECT_EQ(KeyboardLighting(image::kLightingSpeed), 6);
    // Only the speed went out; the unsaved brightness stayed in the window's state.
    EXPECT_NE(KeyboardLighting(image::kLightingBrightness), 11) << "an unsaved edit was sent";
    EXPECT_EQ(state.image.at(image::kLightingSettings, image::kLightingBrightness), 11);
    EXPECT_EQ(state.image.at(image::kLightingSettings, image::kLightingSpeed), 6);
    // Both the image and its snapshot take the sent speed, so brightness alone remains unsaved.
    EXPECT_EQ(state.imageSnapshot.at(image::kLightingSettings, image::kLightingSpeed), 6);
}

} // namespace
} // namespace hx::cli
