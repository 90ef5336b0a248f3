/*
 * Implements Canvas without drawing, recording each call as a Call with its kind, text, up to
 * seven integers and the rectangle it can touch. ChangedSince pairs two recordings position by
 * position and unions the bounds of both sides wherever they differ. Keeping the previous paint's
 * recorder and painting into a cleared one therefore yields the region to redraw. Image sizes come
 * from SkinCache and label extents from LabelFonts layouts.
 */
#include "ui/main/PaintRecorder.h"

#include "ui/controls/LabelFonts.h"
#include "ui/controls/SkinCache.h"

#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

// Starts at 1, so no recorded call keeps Call's default kind 0.
enum Kind { kImage = 1, kImagePart, kBitmapPart, kLabel, kCentredLabel, kOutline, kFill };

// Anti-aliased text may reach a pixel or two past its laid-out box.
constexpr int kLabelOverhang = 2;

} // namespace

PaintRecorder::PaintRecorder(SkinCache& skins, LabelFonts& fonts, std::filesystem::path skinFolder)
    : skins_(skins), fonts_(fonts), folder_(std::move(skinFolder)) {}

void PaintRecorder::Add(int kind, std::string_view text, std::initializer_list<int> values,
                        QRect bounds) {
    Call call;
    call.kind = kind;
    call.text = std::string(text);
    // Values past the seventh are dropped, and fewer leave the rest at zero, so calls with the
    // same arguments compare equal.
    std::copy_n(values.begin(), std::min<std::size_t>(values.size(), std::size(call.values)),
                call.values);
    call.bounds = bounds;
    calls_.push_back(std::move(call));
}

void PaintRecorder::DrawSkinImage(std::string_view name, int x, int y) {
    // The size is part of the call: an image replaced by one of another size draws elsewhere.
    const QSize size = skins_.Load(folder_, name).size();
    Add(kImage, name, {x, y, size.width(), size.height()}, QRect(QPoint(x, y), size));
}

void PaintRecorder::DrawSkinImagePart(std::string_view name, Rect source, int x, int y) {
    Add(kImagePart, name, {source.x, source.y, source.width, source.height, x, y},
        QRect(x, y, source.width, source.height));
}

void PaintRecorder::DrawBitmapPart(BitmapId bitmap, Rect source, int x, int y) {
    Add(kBitmapPart, {},
        {static_cast<int>(bitmap), source.x, source.y, source.width, source.height, x, y},
        QRect(x, y, source.width, source.height));
}

void PaintRecorder::DrawLabel(std::string_view text, int x, int y, int height, Colour colour) {
    QRect bounds;
    if (height > 0 && !text.empty()) {
        const QSizeF size = fonts_.LayoutOf(text, height).text.size();
        // A 40.3 x 12.6 layout at (10, 20) rounds up to 41 x 13 and widens by 2 on each side to
        // (8, 18, 45, 17). Empty text or a height of 0 records empty bounds, which add nothing to
        // a region.
        bounds = QRect(x, y, static_cast<int>(std::ceil(size.width())),
                       static_cast<int>(std::ceil(size.height())))
                     .adjusted(-kLabelOverhang, -kLabelOverhang, kLabelOverhang, kLabelOverhang);
    }
    Add(kLabel, text, {x, y, height, static_cast<int>(colour)}, bounds);
}

void PaintRecorder::DrawLabelCentred(std::string_view text, int height, Colour colour, Rect area) {
    QRect bounds;
    if (height > 0 && !text.empty()) {
        const LabelFonts::Fitted& fitted =
            fonts_.FittedIn(text, height, QRect(area.x, area.y, area.width, area.height));
        bounds = QRectF(fitted.origin, fitted.text.size())
                     .toAlignedRect()
                     .adjusted(-kLabelOverhang, -kLabelOverhang, kLabelOverhang, kLabelOverhang);
    }
    Add(kCentredLabel, text,
        {height, static_cast<int>(colour), area.x, area.y, area.width, area.height}, bounds);
}

void PaintRecorder::DrawOutline(int x, int y, int width, int height) {
    // Normalises a negative width or height. The two-point QRect includes both corners, so it is
    // one pixel wider and taller than width x height.
    const QRect bounds = QRect(QPoint(std::min(x, x + width), std::min(y, y + height)),
                               QPoint(std::max(x, x + width), std::max(y, y + height)));
    Add(kOutline, {}, {x, y, width, height}, bounds);
}

void PaintRecorder::FillCell(int left, int top, int right, int bottom, Colour colour) {
    const QRect bounds =
        right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
    Add(kFill, {}, {left, top, right, bottom, static_cast<int>(colour)}, bounds);
}

QRegion PaintRecorder::ChangedSince(const PaintRecorder& before) const {
    QRegion changed;
    const std::size_t n = std::max(calls_.size(), before.calls_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Call* now = i < calls_.size() ? &calls_[i] : nullptr;
        const Call* was = i < before.calls_.size() ? &before.calls_[i] : nullptr;
        // Equality ignores bounds. An inserted or removed call shifts every later index, so all
        // calls after it count as changed.
        if (now != nullptr && was != nullptr && *now == *was)
            continue;
        if (now != nullptr)
            changed += now->bounds;
        if (was != nullptr)
            changed += was->bounds;
    }
    return changed;
}

} // namespace hx
