#include "device/hidapi/HidapiBackend.h"

#include "device/hidapi/HidapiHandle.h"
#include "device/hidapi/MatchKey.h"

#include <cerrno>
#include <hidapi.h>
#include <unistd.h>

namespace hx::hid {

Result<std::unique_ptr<HidapiBackend>> HidapiBackend::Create() {
    std::shared_ptr<HidapiLibrary> library = HidapiLibrary::Start();
    if (!library)
        return Error{"hid_init: " + HidapiErrorText(nullptr)};
    return std::unique_ptr<HidapiBackend>(new HidapiBackend(std::move(library)));
}

HidapiBackend::HidapiBackend(std::shared_ptr<HidapiLibrary> library)
    : library_(std::move(library)) {}

namespace {

std::vector<EnumeratedCollection> EnumerateCollections() {
    struct Freer {
        void operator()(hid_device_info* list) const { hid_free_enumeration(list); }
    };
    const std::unique_ptr<hid_device_info, Freer> list(hid_enumerate(0, 0));

    std::vector<EnumeratedCollection> entries;
    for (const hid_device_info* d = list.get(); d != nullptr; d = d->next) {
        if (d->path == nullptr)
            continue;
        entries.push_back({d->path, d->vendor_id, d->product_id, d->interface_number});
    }
    return entries;
}

// An interface with several top-level collections must number its reports.
Numbering NumberingOf(const std::string& path) {
    int collections = 0;
    for (const EnumeratedCollection& entry : EnumerateCollections())
        collections += entry.path == path ? 1 : 0;
    return collections > 1 ? Numbering::kNumbered : Numbering::kUnknown;
}

} // namespace

std::vector<HidInterfaceInfo> HidapiBackend::Enumerate() {
    std::vector<EnumeratedCollection> entries = EnumerateCollections();
    std::vector<std::string> keys = BuildMatchKeys(entries);

    std::vector<HidInterfaceInfo> found;
    found.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        found.push_back({std::move(entries[i].path), entries[i].vendorId, entries[i].productId,
                         std::move(keys[i])});
    }
    return found;
}

// hidraw has no overlapped mode: each handle is its own file. The listener's handle also gets a
// descriptor of its own to block on, so that it waits without a time-out and still stops at once.
Result<std::unique_ptr<HidHandle>> HidapiBackend::Open(const std::string& path, bool overlapped) {
    const Numbering numbering = NumberingOf(path);
    errno = 0;
    hid_device* device = hid_open_path(path.c_str());
    if (device == nullptr) {
        // hidapi keeps open(2)'s errno; the node's own permission bits settle it otherwise.
        const int openErrno = errno;
        const int accessErrno = ::access(path.c_str(), R_OK | W_OK) == 0 ? 0 : errno;
        const bool refused = openErrno == EACCES || openErrno == EPERM || accessErrno == EACCES;
        // A node that vanished between the listing and the open: the keyboard went away.
        const bool gone = openErrno == ENOENT || openErrno == ENODEV || openErrno == ENXIO ||
                          (openErrno == 0 && accessErrno == ENOENT);
        return Error{"cannot open " + path + ": " + HidapiErrorText(nullptr),
                     refused ? ErrorKind::kNotPermitted
                     : gone  ? ErrorKind::kNotConnected
                             : ErrorKind::kFailed};
    }
    return std::unique_ptr<HidHandle>(
        std::make_unique<HidapiHandle>(library_, device, numbering, overlapped ? &path : nullptr));
}

} // namespace hx::hid
