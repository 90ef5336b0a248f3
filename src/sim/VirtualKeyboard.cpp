/*
 * Wraps a DeviceCore held by shared pointer and forwards each call to it. Backends made by
 * MakeBackend share the same core and can outlive the keyboard, so the destructor flushes and
 * unplugs the core rather than only releasing it.
 */
#include "sim/VirtualKeyboard.h"

#include "sim/DeviceCore.h"
#include "sim/Endpoints.h"
#include "sim/StateFile.h"

namespace hx::sim {

VirtualKeyboard::VirtualKeyboard(KeyboardMemory memory, const Clock* clock,
                                 const KeyboardDescription& keyboard)
    : core_(std::make_shared<DeviceCore>(std::move(memory), clock, keyboard)) {}

VirtualKeyboard::~VirtualKeyboard() {
    // Every confirmed write reaches the state file before the keyboard goes.
    core_->FlushPersisted();
    // Handles keep the core alive; without the keyboard they must fail, not wait forever.
    core_->Unplug();
}

// Each backend holds its own reference to the core, so its transfers reach the same memory, faults
// and counters as this object.
std::unique_ptr<HidBackend> VirtualKeyboard::MakeBackend() {
    return MakeSimBackend(core_);
}

KeyboardMemory VirtualKeyboard::Memory() const {
    return core_->Memory();
}

void VirtualKeyboard::SetMemory(const KeyboardMemory& memory) {
    core_->SetMemory(memory);
}

void VirtualKeyboard::PressKey(std::size_t keyIndex) {
    core_->PressKey(keyIndex);
}

void VirtualKeyboard::SetFaults(const Faults& faults) {
    core_->SetFaults(faults);
}

void VirtualKeyboard::Unplug() {
    core_->Unplug();
}

void VirtualKeyboard::Replug() {
    core_->Replug();
}

bool VirtualKeyboard::Plugged() const {
    return core_->Plugged();
}

std::vector<Violation> VirtualKeyboard::Violations() const {
    return core_->Violations();
}

void VirtualKeyboard::ClearViolations() {
    core_->ClearViolations();
}

std::size_t VirtualKeyboard::RejectedReports() const {
    return core_->RejectedReports();
}

std::size_t VirtualKeyboard::Transfers() const {
    return core_->Transfers();
}

std::size_t VirtualKeyboard::AcksSent() const {
    return core_->AcksSent();
}

Status VirtualKeyboard::SaveState(const std::filesystem::path& file) const {
    return core_->SaveMemoryTo(file);
}

// Static: it only reads the file and leaves this keyboard's memory untouched; passing the result
// to SetMemory applies it.
Result<KeyboardMemory> VirtualKeyboard::LoadState(const std::filesystem::path& file) {
    return LoadMemory(file);
}

void VirtualKeyboard::PersistTo(const std::filesystem::path& file) {
    core_->SetPersistFile(file);
}

void VirtualKeyboard::FlushPersisted() {
    core_->FlushPersisted();
}

} // namespace hx::sim
