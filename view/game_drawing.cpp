#include "view/game_drawing.h"

#include <QLabel>
#include <utility>

#include "game/game.h"
#include "view/art.h"
#include "view/picture.h"
#include "view/renderer.h"

GameDrawing::GameDrawing(const MainControls& controls, Look look)
    : c_(controls),
      look_(look),
      sprites_(PreparedSheet(look)),
      bk_(LoadArt("bk.xpm")),
      framePictures_(LoadFramePictures()) {
    c_.Image1->setPicture(QImage(c_.Image1->size(), QImage::Format_RGB32));
    PaintFrame(c_.Image1->picture(), framePictures_);
    c_.deathbar->resize(Game::StartRiseThreshold * 2 + 2, c_.deathbar->height());
    deathbarura_ = QImage(c_.deathbar->size(), QImage::Format_RGB32);
    const QRect playfield(QPoint(0, 0), c_.main->size());
    bk_ = bk_.copy(playfield);
    ura_ = QImage(playfield.size(), QImage::Format_RGB32);
    ura_.fill(Qt::black);
    c_.main->setPicture(ura_);
}

void GameDrawing::RenderBoard(const Game& game) {
    ComposePlayfield(ura_, bk_, game.board, game.PieceA, game.PieceB, sprites_);
    c_.main->ShowAtOnce(ura_);
    SetRightAnchoredText(c_.Labelp, QString::fromStdString(game.ScoreText()));
    DrawGauge(deathbarura_, game.RiseThreshold, game.LandingCount);
    c_.deathbar->ShowAtOnce(deathbarura_);
}

void GameDrawing::ShowPreviewTile(int box, int32_t color) {
    TImage* preview = box == 1 ? c_.next1 : c_.next2;
    previewColors_[box - 1] = color;
    preview->ShowAtOnce(PreviewTile(sprites_, color));
}

void GameDrawing::LabelsChanged(const Game& game) {
    c_.labels->setVisible(game.labels.prompt);
    c_.Labelhn->setVisible(game.labels.table);
    c_.Labelhs->setVisible(game.labels.table);
    c_.Label2->setVisible(game.labels.gameOver);
    // The labels break their lines at each carriage return.
    c_.Labelhn->setText(QString::fromStdString(game.labels.names).replace('\r', '\n'));
    c_.Labelhs->setText(QString::fromStdString(game.labels.scores).replace('\r', '\n'));
    SetRightAnchoredText(c_.Labelp, QString::fromStdString(game.ScoreText()));
}

void GameDrawing::SetLook(Look look, const Game& shown) {
    if (std::exchange(look_, look) == look) return;
    sprites_ = PreparedSheet(look);
    RenderBoard(shown);
    for (int box : {1, 2}) ShowPreviewTile(box, previewColors_[box - 1]);
}
