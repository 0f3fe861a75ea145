#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

class QWidget;
class TImage;
class TLabel;

// Where the bar lies, at 1x: on the top row of the bricks at the foot of
// the well, as wide as the well; the time is written on the bricks below
// it, at the left, clear of the score at the right.
inline constexpr QRect StudyBarPlace(12, 245, 96, 5);
inline constexpr QRect StudyTimePlace(13, 248, 60, 12);

// A chain of the game: when it ran, in milliseconds from the game's start,
// and how many groups it removed in a row (two or more).
struct StudyChain {
    int64_t time;
    int groups;
};

// The bar of a recording watched, drawn as the pressure gauge is: a white
// outline around a black inside, red from the left as far as the game has
// come by `time`, and at the time of each chain a yellow column up from the
// bottom, a row for each group past the first, as high as the inside.
// Times in milliseconds of a game `length` long.
QImage StudyBarPicture(int64_t length, int64_t time, std::span<const StudyChain> chains);

// A time of the game as the bar writes it: "0:00.0", "12:34.5", tenths
// rounded down.
QString StudyTimeText(int64_t ms);

// The bar and its time over a window of the game's, shown while a
// recording is watched.
class StudyBar {
  public:
    explicit StudyBar(QWidget& window);

    // The game watched: its length and the times of its chains.
    void SetGame(int64_t length, std::vector<StudyChain> chains);
    // How far watching has come.
    void ShowTime(int64_t time);
    void SetVisible(bool visible);
    // At the window's scale, from the origin its controls are placed from.
    void LayOut(int scale, QPoint origin);

  private:
    QWidget& window_;
    TImage* bar_;
    TLabel* time_;
    int64_t length_ = 0;
    std::vector<StudyChain> chains_;
};
