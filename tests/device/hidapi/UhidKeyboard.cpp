#include "UhidKeyboard.h"

#include "device/Commands.h"
#include "sim/Endpoints.h"

#include <fcntl.h>
#include <linux/uhid.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>

namespace hx::test {
namespace {

using namespace std::chrono_literals;

// The report descriptors, one item a line.
// clang-format off

// The command interface: one vendor collection without report ids, carrying the 64 data bytes
// of input and output reports and the 8 bytes of a feature report.
constexpr auto kCommandDescriptor = std::to_array<std::uint8_t>({
    0x06, 0x00, 0xFF,              // Usage Page (vendor 0xFF00)
    0x09, 0x01,                    // Usage (1)
    0xA1, 0x01,                    // Collection (Application)
    0x15, 0x00,                    //   Logical Minimum (0)
    0x26, 0xFF, 0x00,              //   Logical Maximum (255)
    0x75, 0x08,                    //   Report Size (8)
    0x95, kDataReportSize - 1,     //   Report Count (64)
    0x09, 0x02,                    //   Usage (2)
    0x81, 0x02,                    //   Input (Data, Variable, Absolute)
    0x09, 0x03,                    //   Usage (3)
    0x91, 0x02,                    //   Output (Data, Variable, Absolute)
    0x95, kFeatureReportSize - 1,  //   Report Count (8)
    0x09, 0x04,                    //   Usage (4)
    0xB1, 0x02,                    //   Feature (Data, Variable, Absolute)
    0xC0,                          // End Collection
});

// The notify interface: four top-level collections, so numbered reports; the fourth carries the
// acknowledgements and key notifications, as the notify filter ("col04") expects.
constexpr auto kNotifyDescriptor = std::to_array<std::uint8_t>({
    0x05, 0x01,                    // Usage Page (Generic Desktop)
    0x09, 0x06,                    // Usage (Keyboard)
    0xA1, 0x01,                    // Collection (Application)
    0x85, 0x01,                    //   Report ID (1)
    0x05, 0x07,                    //   Usage Page (Keyboard)
    0x19, 0xE0, 0x29, 0xE7,        //   Usage Minimum, Maximum (the modifiers)
    0x15, 0x00, 0x25, 0x01,        //   Logical Minimum (0), Maximum (1)
    0x75, 0x01, 0x95, 0x08,        //   Report Size (1), Count (8)
    0x81, 0x02,                    //   Input (Data, Variable, Absolute)
    0x75, 0x08, 0x95, 0x01,        //   Report Size (8), Count (1)
    0x81, 0x01,                    //   Input (Constant): the reserved byte
    0x95, 0x06,                    //   Report Count (6)
    0x26, 0xFF, 0x00,              //   Logical Maximum (255)
    0x19, 0x00, 0x2A, 0xFF, 0x00,  //   Usage Minimum (0), Maximum (255)
    0x81, 0x00,                    //   Input (Data, Array): the keys
    0xC0,                          // End Collection
    0x05, 0x0C,                    // Usage Page (Consumer)
    0x09, 0x01,                    // Usage (Consumer Control)
    0xA1, 0x01,                    // Collection (Application)
    0x85, 0x02,                    //   Report ID (2)
    0x15, 0x00, 0x26, 0xFF, 0x03,  //   Logical Minimum (0), Maximum (1023)
    0x19, 0x00, 0x2A, 0xFF, 0x03,  //   Usage Minimum (0), Maximum (1023)
    0x75, 0x10, 0x95, 0x01,        //   Report Size (16), Count (1)
    0x81, 0x00,                    //   Input (Data, Array)
    0xC0,                          // End Collection
    0x05, 0x01,                    // Usage Page (Generic Desktop)
    0x09, 0x80,                    // Usage (System Control)
    0xA1, 0x01,                    // Collection (Application)
    0x85, 0x03,                    //   Report ID (3)
    0x19, 0x81, 0x29, 0x83,        //   Usage Minimum, Maximum (power, sleep, wake)
    0x15, 0x00, 0x25, 0x01,        //   Logical Minimum (0), Maximum (1)
    0x75, 0x01, 0x95, 0x03,        //   Report Size (1), Count (3)
    0x81, 0x02,                    //   Input (Data, Variable, Absolute)
    0x95, 0x05,                    //   Report Count (5)
    0x81, 0x01,                    //   Input (Constant): the padding
    0xC0,                          // End Collection
    0x06, 0x00, 0xFF,              // Usage Page (vendor 0xFF00)
    0x09, 0x01,                    // Usage (1)
    0xA1, 0x01,                    // Collection (Application)
    0x85, kNotifyReportId,         //   Report ID (4)
    0x15, 0x00, 0x26, 0xFF, 0x00,  //   Logical Minimum (0), Maximum (255)
    0x75, 0x08,                    //   Report Size (8)
    0x95, kNotifyReportSize - 1,   //   Report Count (3): the bytes after the id
    0x09, 0x02,                    //   Usage (2)
    0x81, 0x02,                    //   Input (Data, Variable, Absolute)
    0xC0,                          // End Collection
});

// clang-format on

// How long the kernel and devtmpfs (or udev) may take to make a hidraw node.
constexpr auto kNodeWait = 5s;

Error SystemError(const std::string& what) {
    return Error{what + ": " + std::strerror(errno)};
}

std::string SimPath(sim::Endpoint endpoint) {
    const auto interfaces = sim::InterfacesOf(kHxtr720);
    const auto at = std::ranges::find(interfaces, endpoint, &sim::SimInterface::endpoint);
    return at->path;
}

void Copy(std::string_view text, std::span<__u8> into) {
    std::copy_n(text.begin(), std::min(text.size(), into.size() - 1), into.begin());
}

bool Send(int uhid, const uhid_event& event) {
    return ::write(uhid, &event, sizeof event) >= 0;
}

// The hidraw node of the HID device whose unique id is `uniq`, once its file is there.
std::string FindHidrawNode(const std::string& uniq) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::directory_entry& device : fs::directory_iterator("/sys/bus/hid/devices", ec)) {
        std::ifstream uevent(device.path() / "uevent");
        bool ours = false;
        for (std::string line; std::getline(uevent, line);)
            ours = ours || line == "HID_UNIQ=" + uniq;
        if (!ours)
            continue;
        std::error_code none;
        for (const fs::directory_entry& raw :
             fs::directory_iterator(device.path() / "hidraw", none)) {
            const std::string node = "/dev/" + raw.path().filename().string();
            if (fs::exists(node, none))
                return node;
        }
    }
    return {};
}

