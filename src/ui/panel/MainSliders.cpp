#include "ui/panel/MainSliders.h"

namespace hx {

void StoreSliderPosition(DeviceImage& image, int id, int position) {
    const auto value = static_cast<std::uint8_t>(position);
    if (id == kSpeedSliderId) {
        image.at(image::kLightingSettings, image::kLightingSpeed) = value;
    } else if (id == kBrightnessSliderId) {
        image.at(image::kLightingSettings, image::kLightingBrightness) = value;
    } else {
        image.at(image::kReportRate) = value;
    }
}

std::uint8_t SliderSetting(const DeviceImage& image, int id) {
    if (id == kSpeedSliderId) {
        return image.at(image::kLightingSettings, image::kLightingSpeed);
    }
    if (id == kBrightnessSliderId) {
        return image.at(image::kLightingSettings, image::kLightingBrightness);
    }
    return image.at(image::kReportRate);
}

std::size_t SliderRedrawMemo::Slot(int id) {
    if (id == kSpeedSliderId) {
        return 0;
    }
    if (id == kBrightnessSliderId) {
        return 1;
    }
    return 2;
}

bool SliderRedrawMemo::TakeReport(int id, int position) {
    int& last = last_[Slot(id)];
    if (last == position) {
        return false;
    }
    last = position;
    return true;
}

} // namespace hx
