// Drawing: the playfield and gauge composed off-screen, and the whole
// redraw of the real window, both on a full board.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/u1.h"
#include "view/art.h"
#include "view/renderer.h"

namespace {

// Leaves no cell empty in rows 0 to 12. Colours step by 1 across and 2 down, modulo 4, so equal
// colours never touch side by side: column 1, row 1 gets 3, and column 0, row 4 a stone.
void FillBoard(Board& board) {
    for (int c = 0; c < Board::Columns; ++c)
        for (int r = 0; r <= 12; ++r) board.set(c, r, (c + r) % 5 == 4 ? Stone : (c + 2 * r) % 4);
}

void ComposeFullBoard(benchmark::State& state) {
    SpriteSheet sprites{LoadArt("komasrc.xpm"), {}};
    // Done before the loop, so loading and preparing the art is not timed.
    sprites.PrepareSprites();
    const QImage bk = LoadArt("bk.xpm");
    QImage ura(bk.size(), QImage::Format_RGB32);
    QImage gauge(28, 9, QImage::Format_RGB32);
    Board board;
    FillBoard(board);
    const Piece a{48, 40, 1, true}, b{32, 40, 2, true};
    for (auto _ : state) {
        ComposePlayfield(ura, bk, board, a, b, sprites);
        DrawGauge(gauge, 13, 7);
        benchmark::DoNotOptimize(ura.constBits());
    }
}
BENCHMARK(ComposeFullBoard)->Name("RenderBoard/full");

void WindowRedraw(benchmark::State& state) {
    // Declared before the window, so the directory is removed only after the window is destroyed.
    QTemporaryDir scratch;
    Tmainform window(scratch.filePath("ini.ini").toStdString());
    window.show();
    FillBoard(window.game.board);
    window.game.PieceA = {48, 40, 1, true};
    window.game.PieceB = {32, 40, 2, true};
    // No event loop runs here, so only the work done inside RenderBoard itself counts.
    for (auto _ : state) window.RenderBoard();
}
BENCHMARK(WindowRedraw)->Name("RenderBoard/full, window repainted");

}  // namespace
