#pragma once

#include "common/Clock.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/SkinLookup.h"

#include <QIcon>
#include <QImage>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace hx {

// Decoded skin images, kept between paints. A lookup checks the file's size and modification
// time when it was last checked more than a second ago, so a replaced file is decoded again at
// a paint within a second and a removed one draws nothing, while a paint that draws dozens of
// images asks the file system nothing. Images come back opaque: the alpha channel is dropped, the
// colour channels of transparent pixels stay as the decoder left them.
class SkinCache {
public:
    // `clock` (tests) decides when a file is looked at again; the steady clock when null. It
    // must outlive the cache.
    explicit SkinCache(const Clock* clock = nullptr);

    // The image `name` below `folder` (case-blind), or a null image when it is missing or cannot
    // be decoded.
    QImage Load(const std::filesystem::path& folder, std::string_view name);

    // A compiled-in bitmap (never changes while the program runs).
    QImage Bitmap(BitmapId id);

    // How many files were decoded so far; lets a caller see the cache at work.
    int decodeCount() const { return decodeCount_; }

private:
    struct Entry {
        std::filesystem::path path;
        FileStamp stamp;
        Clock::Duration checked{}; // when the stamp was last compared with the file's
        QImage image;              // null when the file could not be decoded
    };

    const Clock& clock_;

    std::map<std::string, Entry, std::less<>> entries_;
    std::map<int, QImage> bitmaps_;
    int decodeCount_ = 0;
};

// The application icon at every size it is compiled in.
QIcon ApplicationIcon();

} // namespace hx
