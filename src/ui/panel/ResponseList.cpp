/*
 * Hit-tests, paints and applies the response-time drop-down list. Rows are kRowHeight high,
 * starting at the layout's responseListTop. ResponseListRowAt is shared by hover and click, so
 * both agree on the row. ResponseListChoose stores row + 1 as the response time and closes the
 * list.
 */
#include "ui/panel/ResponseList.h"

#include "ui/frame/MainLayout.h"
#include "ui/panel/MainSliders.h"

namespace hx {
namespace {

constexpr int kLeft = 27;
constexpr int kRight = 247;
constexpr int kRowHeight = 20;
constexpr int kRows = static_cast<int>(kResponseCaptions.size());
constexpr Colour kHoverFill = 0x500000;
constexpr Colour kRowFill = 0x3B3B3B;

} // namespace

std::uint8_t ResponseListRowAt(int x, int y, const MainWindowState& window) {
    const int top = ComputePanelLayout(window).responseListTop;
    // The bottom bound is inclusive: 10 rows of 20 cover top..top + 199, and one pixel lower gives
    // kNone.
    if (x < kLeft || x > kRight || y < top || y > top + kRows * kRowHeight - 1) {
        return kNone;
    }
    // Worked example: y = top + 45 gives row 2, which stores responseTime 3 and is captioned
    // "6ms".
    return static_cast<std::uint8_t>((y - top) / kRowHeight);
}

void PaintResponseList(Canvas& canvas, const MainWindowState& window, PanelSliders& sliders) {
    // The lighting trackbars are hidden before the list is painted over that part of the panel.
    sliders.Show(kSpeedSliderId, false);
    sliders.Show(kBrightnessSliderId, false);
    const int top = ComputePanelLayout(window).responseListTop;
    for (int i = 0; i < kRows; ++i) {
        const int y = top + kRowHeight * i;
        canvas.FillCell(kLeft, y, kRight, y + kRowHeight,
                        i == window.hoverResponseRow ? kHoverFill : kRowFill);
        canvas.DrawLabel(kResponseCaptions[i], 97, y, 18, kLabelColour);
    }
}

void ResponseListHover(int x, int y, MainWindowState& window) {
    window.hoverResponseRow = ResponseListRowAt(x, y, window);
}

void ResponseListClick(int x, int y, MainWindowState& window, DeviceImage& image) {
    ResponseListChoose(ResponseListRowAt(x, y, window), window, image);
}

void ResponseListChoose(std::uint8_t row, MainWindowState& window, DeviceImage& image) {
    // A row at or past kRows stores nothing and only closes the list. A chosen row also becomes
    // the hover row, so the highlight matches the stored choice.
    if (row < kRows) {
        window.hoverResponseRow = row;
        image.at(image::kResponseTime) = static_cast<std::uint8_t>(row + 1);
    }
    window.responseListOpen = false;
}

} // namespace hx
