#include "ui/panel/MainSliders.h"

namespace hx {

void StoreSliderPosition(DeviceImage& image, int id, int position) {
    image.at(kTrackbars[SliderSlot(id)].setting) = static_cast<std::uint8_t>(position);
}

std::uint8_t SliderSetting(const DeviceImage& image, int id) {
    return image.at(kTrackbars[SliderSlot(id)].setting);
}

bool SliderRedrawMemo::TakeReport(int id, int position) {
    int& last = last_[SliderSlot(id)];
    if (last == position) {
        return false;
    }
    last = position;
    return true;
}

} // namespace hx
