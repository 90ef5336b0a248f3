/*
 * Carries out one checked Command against the keyboard link and the program's AppState, answering
 * with an exit code, standard output and standard error. RunCommand dispatches to one handler per
 * action; Set, LoadProfile and SaveProfile first call Synchronise, which reads the keyboard once
 * per context and marks it synchronised so the state's snapshots match the keyboard. Changes are
 * built on a heap copy of the state whose image starts from the snapshot and are sent by
 * SaveToKeyboard; only after a send are the snapshots and the written fields copied back into the
 * shared state, so the window's other unsaved edits stay. Every text for people is said through
 * the context's Words.
 */
#include "cli/CommandRunner.h"

#include "config/ApplyChanges.h"
#include "config/FactoryReset.h"
#include "config/SaveToKeyboard.h"
#include "config/LocalFiles.h"
#include "device/ConnectionEvents.h"
#include "device/DeviceDiscovery.h"
#include "device/ReadAll.h"
#include "model/KeyboardFields.h"
#include "profile/ProfileList.h"
#include "profile/ProfileNames.h"
#include "profile/ProfileOperations.h"
#include "profile/ProfileTexts.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace hx::cli {
namespace {

CommandReply Done(std::string out) {
    return {ExitCode::kDone, std::move(out), {}};
}
// Failure replies leave standard output empty and put the message on standard error; the code
// defaults to kFailed.
CommandReply Failed(std::string why, ExitCode code = ExitCode::kFailed) {
    return {code, {}, std::move(why)};
}
CommandReply NoKeyboard(const Words& words) {
    return Failed(Say(words, HX_TR("no keyboard found")), ExitCode::kNoKeyboard);
}

// AppState is about 600 KB: copies live on the heap.
std::unique_ptr<AppState> CopyOf(const AppState& state) {
    // Copies the whole state, unsaved edits included; each handler then overwrites the image or
    // keys from the snapshots as its command needs.
    return std::make_unique<AppState>(state);
}

// A full read of the keyboard, as the window's start-up read does it.
Result<StartupRead> ReadKeyboard(DeviceLink& link, const Words& words) {
    StartupRead read;
    {
        // The session lives only inside the braces, so it has ended before the read's result is
        // checked and returned.
        DeviceLink::Session session = link.Begin();
        read.status = ReadEverything(session, read.image, read.firmware);
    }
    // The error keeps its kind, so a not-connected or not-permitted failure still carries that
    // kind, only with its message wrapped in the cannot-read sentence.
    if (!read.status)
        return Error{
            SayWith(words, HX_TR("cannot read the keyboard: %1"), {read.status.error().message}),
            read.status.error().kind};
    return read;
}

// The state's snapshot takes what the keyboard returned; so do the carried fields of the live
// image when `intoLive`, else it keeps the window's unsaved edits.
Status Adopt(const StartupRead& read, AppState& state, bool intoLive) {
    // Saved because the merge also overwrites the carried fields of the live image; restoring it
    // when intoLive is false moves only the snapshot. The merge's status is returned either way.
    const DeviceImage live = state.image;
    Status merged = MergeStartupRead(read, state);
    if (!intoLive)
        state.image = live;
    return merged;
}

// Reads at most once per context: after a success the flag short-circuits later calls, while a
// failed read or merge leaves it false so the next command tries again.
Status Synchronise(RunContext& c) {
    if (c.synchronised)
        return Status::Ok();
    auto read = ReadKeyboard(c.link, c.words);
    if (!read)
        return read.error();
    // Merged with intoLive true, so the live image's carried fields also take the values just
    // read.
    if (Status adopted = Adopt(*read, c.state, true); !adopted)
        return adopted;
    c.synchronised = true;
    return Status::Ok();
}

// Maps a failing ApplyStatus to a reply. The two partial outcomes, kNotKept and kNotVerified, exit
// with kNotKept so a script can tell a send that reached the keyboard from a plain failure; the
// messages point at rerunning the command rather than at the window.
CommandReply ApplyFailure(const ApplyResult& r, const Words& words) {
    const auto failed = [&words](std::string_view sentence,
                                 std::initializer_list<std::string_view> parts = {},
                                 ExitCode code = ExitCode::kFailed) {
        return Failed(SayWith(words, sentence, parts), code);
    };
    switch (r.status) {
    case ApplyStatus::kNotConnected:
        return NoKeyboard(words);
    case ApplyStatus::kNotRead:
        return failed(HX_TR("the keyboard has not been read completely, so nothing was sent; "
                            "unplug it and plug it in again"));
    case ApplyStatus::kNotAcknowledged:
        return failed(HX_TR("the keyboard did not confirm %1 in time; what was sent before it "
                            "stays on the keyboard"),
                      {r.step});
    case ApplyStatus::kTransferFailed:
        // The detail is optional for a transfer failure; the shorter pattern avoids a bare
        // trailing colon when it is empty.
        return r.detail.empty() ? failed(HX_TR("cannot send %1"), {r.step})
                                : failed(HX_TR("cannot send %1: %2"), {r.step, r.detail});
    case ApplyStatus::kOutOfRange:
        return failed(HX_TR("%1; nothing was sent"), {r.detail});
    // A shell has no Save button: the window's sentences would send the user looking for one.
    // Running the command again sends what the keyboard lacks, as its snapshot left it out.
    case ApplyStatus::kNotKept:
        return failed(HX_TR("the keyboard confirmed the changes but does not hold all of them "
                            "(%1); run the same command again to send them again"),
                      {r.detail}, ExitCode::kNotKept);
    case ApplyStatus::kNotVerified:
        return failed(HX_TR("the changes were sent, but reading them back failed (%1: %2); run "
                            "the same command again to send what the keyboard does not hold"),
                      {r.step, r.detail}, ExitCode::kNotKept);
    // Callers call this only when the result is not ok, so any status not listed falls through to
    // a generic failure.
    default:
        return failed(HX_TR("unexpected apply result"));
    }
}

// Called only after result.ok(), so a status other than kNothingToSend means the change was sent,
// confirmed and read back.
std::string SentText(const ApplyResult& r, const std::string& what, const Words& words) {
    return SayWith(words,
                   r.status == ApplyStatus::kNothingToSend
                       ? HX_TR("%1: the keyboard already had it; nothing was sent")
                       : HX_TR("%1: sent to the keyboard; reading it back shows the keyboard "
                               "holds it"),
                   {what}) +
           "\n";
}

// Lists every HID interface with the keyboard's vendor and product ids, whether or not the link
// has one open, then tries to open each one to tell the user about access.
CommandReply List(RunContext& c) {
    std::vector<HidInterfaceInfo> found;
    for (HidInterfaceInfo& info : c.backend.Enumerate())
        if (info.vendorId == kKeyboardVendorId && info.productId == kKeyboardProductId)
            found.push_back(std::move(info));
    // With nothing found the backend note still goes to standard output, so the user can see which
    // backend was searched; the exit code is kNoKeyboard.
    if (found.empty())
        return {ExitCode::kNoKeyboard, c.backendNote.empty() ? "" : c.backendNote + "\n",
                Say(c.words, HX_TR("no keyboard found"))};
    std::string out =
        c.backendNote.empty()
            ? Say(c.words, HX_TR("HXTR-720 keyboard (04d9:a1dd)"))
            : SayWith(c.words, HX_TR("HXTR-720 keyboard (04d9:a1dd), %1"), {c.backendNote});
    out += "\n";
    // The firmware version is asked only when the link already has a device open; a failed read
    // becomes a line of output rather than a failed command. The scratch image only receives the
    // read and is dropped.
    if (c.link.DeviceOpen()) {
        FirmwareVersion firmware;
        DeviceImage scratch;
        DeviceLink::Session session = c.link.Begin();
        out += "  ";
        out += session.Read(GET_FIRMWARE_VERSION, scratch, firmware)
                   ? SayWith(c.words, HX_TR("firmware %1.%2"),
                             {std::to_string(firmware.major()), std::to_string(firmware.minor())})
                   : Say(c.words, HX_TR("firmware unknown (the keyboard did not answer)"));
        out += "\n";
    }
    std::optional<Error> refused;
    // One line an interface: its path and match key (as they are), then whether it is used and
    // may be opened (in words).
    for (const HidInterfaceInfo& info : found) {
        // An interface is the program's own when its match key contains either filter the program
        // opens by.
        const bool used = info.matchKey.find(kDeviceInterfaceFilter) != std::string::npos ||
                          info.matchKey.find(kNotifyInterfaceFilter) != std::string::npos;
        // The open only tests access; the handle goes out of scope at the end of the iteration.
        auto handle = c.backend.Open(info.path, false);
        const std::string opens =
            handle ? Say(c.words, HX_TR("may open"))
                   : SayWith(c.words, HX_TR("cannot open: %1"), {handle.error().message});
        out += "  ";
        out += used ? SayWith(c.words, HX_TR("%1  %2  (used by the program)  %3"),
                              {info.path, info.matchKey, opens})
                    : info.path + "  " + info.matchKey + "  " + opens;
        out += "\n";
        // Only the first kNotPermitted refusal of an interface the program uses is kept; a refused
        // interface it does not use leaves the exit code alone.
        if (used && !handle && handle.error().kind == ErrorKind::kNotPermitted && !refused)
            refused = handle.error();
    }
    // The listing still goes to standard output; the exit code becomes kNotPermitted, and
    // permissionHelp, if the host set one, replaces the bare error message.
    if (refused)
        return {ExitCode::kNotPermitted, out,
                c.permissionHelp ? c.permissionHelp(*refused) : refused->message};
    return Done(out);
}

// Reports from a copy adopted with the fresh read, so the report never includes the window's
// unsaved edits.
CommandReply Show(const Command& command, RunContext& c) {
    if (!c.link.DeviceOpen())
        return NoKeyboard(c.words);
    // Always a fresh read: the report is what the keyboard holds now.
    auto read = ReadKeyboard(c.link, c.words);
    if (!read)
        return Failed(read.error().message);
    auto shown = CopyOf(c.state);
    if (Status adopted = Adopt(*read, *shown, true); !adopted)
        return Failed(adopted.error().message);
    // The window's snapshot follows, so its next Save sends whatever the keyboard now lacks.
    if (c.synchronised) {
        // intoLive is false here: the window's snapshot takes the fresh read but its live edits
        // stay. When not synchronised this is skipped, since the next Synchronise reads the
        // keyboard anyway.
        if (Status adopted = Adopt(*read, c.state, false); !adopted)
            return Failed(adopted.error().message);
    }
    const KeyboardReport report = MakeReport(*shown);
    // JSON is for machines: the design's names, never the user's words.
    if (command.json && c.json)
        return Done(c.json(report));
    // Without a JSON writer in the context, a --json request falls back to the text report.
    return Done(FormatReport(report, c.words));
}

CommandReply Set(const Command& command, RunContext& c) {
    if (!c.link.DeviceOpen())
        return NoKeyboard(c.words);
    if (Status s = Synchronise(c); !s)
        return Failed(s.error().message);
    // The settings go on what the keyboard holds, not on the window's unsaved edits.
    auto work = CopyOf(c.state);
    work->image = work->imageSnapshot;
    // A setting the image refuses is a usage error (exit 2); nothing has been sent at that point.
    if (Status applied = ApplySettings(command.settings, work->image, c.words); !applied)
        return Failed(applied.error().message, ExitCode::kUsage);
    // The keys are the window's: keymap.bin is written once, with them and what the keyboard
    // now holds.
    const SaveOutcome outcome = SaveToKeyboard(c.link, *work);
    const ApplyResult& result = outcome.result;
    // A send changes the keyboard even when the overall result then fails, so the snapshot is
    // taken over whenever something was sent. Only the byte fields each setting writes go into the
    // window's image, so its other unsaved edits stay.
    if (outcome.sent()) {
        c.state.imageSnapshot = work->imageSnapshot;
        for (const FieldSetting& s : command.settings)
            for (const ByteField f : InfoOf(s.field).writes)
                CopyField(work->image, c.state.image, f);
    }
    if (!result.ok())
        return ApplyFailure(result, c.words);
    std::string what;
    // Joins each setting's text with ", " for the success message, in the order the settings were
    // given.
    for (const FieldSetting& s : command.settings)
        what += (what.empty() ? "" : ", ") + SettingText(s);
    // The keyboard step succeeded by now; a failed keymap.bin write still fails the command, with
    // a message that says the keyboard has the settings.
    if (!outcome.keymapFile)
        return Failed(SayWith(c.words, HX_TR("the keyboard has the settings, but %1"),
                              {outcome.keymapFile.error().message}));
    return Done(SentText(result, what, c.words));
}

// NAME is a profile of the folder; anything with a slash is a file.
bool IsFileArgument(const std::string& argument) {
    // Example: "work" names a profile of the folder, while "./work" or "a/b" is read as a file.
    return argument.find('/') != std::string::npos;
}

// Names joined with ", " for messages; an empty folder gives the translated "none".
std::string ProfileNames(const std::vector<ProfileEntry>& list, const Words& words) {
    std::string names;
    for (const ProfileEntry& e : list)
        names += (names.empty() ? "" : ", ") + e.name;
    return names.empty() ? Say(words, HX_TR("none")) : names;
}

// The profile is read into a copy before any device check, so a missing or bad profile fails
// without touching the keyboard, even with no keyboard attached.
CommandReply LoadProfile(const Command& command, RunContext& c) {
    const std::filesystem::path folder = ProfileFolderOf(c.state.folders);
    auto work = CopyOf(c.state);
    std::string label;
    if (IsFileArgument(command.argument)) {
        // A file's blocks are read against the state's key table snapshot, and both image and key
        // table come from the file.
        auto blocks = ReadProfileBlocks(command.argument, c.state.keysSnapshot);
        if (!blocks)
            return Failed(blocks.error().message);
        work->image = blocks->image;
        work->keys = *blocks->keys;
        label = command.argument;
    } else {
        const std::string name = NormaliseTypedName(command.argument);
        auto list = ScanProfiles(folder);
        if (!list)
            return Failed(list.error().message);
        const ProfileEntry entry{name, ProfilePath(folder, name)};
        // The typed name must be valid and its whole entry, name and path, must be in the scanned
        // list; otherwise the message lists the profiles that are there.
        if (!ValidateProfileName(name) ||
            std::find(list->begin(), list->end(), entry) == list->end())
            return Failed(SayWith(c.words, HX_TR("no profile \"%1\" in %2 (profiles: %3)"),
                                  {name, folder.string(), ProfileNames(*list, c.words)}));
        // As the profile manager opens it: loaded into the live blocks and stored back.
        work->keys = work->keysSnapshot;
        if (Status opened = OpenProfile(entry.path, folder, entry, *work); !opened)
            return Failed(opened.error().message);
        label = SayWith(c.words, HX_TR("profile \"%1\""), {name});
    }
    // Device checks come only after the profile has been read, so a bad profile name is reported
    // before a missing keyboard.
    if (!c.link.DeviceOpen())
        return NoKeyboard(c.words);
    if (Status s = Synchronise(c); !s)
        return Failed(s.error().message);
    // The copy was taken before the keyboard was read; it stands on that read now.
    work->keyboardRead = c.state.keyboardRead;
    // SaveToKeyboard sends what differs from these snapshots, so they must be the ones the read
    // has just filled, not the copy's older ones.
    work->imageSnapshot = c.state.imageSnapshot;
    work->keysSnapshot = c.state.keysSnapshot;
    // Then Save, as the window's: only what differs is sent, every write confirmed and read
    // back.
    const SaveOutcome outcome = SaveToKeyboard(c.link, *work);
    const ApplyResult& result = outcome.result;
    // After a send the window takes the profile's whole image and key table, unlike Set, which
    // copies back only the fields it wrote.
    if (outcome.sent()) {
        c.state.image = work->image;
        c.state.imageSnapshot = work->imageSnapshot;
        c.state.keys = work->keys;
        c.state.keysSnapshot = work->keysSnapshot;
    }
    if (!result.ok())
        return ApplyFailure(result, c.words);
    if (!outcome.keymapFile)
        return Failed(SayWith(c.words, HX_TR("the keyboard has the profile, but %1"),
                              {outcome.keymapFile.error().message}));
    return Done(SentText(result, label, c.words));
}

// Writes what the keyboard holds, with the key table as last saved, into a folder profile; nothing
// here calls SaveToKeyboard.
CommandReply SaveProfile(const Command& command, RunContext& c) {
    const std::filesystem::path folder = ProfileFolderOf(c.state.folders);
    const std::string name = NormaliseTypedName(command.argument);
    // The name is normalised before it is checked, and an invalid name exits as a usage error.
    if (Status valid = ValidateProfileName(name, c.words); !valid)
        return Failed(valid.error().message, ExitCode::kUsage);
    auto list = ScanProfiles(folder);
    if (!list)
        return Failed(list.error().message);
    const ProfileEntry entry{name, ProfilePath(folder, name)};
    const bool listed = std::find(list->begin(), list->end(), entry) != list->end();
    // A new name whose file already sits in the folder but is not a listed profile is refused, so
    // the save does not write over a file the scan did not list.
    if (!listed && ProfileNameTaken(folder, *list, name))
        return Failed(SayWith(c.words,
                              HX_TR("\"%1\" is already in the profile folder and is not one of "
                                    "its listed profiles; nothing was saved"),
                              {entry.path.string()}));
    // Saving over a listed profile is allowed even at kMaxProfiles; only adding a new one is
    // limited.
    if (!listed && list->size() >= kMaxProfiles)
        return Failed(SayWith(c.words,
                              HX_TR("there are already %1 profiles (%2); save into one of them "
                                    "or delete one"),
                              {std::to_string(kMaxProfiles), ProfileNames(*list, c.words)}));
    if (!c.link.DeviceOpen())
        return NoKeyboard(c.words);
    if (Status s = Synchronise(c); !s)
        return Failed(s.error().message);
    std::error_code ec;
    // The error_code overload does not throw; ec is not examined afterwards, so the outcome rests
    // on SaveIntoProfile.
    std::filesystem::create_directories(folder, ec);
    // What the keyboard holds, with the key table as last saved.
    auto work = CopyOf(c.state);
    work->image = work->imageSnapshot;
    // Keys come from the snapshot, so the window's unsaved key edits do not go into the profile.
    work->keys = work->keysSnapshot;
    if (Status saved = SaveIntoProfile(folder, entry, *work); !saved)
        return Failed(saved.error().message);
    return Done(SayWith(c.words, HX_TR("saved the keyboard's settings into profile \"%1\" (%2)"),
                        {name, entry.path.string()}) +
                "\n");
}

// ResetKeyboardAndState resets the device and the shared state together; both the device and the
// keymap.bin outcome are checked.
CommandReply Reset(RunContext& c) {
    if (!c.link.DeviceOpen())
        return NoKeyboard(c.words);
    const ResetOutcome outcome = ResetKeyboardAndState(c.link, c.state);
    // A not-connected error during the reset gives the same no-keyboard reply as the early check.
    if (!outcome.device && outcome.device.error().kind == ErrorKind::kNotConnected)
        return NoKeyboard(c.words);
    if (!outcome.device)
        return Failed(
            SayWith(c.words, HX_TR("factory reset failed: %1"), {outcome.device.error().message}));
    if (!outcome.keymapFile)
        return Failed(SayWith(c.words, HX_TR("the keyboard was reset, but %1"),
                              {outcome.keymapFile.error().message}));
    // Marked synchronised only after both the device and keymap.bin steps succeeded, so later
    // commands in this context skip the read.
    c.synchronised = true;
    return Done(Say(c.words, HX_TR("the keyboard is back to its factory settings")) + "\n");
}

} // namespace

// One handler per Action; the final return covers a value outside the enum and answers with a
// usage error.
CommandReply RunCommand(const Command& command, RunContext& context) {
    switch (command.action) {
    case Action::kList:
        return List(context);
    case Action::kShow:
        return Show(command, context);
    case Action::kLoadProfile:
        return LoadProfile(command, context);
    case Action::kSaveProfile:
        return SaveProfile(command, context);
    case Action::kSet:
        return Set(command, context);
    case Action::kFactoryReset:
        return Reset(context);
    }
    return Failed(Say(context.words, HX_TR("unknown command")), ExitCode::kUsage);
}

} // namespace hx::cli