// The node, once this user may open it (udev may set its mode just after making it).
Result<std::string> WaitForHidrawNode(const std::string& uniq) {
    const auto deadline = std::chrono::steady_clock::now() + kNodeWait;
    for (;;) {
        const std::string node = FindHidrawNode(uniq);
        const int refused = node.empty() || ::access(node.c_str(), R_OK | W_OK) == 0 ? 0 : errno;
        if (!node.empty() && refused == 0)
            return node;
        if (std::chrono::steady_clock::now() > deadline) {
            if (node.empty())
                return Error{"no hidraw node appeared for the uhid device " + uniq};
            return Error{"cannot open " + node + ", the hidraw node of the uhid device " + uniq +
                         ": " + std::strerror(refused)};
        }
        std::this_thread::sleep_for(10ms);
    }
}

// Whole reports only: hidraw hands uhid the caller's buffer, report id in byte 0.
template <std::size_t N>
bool TakeReport(const __u8* data, std::size_t size, std::array<std::uint8_t, N>& report) {
    if (size != N)
        return false;
    std::copy_n(data, N, report.begin());
    return true;
}

} // namespace

std::string UhidKeyboard::Unavailable() {
    const int fd = ::open("/dev/uhid", O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    const int error = errno;
    std::string why = std::string("cannot open /dev/uhid: ") + std::strerror(error);
    if (error == ENOENT || error == ENODEV || error == ENXIO)
        why += " (the uhid module is not loaded, or the node is not given to this container)";
    else if (error == EACCES || error == EPERM)
        why += " (this user may not make HID devices)";
    return why;
}

Result<std::unique_ptr<UhidKeyboard>> UhidKeyboard::Create(sim::VirtualKeyboard& keyboard) {
    static std::atomic<int> created{0};
    const std::string uniq =
        "hxtr720-test-" + std::to_string(::getpid()) + "-" + std::to_string(created++);

    std::unique_ptr<UhidKeyboard> kb(new UhidKeyboard);
    const std::unique_ptr<HidBackend> firmware = keyboard.MakeBackend();
    for (auto [device, endpoint] : {std::pair{&kb->command_, sim::Endpoint::kVendor},
                                    std::pair{&kb->notify_, sim::Endpoint::kNotify}}) {
        auto opened = firmware->Open(SimPath(endpoint), false);
        if (!opened)
            return opened.error();
        device->firmware = std::move(*opened);
    }
    kb->stop_ = ::eventfd(0, EFD_CLOEXEC);
    if (kb->stop_ < 0)
        return SystemError("eventfd");
    if (Status made = kb->Make(kb->command_, uniq + "-command", true); !made)
        return made.error();
    if (Status made = kb->Make(kb->notify_, uniq + "-notify", false); !made)
        return made.error();
    // Answering from now on: the kernel may ask for reports while it sets the devices up.
    kb->thread_ = std::thread([raw = kb.get()] { raw->Run(); });

    for (auto [device, suffix] :
         {std::pair{&kb->command_, "-command"}, std::pair{&kb->notify_, "-notify"}}) {
        auto node = WaitForHidrawNode(uniq + suffix);
        if (!node)
            return node.error();
        device->node = std::move(*node);
    }
    return kb;
}

Status UhidKeyboard::Make(Device& device, const std::string& uniq, bool command) {
    device.uhid = ::open("/dev/uhid", O_RDWR | O_CLOEXEC);
    if (device.uhid < 0)
        return SystemError("/dev/uhid");
    const std::span<const std::uint8_t> descriptor =
        command ? std::span<const std::uint8_t>(kCommandDescriptor) : kNotifyDescriptor;
    uhid_event event{};
    event.type = UHID_CREATE2;
    uhid_create2_req& req = event.u.create2;
    Copy("hxtr720 test keyboard", req.name);
    Copy(uniq, req.phys);
    Copy(uniq, req.uniq);
    // On USB, as the keyboard is; the kernel finds no USB parent for it all the same.
    req.bus = BUS_USB;
    req.vendor = kKeyboardVendorId;
    req.product = kKeyboardProductId;
    req.rd_size = static_cast<__u16>(descriptor.size());
    std::copy(descriptor.begin(), descriptor.end(), req.rd_data);
    if (!Send(device.uhid, event))
        return SystemError("creating the uhid device " + uniq);
    return Status::Ok();
}

void UhidKeyboard::Destroy() {
    for (Device* device : {&command_, &notify_}) {
        if (device->uhid < 0)
            continue;
        uhid_event event{};
        event.type = UHID_DESTROY;
        Send(device->uhid, event); // fails only when it is gone already
    }
}

UhidKeyboard::~UhidKeyboard() {
    Destroy();
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(stop_, &one, sizeof one);
        thread_.join();
    }
    for (int fd : {command_.uhid, notify_.uhid, stop_})
        if (fd >= 0)
            ::close(fd);
}

