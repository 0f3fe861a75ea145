#pragma once

#include <QImage>
#include <QSaveFile>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct GifFileType;

// An animated GIF picture, written through giflib as its pictures come, each
// from its time on, looping. Every colour is kept exactly: the first
// picture's commonest colours make the file's own palette, and the pixels of
// a picture in other colours (the edges of the letters, mostly) follow in
// images of their own palettes, at most 255 colours each, shown a moment
// after the rest; a picture that brings few new colours is written in a
// palette of its own. Only what changed since the picture before is
// written, the rest left clear. A picture shown for less than 20 ms (which viewers
// play slowly) gives way to the next, its time going to that one; the time
// each shows is rounded to hundredths of a second (GIF's unit) with the
// rounding carried on, so that the whole lasts as long as it should.
class AnimatedGif {
  public:
    AnimatedGif();
    ~AnimatedGif();
    AnimatedGif(const AnimatedGif&) = delete;
    AnimatedGif& operator=(const AnimatedGif&) = delete;

    // Starts the picture that is to replace the file at path once finished.
    // False with `why` when the file cannot be written.
    bool Open(const QString& path, std::string& why);
    // The picture shown from `atUs` (microseconds from the start) on; each
    // comes later than the one before, and all are of one size.
    void Add(const QImage& picture, int64_t atUs);
    // The last picture shown until `endUs`; the file is then put in place.
    // False with `why` when it could not be written: nothing is put in place.
    bool Finish(int64_t endUs, std::string& why);

    // The shortest time a picture shows, in hundredths of a second.
    static constexpr int ShortestDelay = 2;

  private:
    // The changed pixels: all of them, those in the file's own colours, or
    // those in others.
    enum class Pixels { All, Own, Others };
    struct Part {
        Pixels pixels;
        QRect area;
    };
    // The images that write what changed in the picture: one where its
    // colours fit a palette, else those in the file's colours, then the
    // others in parts of at most 255 colours each.
    std::vector<Part> Parts(const QImage& picture) const;
    // Writes the picture in these parts, shown for `delay` hundredths of a second.
    void Write(const QImage& picture, const std::vector<Part>& parts, int64_t delay);
    void WriteHeader(const QImage& first);
    bool Takes(Pixels pixels, const QImage& picture, int x, int y) const;
    // The rectangle around the pixels taken in `area`; empty for none.
    QRect Around(Pixels pixels, const QImage& picture, QRect area) const;
    // The parts of `area` with changed pixels in other colours, each of at
    // most 255 of them.
    void SplitOthers(const QImage& picture, QRect area, std::vector<QRect>& parts) const;
    // The pixels taken in `area` as one image, the others clear.
    void WriteImage(Pixels pixels, const QImage& picture, QRect area, int64_t delay);
    bool Check(int status);

    QSaveFile file_;
    GifFileType* gif_ = nullptr;
    std::string error_;
    std::unordered_map<QRgb, int> palette_;  // the file's own colours and their places
    QImage pending_;                         // the picture in hand, not written yet
    QImage shown_;                           // the picture as the file shows it so far
    int64_t writtenCs_ = 0;                  // the time written so far
    bool headed_ = false;                    // the file's header is written
};
