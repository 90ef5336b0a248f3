/*
 * Checks that sentences from the command parser, the setting rules and the keyboard report pass
 * through a words function whole, with their values filled in once. Bracketed is passed as that
 * function: it reorders two templates, relabels one label and brackets everything else. That way,
 * a sentence built from fragments or a value sent through the words shows up in the expected
 * string. MessageWords runs one case per kMessageRows entry. The ReportWords tests format one
 * sample report in English and through Bracketed, and also write remap entries into a factory
 * image to check the kind, target and phrase of each changed key.
 */
#include "cli/Command.h"
#include "cli/KeyboardReport.h"
#include "model/SettingFields.h"
#include "model/DefaultRemapTable.h"
#include "model/RemapEntry.h"
#include "sim/VirtualKeyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hx::cli {
namespace {

// A language that puts every text it is asked in brackets, and says a few sentences its own
// way: the values the other way round, a label of another script. A text the command line made
// of pieces, or a value that went through the words, shows in the result.
std::string Bracketed(std::string_view text) {
    // Swapping %1 and %2 catches a filler that substitutes by position in the English text rather
    // than by marker. For example, brightness=99 must come out as brightness <- '99' (0..50).
    if (text == "bad value '%1' for %2: expected %3")
        return "%2 <- '%1' (%3)";
    if (text == "%1 of %2")
        return "%2 > %1";
    if (text == "effect:")
        return "ефект:";
    // Every other text is bracketed, so each piece said separately shows its own pair of brackets.
    return "[" + std::string(text) + "]";
}

std::string MessageOf(const Status& status) {
    // Success gives (accepted) rather than an empty string, so a row that expects an error fails
    // with a readable value.
    return status ? "(accepted)" : status.error().message;
}
template <class T> std::string MessageOf(const Result<T>& result) {
    return result ? "(accepted)" : result.error().message;
}

struct MessageRow {
    const char* name;
    std::function<std::string()> message;
    std::string expected;
};

// A captureless lambda converts to this function pointer; it edits a default CommandFlags, so each
// row sets only the flags it tests.
CommandFlags Flags(void (*given)(CommandFlags&)) {
    CommandFlags flags;
    given(flags);
    return flags;
}

std::string Applied(std::vector<std::string> texts) {
    // Parsing uses the default words, so only ApplySettings speaks through Bracketed. A parse
    // failure is marked (not parsed) and so cannot match any row's expected text.
    auto settings = ParseSettings(texts);
    if (!settings)
        return "(not parsed) " + settings.error().message;
    DeviceImage image; // game mode off
    return MessageOf(ApplySettings(*settings, image, Bracketed));
}

const MessageRow kMessageRows[] = {
    {"JsonWithoutShow",
     [] {
         return MessageOf(CommandFrom(Flags([](CommandFlags& f) { f.json = true; }), Bracketed));
     },
     "[--json goes with --show]"},
    {"TwoCommands",
     [] {
         return MessageOf(
             CommandFrom(Flags([](CommandFlags& f) { f.list = f.show = true; }), Bracketed));
     },
     "[give one command at a time (--list, --show, --load-profile, --save-profile, --set or "
     "--factory-reset)]"},
    {"ResetUnconfirmed",
     [] {
         return MessageOf(
             CommandFrom(Flags([](CommandFlags& f) { f.factoryReset = true; }), Bracketed));
     },
     "[--factory-reset erases every setting, key assignment and macro on the keyboard; add --yes "
     "to confirm]"},
    {"ProfileNameMissing",
     [] {
         return MessageOf(
             CommandFrom(Flags([](CommandFlags& f) { f.saveProfile = ""; }), Bracketed));
     },
     "[--save-profile needs a profile name]"},
    {"ValuesReordered",
     [] {
         return MessageOf(
             CommandFrom(Flags([](CommandFlags& f) { f.set = {"brightness=99"}; }), Bracketed));
     },
     "brightness <- '99' (0..50)"},
    {"ValueFilledOnceNeverRead", [] { return MessageOf(ParseSetting("speed=%2", Bracketed)); },
     "speed <- '%2' (0..9)"},
    {"AcceptedValuesInWords", [] { return MessageOf(ParseSetting("direction=north", Bracketed)); },
     "direction <- 'north' ([left, right, up or down])"},
    {"NoEquals", [] { return MessageOf(ParseSetting("speed", Bracketed)); },
     "[--set needs FIELD=VALUE, not 'speed']"},
    {"UnknownSetting", [] { return MessageOf(ParseSetting("volume=3", Bracketed)); },
     "[unknown setting 'volume' (settings: effect, speed, brightness, colour, direction, "
     "game-mode, win-lock, response-time, report-rate)]"},
    {"SetTwice",
     [] {
         const std::vector<std::string> texts{"speed=1", "speed=2"};
         return MessageOf(ParseSettings(texts, Bracketed));
     },
     "[speed is set twice]"},
    {"ColourTheEffectLacks",
     [] {
         return Applied({"effect=steady", "colour=multi"});
     },
     "[effect steady has no multi-colour choice]"},
    {"ColourOfAPerKeyEffect",
     [] {
         return Applied({"effect=diy2", "colour=3"});
     },
     "[effect diy2 has no colour choice (its colours are the per-key table's)]"},
    {"DirectionTheEffectLacks",
     [] {
         return Applied({"effect=radar", "direction=up"});
     },
     "[effect radar takes direction [left or right]]"},
    {"WinLockWithoutGameMode", [] { return Applied({"win-lock=on"}); },
     "[win-lock=on needs game mode on (add --set game-mode=on)]"},
};

class MessageWords : public ::testing::TestWithParam<MessageRow> {};

TEST_P(MessageWords, AreSaidWholeWithTheirValuesFilledInOnce) {
    EXPECT_EQ(GetParam().message(), GetParam().expected);
}

// The row's name becomes the test name, so names must stay unique and use only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Command, MessageWords, ::testing::ValuesIn(kMessageRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every kind of line the report has, with values a careless fill would take for marks.
KeyboardReport SampleReport() {
    KeyboardReport r;
    r.firmwareMajor = 1;
    r.firmwareMinor = 2;
    r.firmwareProblem = "firmware major version 200 out of range 0..99";
    r.badFields = {"lighting mode 221 out of range 0..55"};
    // Mode 2, its name, a label in another script, speed 3, brightness 40, colour 2 and direction
    // 0. Both expected reports show colour 2 with the second effect colour, #00FF00, and direction
    // 0 as none (0).
    r.lighting = {2, "breathing", "Режим дихання", 3, 40, 2, 0, ""};
    r.effectColours = {0xFF0000, 0x00FF00, 0x0000FF, 0, 0, 0, 0x102030};
    r.colourTables = {{0, 51, 108, 1, 0xFFFFFF, 108, {}}, {1, 52, 3, 2, 0, 105, {}}};
    r.gameMode = true;
    r.winLock = false;
    r.responseTime = 4;
    r.reportRate = 3;
    KeyChangeReport esc;
    esc.key = "Esc";
    esc.kind = "function";
    esc.said = {"Пошук", {}};
    KeyChangeReport a;
    a.key = "A";
    a.kind = "macro";
    // The argument 50%1 off carries a marker, and both expected lines keep it, so arguments are
    // inserted once and never refilled.
    a.said = {"macro slot %1 \"%2\"", {"0", "50%1 off"}};
    a.enabled = false;
    KeyChangeReport b;
    b.key = "B";
    b.kind = "combination";
    // With the third value false, this phrase comes out unbracketed under Bracketed, while the
    // phrase for Esc is bracketed.
    b.said = {"%1", {"LCtrl + %1"}, false};
    r.changedKeys = {esc, a, b};
    // Slot 0 has an empty name, printed as (unnamed); the name %2 boost in slot 3 must survive
    // literally.
    r.macros = {{0, "", 2, {{false, 5, 4, "A"}, {true, 1, 4, "A"}}},
                {3, "%2 boost", 1, {{false, 1, 5, "B"}}}};
    return r;
}

TEST(ReportWords, EnglishIsTheDesignsWordsAsScriptsReadThem) {
    // Labels are padded to a 16-character column; effect colours: is 15 characters long, so it
    // gets one space.
    EXPECT_EQ(FormatReport(SampleReport()),
              "Bad value: firmware major version 200 out of range 0..99 (the keyboard's own "
              "report; nothing is sent for it and no firmware update is offered)\n"
              "Bad value: lighting mode 221 out of range 0..55 (a Save or --set sends a valid "
              "one)\n"
              "Firmware 1.2\n"
              "Lighting\n"
              "  effect:         breathing (mode 2, \"Режим дихання\")\n"
              "  speed:          3 of 0..9\n"
              "  brightness:     40 of 0..50\n"
              "  colour:         2 (#00FF00)\n"
              "  direction:      none (0)\n"
              "  effect colours: 1 #FF0000  2 #00FF00  3 #0000FF  4 #000000  5 #000000  6 #000000  "
              "7 #102030\n"
              "DIY colour tables\n"
              "  diy1:           108 keys lit, 1 colour, most keys #FFFFFF (108)\n"
              "  diy2:           3 keys lit, 2 colours, most keys #000000 (105)\n"
              "Performance\n"
              "  game mode:      on\n"
              "  win lock:       off\n"
              "  response time:  8 ms\n"
              "  report rate:    3 of 0..3\n"
              "Keys changed from factory: 3\n"
              "  Esc:            function: Пошук\n"
              "  A:              macro: macro slot 0 \"50%1 off\" (disabled)\n"
              "  B:              combination: LCtrl + %1\n"
              "Macros on the keyboard: 2\n"
              "  slot 0:         (unnamed), repeat 2: 5 ms, press A, release A\n"
              "  slot 3:         \"%2 boost\", repeat 1: press B\n");
}

TEST(ReportWords, SentencesAndLabelsAreSaidWholeValuesStayAsTheKeyboardHoldsThem) {
    // Padding counts characters, not bytes: the six-character label ефект: gets ten spaces like an
    // English label, and a bracketed label wider than the column gets a single space. Nested
    // brackets show which pieces were said separately, such as each macro step, while numbers,
    // colours and key names stay bare.
    EXPECT_EQ(FormatReport(SampleReport(), Bracketed),
              "[Bad value: firmware major version 200 out of range 0..99 (the keyboard's own "
              "report; nothing is sent for it and no firmware update is offered)]\n"
              "[Bad value: lighting mode 221 out of range 0..55 (a Save or --set sends a valid "
              "one)]\n"
              "[Firmware 1.2]\n"
              "[Lighting]\n"
              "  ефект:          [breathing (mode 2, \"[Режим дихання]\")]\n"
              "  [speed:]        0..9 > 3\n"
              "  [brightness:]   0..50 > 40\n"
              "  [colour:]       2 (#00FF00)\n"
              "  [direction:]    [none (0)]\n"
              "  [effect colours:] 1 #FF0000  2 #00FF00  3 #0000FF  4 #000000  5 #000000  6 "
              "#000000  7 #102030\n"
              "[DIY colour tables]\n"
              "  diy1:           [108 keys lit, 1 colour, most keys #FFFFFF (108)]\n"
              "  diy2:           [3 keys lit, 2 colours, most keys #000000 (105)]\n"
              "[Performance]\n"
              "  [game mode:]    on\n"
              "  [win lock:]     off\n"
              "  [response time:] [8 ms]\n"
              "  [report rate:]  0..3 > 3\n"
              "[Keys changed from factory: 3]\n"
              "  Esc:            function: [Пошук]\n"
              "  A:              [macro: [macro slot 0 \"50%1 off\"] (disabled)]\n"
              "  B:              combination: LCtrl + %1\n"
              "[Macros on the keyboard: 2]\n"
              "  [slot 0:]       [(unnamed), repeat 2: [5 ms, [press A]], [release A]]\n"
              "  [slot 3:]       [\"%2 boost\", repeat 1: [press B]]\n");
}

// What a changed key does: the design's words for JSON, the same phrase for people.
struct TargetRow {
    const char* name;
    RemapBytes entry;
    const char* kind;
    const char* target;
    const char* said; // in Bracketed
};

// In ConsumerUsage the third and fourth bytes give the usage low byte first, so 0x34 then 0x12 is
// reported as 0x1234. RawEntry is expected back as all four bytes.
const TargetRow kTargetRows[] = {
    {"NoKey", {REMAP_KEYS, 0, 0, 0}, "key", "nothing", "[nothing]"},
    {"ConsumerUsage",
     {REMAP_CONSUMER, 0, 0x34, 0x12},
     "media",
     "consumer usage 0x1234",
     "[consumer usage 0x1234]"},
    {"MacroWithoutName", {REMAP_MACRO, 1, 7, 0}, "macro", "macro slot 7", "[macro slot 7]"},
    {"LaunchWithoutPath",
     {REMAP_NOTIFY, 0, 0x41, 0},
     "launch",
     "launch (no path stored in keymap.bin)",
     "[launch (no path stored in keymap.bin)]"},
    {"FnFunction", {REMAP_FN, 0, 0, 0}, "factory", "the Fn function", "[the Fn function]"},
    {"RawEntry",
     {0x07, 0x01, 0x02, 0x03},
     "raw",
     "entry 0x07 0x01 0x02 0x03",
     "[entry 0x07 0x01 0x02 0x03]"},
};

TEST(ReportWords, ChangedKeysKeepTheDesignsWordsForJsonAndAPhraseForPeople) {
    auto state = std::make_unique<AppState>();
    state->imageSnapshot = sim::FactoryMemory().image;
    const std::size_t firstKey = 1; // Esc's neighbours on, one row each
    for (std::size_t i = 0; i < std::size(kTargetRows); ++i)
        WriteRemapEntry(state->imageSnapshot, firstKey + i, kTargetRows[i].entry);
    const KeyboardReport report = MakeReport(*state);
    // Every written entry must count as a change from the factory image; a row equal to its key's
    // factory entry would shorten the list and stop the test here.
    ASSERT_EQ(report.changedKeys.size(), std::size(kTargetRows));
    for (std::size_t i = 0; i < std::size(kTargetRows); ++i) {
        const TargetRow& row = kTargetRows[i];
        const KeyChangeReport& key = report.changedKeys[i];
        EXPECT_EQ(key.kind, row.kind) << row.name;
        EXPECT_EQ(key.target, row.target) << row.name;
        // Said renders the stored phrase through Bracketed, so the wording for people is checked
        // apart from the kind and target.
        EXPECT_EQ(Said(Bracketed, key.said), row.said) << row.name;
    }
}

} // namespace
} // namespace hx::cli
