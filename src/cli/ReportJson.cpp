/*
 * Turns a KeyboardReport into one indented JSON document. Small helpers each turn one sub-record
 * (lighting, a colour table, a changed key, a macro) into a QJsonObject, and ReportJson gathers
 * them under a root object that also carries the schema number. An empty string becomes JSON null
 * rather than "", and a negative macro slot becomes null too, so a reader can tell "none" from a
 * value.
 */
#include "cli/ReportJson.h"

#include "common/HexText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace hx::cli {
namespace {

// Written as the root's "schema" member so a reader can recognise the layout before reading the
// rest.
inline constexpr int kSchemaVersion = 1;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Empty text becomes null; for example, a lighting mode the effect list does not offer gives
// "effect": null and "effectName": null.
QJsonValue TextOrNull(const std::string& text) {
    return text.empty() ? QJsonValue() : QJsonValue(Text(text));
}

QString Rgb(std::uint32_t rgb) {
    return Text(RgbText(rgb));
}

QString EntryHex(const std::array<std::uint8_t, 4>& entry) {
    return QString::fromStdString(HexBytes(entry));
}

// Raw numbers and names sit side by side, so an out-of-list mode or direction still shows its
// number while its name is null.
QJsonObject Lighting(const LightingReport& l) {
    return {{"mode", l.mode},
            {"effect", TextOrNull(l.effect)},
            {"effectName", TextOrNull(l.effectName)},
            {"speed", l.speed},
            {"brightness", l.brightness},
            {"colourChoice", l.colourChoice},
            {"direction", l.direction},
            {"directionName", TextOrNull(l.directionName)}};
}

QJsonObject Table(const ColourTableReport& t) {
    QJsonArray keys;
    for (const KeyColour& k : t.keys)
        keys.append(QJsonObject{
            {"index", static_cast<int>(k.keyIndex)}, {"key", Text(k.key)}, {"colour", Rgb(k.rgb)}});
    // The std::size_t counts and indices are cast to int before they become JSON numbers.
    return {{"table", static_cast<int>(t.table)},
            {"mode", t.mode},
            {"keysLit", static_cast<int>(t.keysLit)},
            {"distinctColours", static_cast<int>(t.distinctColours)},
            {"commonColour", Rgb(t.commonColour)},
            {"commonCount", static_cast<int>(t.commonCount)},
            {"keys", keys}};
}

// macroSlot is -1 except for kind "macro", and launchKind and path are empty except for kind
// "launch", so every other kind gets null in these three members.
QJsonObject ChangedKey(const KeyChangeReport& k) {
    QJsonObject o{{"index", static_cast<int>(k.keyIndex)},
                  {"key", Text(k.key)},
                  {"kind", Text(k.kind)},
                  {"target", Text(k.target)},
                  {"enabled", k.enabled},
                  {"entry", EntryHex(k.entry)},
                  {"macroSlot", k.macroSlot < 0 ? QJsonValue() : QJsonValue(k.macroSlot)},
                  {"launchKind", TextOrNull(k.launchKind)},
                  {"path", TextOrNull(k.path)}};
    return o;
}

QJsonObject Macro(const MacroReport& m) {
    QJsonArray events;
    // Each event says "press" or "release" with the key's name, the device code and the delay,
    // kept in recorded order.
    for (const MacroEventReport& e : m.events)
        events.append(QJsonObject{{"action", e.release ? "release" : "press"},
                                  {"key", Text(e.key)},
                                  {"code", e.code},
                                  {"delayMs", e.delayMs}});
    return {{"slot", static_cast<int>(m.slot)},
            {"name", TextOrNull(m.name)},
            {"repeat", m.repeat},
            {"events", events}};
}

} // namespace

std::string ReportJson(const KeyboardReport& r) {
    QJsonArray colours;
    for (const std::uint32_t rgb : r.effectColours)
        colours.append(Rgb(rgb));
    QJsonArray tables;
    for (const ColourTableReport& t : r.colourTables)
        tables.append(Table(t));
    QJsonArray keys;
    for (const KeyChangeReport& k : r.changedKeys)
        keys.append(ChangedKey(k));
    QJsonArray macros;
    for (const MacroReport& m : r.macros)
        macros.append(Macro(m));
    // The firmware problem, when there is one, goes first in badFields, ahead of the out-of-range
    // fields, because the JSON has no member of its own for it.
    QJsonArray badFields;
    if (!r.firmwareProblem.empty())
        badFields.append(QString::fromStdString(r.firmwareProblem));
    for (const std::string& bad : r.badFields)
        badFields.append(QString::fromStdString(bad));
    // responseTime gives both the stored value and the milliseconds, twice it: a stored 4 is
    // written as {"value": 4, "ms": 8}.
    const QJsonObject root{
        {"schema", kSchemaVersion},
        {"firmware", QJsonObject{{"major", r.firmwareMajor}, {"minor", r.firmwareMinor}}},
        {"lighting", Lighting(r.lighting)},
        {"effectColours", colours},
        {"colourTables", tables},
        {"gameMode", r.gameMode},
        {"winLock", r.winLock},
        {"responseTime", QJsonObject{{"value", r.responseTime}, {"ms", 2 * r.responseTime}}},
        {"reportRate", r.reportRate},
        {"changedKeys", keys},
        {"macros", macros},
        {"badFields", badFields},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace hx::cli
