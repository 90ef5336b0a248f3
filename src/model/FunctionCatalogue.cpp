/*
 * Holds the basic functions a key can be assigned, each as a display name and the four remap bytes
 * stored for it, and the tree the assignment dialog is built from. Lookups run from a chosen name
 * to its bytes and from stored bytes back to a function. The first byte matches the remap kinds:
 * REMAP_KEYS (0x00) for key combinations and REMAP_CONSUMER (0x03) for consumer usages, whose
 * usage is stored low byte first, so 0x0223 is written 0x23, 0x02.
 */
#include "model/FunctionCatalogue.h"

#include "common/Tr.h"

#include <algorithm>

namespace hx {

// Key combinations are Left Windows / Ctrl / Alt device codes with one or two keys; the rest are
// consumer usages, low byte first.
const std::array<FunctionEntry, kFunctionCount> kFunctionCatalogue{{
    {HX_TR16("Пошук"), {0x00, 0xE3, 0x09, 0x00}},                            // LWin + F
    {HX_TR16("Функціонування"), {0x00, 0xE3, 0x15, 0x00}},                   // LWin + R
    {HX_TR16("Мультимедійний програвач"), {0x03, 0x00, 0x83, 0x01}},         // usage 0x0183
    {HX_TR16("Попередній"), {0x03, 0x00, 0xB6, 0x00}},                       // usage 0x00B6
    {HX_TR16("Далі"), {0x03, 0x00, 0xB5, 0x00}},                             // usage 0x00B5
    {HX_TR16("Play/Pause (Відтворення / Пауза)"), {0x03, 0x00, 0xCD, 0x00}}, // usage 0x00CD
    {HX_TR16("Stop (Стоп)"), {0x03, 0x00, 0xB7, 0x00}},                      // usage 0x00B7
    {HX_TR16("Vol+ (збільшити гучність)"), {0x03, 0x00, 0xE9, 0x00}},        // usage 0x00E9
    {HX_TR16("Vol- (зменшити гучність)"), {0x03, 0x00, 0xEA, 0x00}},         // usage 0x00EA
    {HX_TR16("Вимкнути звук"), {0x03, 0x00, 0xE2, 0x00}},                    // usage 0x00E2
    {HX_TR16("Новий"), {0x00, 0xE0, 0x11, 0x00}},                            // LCtrl + N
    {HX_TR16("Вирізати"), {0x00, 0xE0, 0x1B, 0x00}},                         // LCtrl + X
    {HX_TR16("Скопіювати"), {0x00, 0xE0, 0x06, 0x00}},                       // LCtrl + C
    {HX_TR16("Вставити"), {0x00, 0xE0, 0x19, 0x00}},                         // LCtrl + V
    {HX_TR16("Зберегти"), {0x00, 0xE0, 0x16, 0x00}},                         // LCtrl + S
    {HX_TR16("Друкувати"), {0x00, 0xE0, 0x13, 0x00}},                        // LCtrl + P
    {HX_TR16("Вибрати все"), {0x00, 0xE0, 0x04, 0x00}},                      // LCtrl + A
    {HX_TR16("Розгорнути"), {0x00, 0xE2, 0x2C, 0x1B}},                       // LAlt + Space + X
    {HX_TR16("Згорнути"), {0x00, 0xE2, 0x2C, 0x11}},                         // LAlt + Space + N
    {HX_TR16("Мій комп'ютер"), {0x03, 0x00, 0x94, 0x01}},                    // usage 0x0194
    {HX_TR16("Управління"), {0x00, 0xE0, 0xE2, 0x4C}},       // LCtrl + LAlt + Delete
    {HX_TR16("Головна сторінка"), {0x03, 0x00, 0x23, 0x02}}, // usage 0x0223
    {HX_TR16("Закрити вікно"), {0x00, 0xE2, 0x3D, 0x00}},    // LAlt + F4
}};

// Non-category texts repeat the catalogue names instead of referring to them. FindFunctionByName
// compares exact strings, so a text changed here but not in kFunctionCatalogue, or the reverse,
// finds no function. A child row belongs to the nearest category above it, and the row after the
// last Windows child is a root again.
const std::array<FunctionTreeItem, kFunctionTreeSize> kFunctionTree{{
    {HX_TR16("Пошук"), false, false},
    {HX_TR16("Функціонування"), false, false},
    {HX_TR16("Мультимедіа"), false, true},
    {HX_TR16("Мультимедійний програвач"), true, false},
    {HX_TR16("Попередній"), true, false},
    {HX_TR16("Далі"), true, false},
    {HX_TR16("Play/Pause (Відтворення / Пауза)"), true, false},
    {HX_TR16("Stop (Стоп)"), true, false},
    {HX_TR16("Vol+ (збільшити гучність)"), true, false},
    {HX_TR16("Vol- (зменшити гучність)"), true, false},
    {HX_TR16("Вимкнути звук"), true, false},
    {HX_TR16("Клавіша швидкого вибору команд"), false, true},
    {HX_TR16("Новий"), true, false},
    {HX_TR16("Вирізати"), true, false},
    {HX_TR16("Скопіювати"), true, false},
    {HX_TR16("Вставити"), true, false},
    {HX_TR16("Зберегти"), true, false},
    {HX_TR16("Друкувати"), true, false},
    {HX_TR16("Вибрати все"), true, false},
    {u"Windows", false, true},
    {HX_TR16("Розгорнути"), true, false},
    {HX_TR16("Згорнути"), true, false},
    {HX_TR16("Мій комп'ютер"), false, false},
    {HX_TR16("Управління"), false, false},
    {HX_TR16("Головна сторінка"), false, false},
    {HX_TR16("Закрити вікно"), false, false},
}};

const FunctionEntry* FindFunctionByName(std::u16string_view name) {
    const auto it = std::ranges::find(kFunctionCatalogue, name, &FunctionEntry::name);
    // The pointer refers into a namespace-scope array, so it stays valid for the whole run.
    return it == kFunctionCatalogue.end() ? nullptr : &*it;
}

const FunctionEntry* FindFunctionByBytes(const RemapBytes& bytes) {
    // All four bytes are compared. The 23 entries all differ, so at most one matches, and a remap
    // entry not in the catalogue gives nullptr.
    const auto it = std::ranges::find(kFunctionCatalogue, bytes, &FunctionEntry::bytes);
    return it == kFunctionCatalogue.end() ? nullptr : &*it;
}

bool IsFunctionCategory(std::u16string_view text) {
    return std::ranges::any_of(kFunctionTree, [&](const FunctionTreeItem& item) {
        // Only the three items flagged as categories count. A function name returns false even
        // though it also appears in the tree.
        return item.category && item.text == text;
    });
}

} // namespace hx
