#include "view/animated_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <unordered_set>

namespace {

// The most colours a palette holds besides the clear one.
constexpr int MostColours = 255;

int WriteToFile(GifFileType* gif, const GifByteType* bytes, int length) {
    return static_cast<int>(static_cast<QSaveFile*>(gif->UserData)
                                ->write(reinterpret_cast<const char*>(bytes), length));
}

int64_t Hundredths(int64_t us) {
    return (us + 5000) / 10000;
}

QRgb PixelAt(const QImage& picture, int x, int y) {
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x] | 0xff000000;
}

// A palette of these colours, then the clear one, in the least room GIF allows.
ColorMapObject* PaletteOf(const std::vector<QRgb>& colours) {
    int size = 2;
    while (size < static_cast<int>(colours.size()) + 1) size *= 2;
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    if (!map) return nullptr;
    std::fill(map->Colors, map->Colors + size, GifColorType{0, 0, 0});
    for (size_t i = 0; i < colours.size(); ++i)
        map->Colors[i] = {static_cast<GifByteType>(qRed(colours[i])),
                          static_cast<GifByteType>(qGreen(colours[i])),
                          static_cast<GifByteType>(qBlue(colours[i]))};
    return map;
}

}  // namespace

AnimatedGif::AnimatedGif() = default;

AnimatedGif::~AnimatedGif() {
    if (gif_) EGifCloseFile(gif_, nullptr);
}

bool AnimatedGif::Check(int status) {
    if (status == GIF_ERROR && error_.empty())
        error_ = file_.error() != QFileDevice::NoError ? file_.errorString().toStdString()
                                                       : GifErrorString(gif_->Error);
    return error_.empty();
}

bool AnimatedGif::Open(const QString& path, std::string& why) {
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly)) {
        why = file_.errorString().toStdString();
        return false;
    }
    int error = 0;
    gif_ = EGifOpen(&file_, WriteToFile, &error);
    if (!gif_) {
        why = GifErrorString(error);
        file_.cancelWriting();
        return false;
    }
    return true;
}

void AnimatedGif::Add(const QImage& picture, int64_t atUs) {
    if (pending_.isNull()) {
        pending_ = picture;  // the first shows from the start
        return;
    }
    if (picture == pending_) return;
    const int64_t delay = Hundredths(atUs) - writtenCs_;
    if (delay >= ShortestDelay && error_.empty()) {
        if (!headed_) WriteHeader(pending_);
        // The first picture never gives way: it shows the game as it begins,
        // and what it takes too long the pictures after it give back.
        const std::vector<Part> parts = Parts(pending_);
        const int64_t least = ShortestDelay * static_cast<int64_t>(parts.size());
        if (delay >= least || shown_.isNull()) Write(pending_, parts, std::max(delay, least));
    }
    pending_ = picture;
}

bool AnimatedGif::Finish(int64_t endUs, std::string& why) {
    if (pending_.isNull() && error_.empty()) error_ = "no picture to write";
    if (!pending_.isNull() && error_.empty()) {
        if (!headed_) WriteHeader(pending_);
        const std::vector<Part> parts = Parts(pending_);
        const int64_t least = ShortestDelay * static_cast<int64_t>(parts.size());
        Write(pending_, parts, std::max(Hundredths(endUs) - writtenCs_, least));
    }
    int error = 0;
    if (EGifCloseFile(gif_, &error) == GIF_ERROR && error_.empty())
        error_ = file_.error() != QFileDevice::NoError ? file_.errorString().toStdString()
                                                       : GifErrorString(error);
    gif_ = nullptr;
    if (error_.empty() && !file_.commit()) error_ = file_.errorString().toStdString();
    if (error_.empty()) return true;
    file_.cancelWriting();
    why = error_;
    return false;
}

bool AnimatedGif::Takes(Pixels pixels, const QImage& picture, int x, int y) const {
    const QRgb colour = PixelAt(picture, x, y);
    if (!shown_.isNull() && colour == PixelAt(shown_, x, y)) return false;
    return pixels == Pixels::All || (palette_.count(colour) > 0) == (pixels == Pixels::Own);
}

QRect AnimatedGif::Around(Pixels pixels, const QImage& picture, QRect area) const {
    QRect around;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Takes(pixels, picture, x, y)) around |= QRect(x, y, 1, 1);
    return around;
}

