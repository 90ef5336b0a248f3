/*
 * Edits a macro's two parallel byte lists, the device list and the key list, always together so
 * that the same event has the same position and size in both. Event sizes are read from the device
 * list. An event is short or long depending on whether it carries the long delay form. Inserting,
 * removing and delay changes shift bytes with the gap helpers, then call ResetFirstDelay on both
 * lists. EventLineRefs maps the stored events to the lines the event list shows.
 */
#include "ui/macro/WorkingEvents.h"

#include <algorithm>

namespace hx {
namespace {

// The bytes a long event has beyond a short one; removing or adding them switches an event between
// the two forms.
constexpr std::size_t kLongExtra = eventlist::kLongEventSize - eventlist::kShortEventSize;

// Moves bytes from `position` on towards the end by `count`; the bytes pushed past the end are
// lost (callers check the room first), the gap is left for the caller to fill.
void OpenGap(std::span<std::uint8_t> list, std::size_t position, std::size_t count) {
    // copy_backward is needed because the ranges overlap and the bytes move towards the end.
    std::copy_backward(list.begin() + position, list.end() - count, list.end());
}

// Takes `count` bytes out at `position` and zero-fills the end.
void CloseGap(std::span<std::uint8_t> list, std::size_t position, std::size_t count) {
    // The tail moves towards the front, so a forward copy is correct even though the ranges
    // overlap.
    std::copy(list.begin() + position + count, list.end(), list.begin() + position);
    std::fill(list.end() - count, list.end(), std::uint8_t{0});
}

// Keeps only the release bit of the flag and puts the delay field in the other bits.
std::uint8_t WithDelayField(std::uint8_t flag, std::uint8_t field) {
    return static_cast<std::uint8_t>((flag & eventlist::kReleaseBit) | field);
}

void ResetFirstDelays(WorkingEvents& events) {
    ResetFirstDelay(events.device);
    ResetFirstDelay(events.key);
}

} // namespace

std::vector<EventLineRef> EventLineRefs(std::span<const std::uint8_t> deviceEvents) {
    std::vector<EventLineRef> refs;
    for (const StoredEvent& e : StoredEvents(deviceEvents)) {
        // An event that LinesOf counts as two lines gets an extra ref with true, placed before its
        // own line.
        if (LinesOf(e) == 2)
            refs.push_back({e.position, true});
        refs.push_back({e.position, false});
    }
    return refs;
}

bool InsertEventBytes(WorkingEvents& events, std::size_t position, std::uint8_t flag,
                      std::uint8_t vk, std::uint8_t deviceCode) {
    // Refuses a zero key or device code, a position past End(), or a lack of room for a short
    // event; neither list is touched then.
    if (vk == 0 || deviceCode == 0 || position > events.End() ||
        !events.HasRoomFor(eventlist::kShortEventSize))
        return false;
    for (auto [list, keyByte] :
         {std::pair{std::span(events.device), deviceCode}, std::pair{std::span(events.key), vk}}) {
        OpenGap(list, position, eventlist::kShortEventSize);
        // The device list gets the device code and the key list gets vk, at the same offset.
        list[position] = flag;
        list[position + 1] = keyByte;
    }
    ResetFirstDelays(events);
    return true;
}

std::size_t WriteEventAt(WorkingEvents& events, std::size_t position, const MacroEvent& event,
                         std::uint8_t deviceCode) {
    if (event.key == 0 || deviceCode == 0 || position > events.device.size())
        return 0;
    MacroEvent onDevice = event;
    onDevice.key = deviceCode;
    const std::size_t written = WriteEvent(onDevice, std::span(events.device).subspan(position));
    // The key list is written only when the device write succeeded, so a refused event leaves both
    // lists unchanged. The return value is the byte count written, or 0.
    if (written != 0)
        WriteEvent(event, std::span(events.key).subspan(position));
    return written;
}

void RemoveEventAt(WorkingEvents& events, std::size_t position) {
    const auto e = EventAt(events.device, position);
    if (!e)
        return;
    // Both lists lose the size the device list gives, which keeps them aligned. A position holding
    // no event changes nothing.
    CloseGap(events.device, position, e->size);
    CloseGap(events.key, position, e->size);
    ResetFirstDelays(events);
}

void RemoveDelayAt(WorkingEvents& events, std::size_t position) {
    const auto e = EventAt(events.device, position);
    if (!e)
        return;
    for (std::span<std::uint8_t> list : {std::span(events.device), std::span(events.key)}) {
        // A long event also drops its extra bytes, so it becomes short with no delay.
        list[position] = WithDelayField(list[position], eventlist::kNoDelay);
        if (e->size == eventlist::kLongEventSize)
            CloseGap(list, position + eventlist::kShortEventSize, kLongExtra);
    }
    ResetFirstDelays(events);
}

bool SetEventDelay(WorkingEvents& events, std::size_t position, std::uint16_t delay) {
    const auto e = EventAt(events.device, position);
    if (!e)
        return false;
    // A delay below kNoDelay + 1 is raised to it, so this function can never set "no delay".
    delay = std::clamp<std::uint16_t>(delay, eventlist::kNoDelay + 1, eventlist::kMaxDelay);
    const bool isLong = e->size == eventlist::kLongEventSize;
    // A delay that fits the flag's field is stored there, and a long event shrinks back to the
    // short form.
    if (delay <= eventlist::kMaxShortDelay) {
        for (std::span<std::uint8_t> list : {std::span(events.device), std::span(events.key)}) {
            list[position] = WithDelayField(list[position], static_cast<std::uint8_t>(delay));
            if (isLong)
                CloseGap(list, position + eventlist::kShortEventSize, kLongExtra);
        }
    } else {
        // The room after the list's end is not enough: an event a damaged list holds past its
        // end marker may sit where the longer form does not fit.
        if (!isLong && (!events.HasRoomFor(kLongExtra) ||
                        position + eventlist::kLongEventSize > events.device.size()))
            return false;
        // The long form marks the flag and stores the delay big-endian in bytes 2 and 3: a delay
        // of 300 taking this path is stored as 0x01, 0x2C.
        for (std::span<std::uint8_t> list : {std::span(events.device), std::span(events.key)}) {
            if (!isLong)
                OpenGap(list, position + eventlist::kShortEventSize, kLongExtra);
            list[position] = WithDelayField(list[position], eventlist::kLongFormMarker);
            list[position + 2] = static_cast<std::uint8_t>(delay >> 8);
            list[position + 3] = static_cast<std::uint8_t>(delay & 0xFF);
        }
    }
    // Every successful change ends by resetting the first delay of both lists.
    ResetFirstDelays(events);
    return true;
}

} // namespace hx