void UhidKeyboard::Run() {
    std::array<pollfd, 3> fds{
        {{command_.uhid, POLLIN, 0}, {notify_.uhid, POLLIN, 0}, {stop_, POLLIN, 0}}};
    for (;;) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[2].revents != 0)
            return;
        for (auto [fd, device] : {std::pair{&fds[0], &command_}, std::pair{&fds[1], &notify_}}) {
            if ((fd->revents & POLLIN) != 0)
                Answer(*device);
            else if (fd->revents != 0)
                fd->fd = -1; // an error on the uhid file: nothing more comes from it
        }
        SendOnWhatTheFirmwareRaised();
    }
}

void UhidKeyboard::Answer(Device& device) {
    uhid_event event{};
    if (::read(device.uhid, &event, sizeof event) <= 0)
        return;
    const bool command = &device == &command_;
    uhid_event reply{};
    switch (event.type) {
    case UHID_OUTPUT: {
        DataReport report{};
        // The host's write has returned already; a report the firmware refuses shows as a
        // confirmation that never comes.
        if (command && event.u.output.rtype == UHID_OUTPUT_REPORT &&
            TakeReport(event.u.output.data, event.u.output.size, report))
            static_cast<void>(device.firmware->Write(report));
        break;
    }
    case UHID_SET_REPORT: {
        const uhid_set_report_req& req = event.u.set_report;
        FeatureReport report{};
        const bool taken = command && req.rtype == UHID_FEATURE_REPORT &&
                           TakeReport(req.data, req.size, report) &&
                           device.firmware->SetFeature(report).ok();
        reply.type = UHID_SET_REPORT_REPLY;
        reply.u.set_report_reply.id = req.id;
        reply.u.set_report_reply.err = taken ? 0 : EIO;
        Send(device.uhid, reply);
        break;
    }
    case UHID_GET_REPORT: {
        const uhid_get_report_req& req = event.u.get_report;
        FeatureReport report{};
        const bool given =
            command && req.rtype == UHID_FEATURE_REPORT && device.firmware->GetFeature(report).ok();
        // A device without report ids sends none; the caller's buffer starts with the id it
        // asked for, as the USB driver leaves it.
        report[0] = req.rnum;
        reply.type = UHID_GET_REPORT_REPLY;
        reply.u.get_report_reply.id = req.id;
        reply.u.get_report_reply.err = given ? 0 : EIO;
        reply.u.get_report_reply.size = static_cast<__u16>(given ? report.size() : 0);
        std::copy(report.begin(), report.end(), reply.u.get_report_reply.data);
        Send(device.uhid, reply);
        break;
    }
    default: // start, stop, open, close
        break;
    }
}

void UhidKeyboard::SendOnWhatTheFirmwareRaised() {
    const auto input = [](int uhid, std::span<const std::uint8_t> bytes) {
        uhid_event event{};
        event.type = UHID_INPUT2;
        event.u.input2.size = static_cast<__u16>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), event.u.input2.data);
        Send(uhid, event);
    };
    // The command interface does not number its reports, so the wire carries no id; the notify
    // interface does, id first.
    DataReport data{};
    while (command_.firmware->Read(data, 0ms) == ReadOutcome::kReport)
        input(command_.uhid, std::span(data).subspan(1));
    NotifyReport notify{};
    while (notify_.firmware->ReadNotify(notify, 0ms) == ReadOutcome::kReport)
        input(notify_.uhid, notify);
}

} // namespace hx::test