std::vector<AnimatedGif::Part> AnimatedGif::Parts(const QImage& picture) const {
    const QRect all = Around(Pixels::All, picture, picture.rect());
    // Nothing changed: a clear pixel shows the time.
    if (all.isEmpty()) return {{Pixels::Own, QRect(0, 0, 1, 1)}};
    std::unordered_set<QRgb> colours;
    bool own = true;
    for (int y = all.top(); y <= all.bottom(); ++y)
        for (int x = all.left(); x <= all.right(); ++x)
            if (Takes(Pixels::All, picture, x, y)) {
                colours.insert(PixelAt(picture, x, y));
                own = own && palette_.count(PixelAt(picture, x, y)) > 0;
            }
    if (own) return {{Pixels::Own, all}};
    if (colours.size() <= MostColours) return {{Pixels::All, all}};
    std::vector<Part> parts;
    if (const QRect mine = Around(Pixels::Own, picture, all); !mine.isEmpty())
        parts.push_back({Pixels::Own, mine});
    std::vector<QRect> others;
    SplitOthers(picture, all, others);
    for (const QRect& area : others) parts.push_back({Pixels::Others, area});
    return parts;
}

void AnimatedGif::Write(const QImage& picture, const std::vector<Part>& parts, int64_t delay) {
    // Every part but the last shows the shortest time; the last, what is left.
    const int64_t left = delay - ShortestDelay * static_cast<int64_t>(parts.size() - 1);
    for (size_t i = 0; i < parts.size(); ++i)
        WriteImage(parts[i].pixels, picture, parts[i].area,
                   i + 1 < parts.size() ? ShortestDelay : left);
    shown_ = picture;
}

void AnimatedGif::WriteHeader(const QImage& first) {
    headed_ = true;
    // The commonest colours of the first picture are the file's own.
    std::unordered_map<QRgb, int64_t> counts;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) ++counts[PixelAt(first, x, y)];
    std::vector<std::pair<QRgb, int64_t>> byCount(counts.begin(), counts.end());
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<QRgb> colours;
    for (const auto& [colour, count] : byCount) {
        if (colours.size() == MostColours) break;
        palette_[colour] = static_cast<int>(colours.size());
        colours.push_back(colour);
    }
    ColorMapObject* map = PaletteOf(colours);
    EGifSetGifVersion(gif_, true);
    // Played again and again.
    static const GifByteType loop[] = {1, 0, 0};
    if (Check(EGifPutScreenDesc(gif_, first.width(), first.height(), 8, 0, map)) &&
        Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE)) &&
        Check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0")) &&
        Check(EGifPutExtensionBlock(gif_, sizeof loop, loop)))
        Check(EGifPutExtensionTrailer(gif_));
    GifFreeMapObject(map);
}

void AnimatedGif::SplitOthers(const QImage& picture, QRect area, std::vector<QRect>& parts) const {
    area = Around(Pixels::Others, picture, area);
    if (area.isEmpty()) return;
    std::unordered_set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Takes(Pixels::Others, picture, x, y)) colours.insert(PixelAt(picture, x, y));
    if (colours.size() <= MostColours) {
        parts.push_back(area);
        return;
    }
    // Too many for one palette: in halves, the longer side cut.
    QRect first = area, second = area;
    if (area.height() >= area.width()) {
        first.setHeight(area.height() / 2);
        second.setTop(first.bottom() + 1);
    } else {
        first.setWidth(area.width() / 2);
        second.setLeft(first.right() + 1);
    }
    SplitOthers(picture, first, parts);
    SplitOthers(picture, second, parts);
}

void AnimatedGif::WriteImage(Pixels pixels, const QImage& picture, QRect area, int64_t delay) {
    if (!error_.empty()) return;
    std::unordered_map<QRgb, int> local;
    std::vector<QRgb> colours;
    if (pixels != Pixels::Own)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Takes(pixels, picture, x, y) &&
                    local.emplace(PixelAt(picture, x, y), static_cast<int>(colours.size())).second)
                    colours.push_back(PixelAt(picture, x, y));
    const std::unordered_map<QRgb, int>& places = pixels == Pixels::Own ? palette_ : local;
    const int clear = pixels == Pixels::Own ? MostColours : static_cast<int>(colours.size());
    ColorMapObject* map = pixels == Pixels::Own ? nullptr : PaletteOf(colours);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = static_cast<int>(delay);
    control.TransparentColor = clear;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    std::vector<GifPixelType> line(static_cast<size_t>(area.width()));
    // giflib keeps a copy of the last image's palette, and forgets it
    // without freeing it when an image comes without one.
    if (!map && gif_->Image.ColorMap) {
        GifFreeMapObject(gif_->Image.ColorMap);
        gif_->Image.ColorMap = nullptr;
    }
    if (Check(
            EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension)) &&
        Check(
            EGifPutImageDesc(gif_, area.x(), area.y(), area.width(), area.height(), false, map))) {
        for (int y = area.top(); y <= area.bottom() && error_.empty(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                line[static_cast<size_t>(x - area.left())] = static_cast<GifPixelType>(
                    Takes(pixels, picture, x, y) ? places.at(PixelAt(picture, x, y)) : clear);
            Check(EGifPutLine(gif_, line.data(), area.width()));
        }
    }
    if (map) GifFreeMapObject(map);
    writtenCs_ += delay;
}
