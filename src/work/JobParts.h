#pragma once

#include "work/JobCopy.h"

namespace hx {

// What each keyboard job reads from the state and leaves changed in it, and whether the window
// may edit while it runs: every job's end merges exactly its `writes`.
namespace job {

// A read of the keyboard works on the image and what says what the keyboard holds. An arrival's
// read leaves the keyboard's side; a resume's only whether it read, the snapshot following the
// drift question. The image each reads goes to the drift question, never into the live image.
inline constexpr JobParts kArrivalRead{part::kImage | part::kKeyboardSide, part::kKeyboardSide};
inline constexpr JobParts kResumeRead{part::kImage | part::kKeyboardSide, part::kReadStatus};
// A keyboard not read before the job: the window took no edit (none is taken before a read), so
// what the read found is what the window shows.
inline constexpr JobParts kReadOfUnread{part::kImage | part::kKeyboardSide,
                                        part::kImage | part::kKeyboardSide};

// Save reads the live blocks and what the keyboard holds; it leaves the snapshots (the key
// table's taken once something was sent) and the live image's Windows-key bits, stamped for
// sending.
inline constexpr JobParts kSave{part::kImage | part::kKeys | part::kKeyboardSide |
                                    part::kKeysSnapshot,
                                part::kImage | part::kKeyboardSide | part::kKeysSnapshot};

// A profile put on the keyboard leaves the live blocks and both snapshots.
inline constexpr StateParts kProfileWrites =
    part::kImage | part::kKeys | part::kKeyboardSide | part::kKeysSnapshot;
// A factory reset replaces every block the keyboard and keymap.bin describe.
inline constexpr JobParts kFactoryReset{part::kAll, kProfileWrites | part::kCustomised, true};

// The commands a later start hands the window.
inline constexpr JobParts kListCommand{part::kNone, part::kNone};
inline constexpr JobParts kShowCommand{part::kAll, part::kImage | part::kKeyboardSide};
inline constexpr JobParts kSetCommand{part::kAll, part::kImage | part::kKeyboardSide};
inline constexpr JobParts kLoadProfileCommand{part::kAll, kProfileWrites};
inline constexpr JobParts kSaveProfileCommand{part::kAll, part::kImage | part::kKeyboardSide};

} // namespace job
} // namespace hx
