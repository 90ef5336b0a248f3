#include "ui/controls/SkinCache.h"

#include "platform/QtConvert.h"
#include "ui/controls/SkinManifest.h"

#include <QIconEngine>
#include <QPainter>
#include <QString>

#include <algorithm>

// Resources compiled into a static library must be registered by name before first use.
static void InitSkinBitmapResources() {
    Q_INIT_RESOURCE(skinbitmaps);
}

namespace hx {
namespace {

// How long a file's stamp is trusted before it is compared again.
constexpr std::chrono::seconds kRecheckAfter{1};

const SteadyClock kSteadyClock;

QImage DecodeOpaque(const std::filesystem::path& path) {
    QImage image(PathToQString(path));
    if (image.isNull()) {
        return {};
    }
    // Skins are copied as opaque rectangles; RGB32 keeps each pixel's colour channels and
    // drops alpha, and it is the format the back buffer is blitted in fastest.
    return image.convertToFormat(QImage::Format_RGB32);
}

QString BitmapPath(int id) {
    return QStringLiteral(":/bitmaps/%1.png").arg(id);
}

} // namespace

SkinCache::SkinCache(const Clock* clock) : clock_(clock != nullptr ? *clock : kSteadyClock) {
    InitSkinBitmapResources();
}

QImage SkinCache::Load(const std::filesystem::path& folder, std::string_view name) {
    std::string key = folder.string();
    key.push_back('\0');
    key.append(name);

    const Clock::Duration now = clock_.Now();
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (now - it->second.checked < kRecheckAfter)
            return it->second.image;
        it->second.checked = now;
        const auto stamp = ReadFileStamp(it->second.path);
        if (stamp && *stamp == it->second.stamp) {
            return it->second.image;
        }
        if (stamp) {
            // Same file, new content.
            ++decodeCount_;
            it->second.stamp = *stamp;
            it->second.image = DecodeOpaque(it->second.path);
            return it->second.image;
        }
        // Gone, or renamed to another case: look it up again.
        entries_.erase(it);
    }

    const auto path = FindSkinFile(folder, name);
    if (!path) {
        return {};
    }
    const auto stamp = ReadFileStamp(*path);
    if (!stamp) {
        return {};
    }
    ++decodeCount_;
    Entry entry{*path, *stamp, now, DecodeOpaque(*path)};
    QImage image = entry.image;
    entries_.emplace(std::move(key), std::move(entry));
    return image;
}

QImage SkinCache::Bitmap(BitmapId id) {
    const int number = static_cast<int>(id);
    auto it = bitmaps_.find(number);
    if (it == bitmaps_.end()) {
        QImage image(BitmapPath(number));
        if (!image.isNull() && id != BitmapId::kApplicationIcon) {
            image = image.convertToFormat(QImage::Format_RGB32);
        }
        it = bitmaps_.emplace(number, std::move(image)).first;
    }
    return it->second;
}

namespace {

// The application icon's images, decoded each time one is asked for and never kept: the window
// system copies the window's icon when it is set, so keeping every size decoded (as QIcon's own
// engine does) would hold about 350 KB for nothing.
class ApplicationIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QImage image(FileFor(size));
        if (image.isNull() || image.size() == size)
            return QPixmap::fromImage(image);
        return QPixmap::fromImage(
            image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kApplicationIconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new ApplicationIconEngine; }
    QString key() const override { return QStringLiteral("hxtr720-application"); }

private:
    // The smallest image at least as large as asked, else the largest.
    static QString FileFor(const QSize& size) {
        const int asked = std::max(size.width(), size.height());
        const auto it = std::find_if(kApplicationIconSizes.begin(), kApplicationIconSizes.end(),
                                     [asked](int side) { return side >= asked; });
        const int side = it == kApplicationIconSizes.end() ? kApplicationIconSizes.back() : *it;
        return side == 256 ? BitmapPath(static_cast<int>(BitmapId::kApplicationIcon))
                           : QStringLiteral(":/bitmaps/155-%1.png").arg(side);
    }
};

} // namespace

QIcon ApplicationIcon() {
    InitSkinBitmapResources();
    return QIcon(new ApplicationIconEngine);
}

} // namespace hx
