#include "view/key_strip.h"

#include <QWidget>
#include <algorithm>

#include "view/picture.h"

namespace {

// Each key five pixels square, with two black rows between.
constexpr int Side = 5;
constexpr int Pitch = Side + 2;

using Glyph = const char* const[Side];
constexpr Glyph LeftGlyph = {"..#..", ".#...", "#####", ".#...", "..#.."};
constexpr Glyph RightGlyph = {"..#..", "...#.", "#####", "...#.", "..#.."};
constexpr Glyph UpGlyph = {"..#..", ".###.", "#.#.#", "..#..", "..#.."};
constexpr Glyph DownGlyph = {"..#..", "..#..", "#.#.#", ".###.", "..#.."};
constexpr Glyph EnterGlyph = {"....#", "....#", ".#..#", "#####", ".#..."};
constexpr Glyph OtherGlyph = {".....", ".###.", ".###.", ".###.", "....."};

const Glyph& GlyphOf(int key) {
    switch (key) {
        case VK_LEFT:
            return LeftGlyph;
        case VK_RIGHT:
            return RightGlyph;
        case VK_UP:
            return UpGlyph;
        case VK_DOWN:
            return DownGlyph;
        case VK_RETURN:
            return EnterGlyph;
        default:
            return OtherGlyph;
    }
}

}  // namespace

QImage KeyStripPicture(std::span<const Replay::Press> presses, size_t moment) {
    QImage strip(KeyStripPlace.size(), QImage::Format_RGB32);
    strip.fill(Qt::black);
    // The presses are in the order they came: the last at or before the
    // moment is drawn first, at the top.
    const auto last =
        std::upper_bound(presses.begin(), presses.end(), moment,
                         [](size_t m, const Replay::Press& press) { return m < press.moment; });
    int top = 0;
    for (auto press = last; press != presses.begin() && top + Side <= strip.height();
         top += Pitch) {
        --press;
        const QRgb ink = press->moment == moment ? qRgb(255, 0, 0) : qRgb(255, 255, 255);
        const Glyph& glyph = GlyphOf(press->key);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                if (glyph[y][x] == '#') strip.setPixel(x, top + y, ink);
    }
    return strip;
}

KeyStrip::KeyStrip(QWidget& window) : strip_(new TImage(&window, KeyStripPicture({}, 0), true)) {
    strip_->setObjectName("keyStrip");
    LayOut(1, {});
    strip_->hide();
}

void KeyStrip::Show(std::span<const Replay::Press> presses, size_t moment) {
    strip_->ShowAtOnce(KeyStripPicture(presses, moment));
}

void KeyStrip::SetVisible(bool visible) {
    strip_->setVisible(visible);
    if (visible) strip_->raise();
}

void KeyStrip::LayOut(int scale, QPoint origin) {
    strip_->setGeometry(
        QRect(origin + KeyStripPlace.topLeft() * scale, KeyStripPlace.size() * scale));
}
