#pragma once
// The real main window driven by hand: a piece landed where a test wants
// it, and how long the window's thread went unanswered.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/u1.h"
#include "support/boards.h"

// PieceA alone, one step above the floor of column 2: it lands, and its cue sounds.
inline void LoneLanding(Game& game, int32_t color) {
    game.PieceA = {32, 189, color, true};
    game.PieceB.Falling = false;
    game.StepPair();
}

// The longest the window's thread may go unanswered on a busy machine; a
// thread that waits on something (a sound server that does not answer) goes
// for seconds.
constexpr qint64 AnswersWithin = 300;

// Runs the window's thread for `ms`; gives the longest it went without
// running a 5 ms timer.
inline qint64 LongestStall(int ms) {
    QElapsedTimer clock, since;
    clock.start();
    since.start();
    qint64 longest = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { longest = std::max(longest, since.restart()); });
    timer.start(5);
    while (clock.elapsed() < ms) QTest::qWait(5);
    return std::max(longest, since.elapsed());
}
