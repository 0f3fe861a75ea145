#include "view/game_drawing.h"

#include <QLabel>

#include "game/drawn_frame.h"
#include "view/art.h"
#include "view/picture.h"
#include "view/renderer.h"

GameDrawing::GameDrawing(const MainControls& controls)
    : c_(controls),
      sprites_{LoadArt("komasrc.xpm"), {}},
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
    sprites_.PrepareSprites();
}

void GameDrawing::RenderBoard(const DrawnFrame& frame) {
    ComposePlayfield(ura_, bk_, frame.board, frame.PieceA, frame.PieceB, sprites_);
    c_.main->setPicture(ura_);
    c_.main->repaint();
    SetRightAnchoredText(c_.Labelp, QString::fromStdString(frame.ScoreText()));
    DrawGauge(deathbarura_, frame.RiseThreshold, frame.LandingCount);
    c_.deathbar->setPicture(deathbarura_);
    c_.deathbar->repaint();
}

void GameDrawing::ShowPreviewTile(int box, int32_t color) {
    TImage* preview = box == 1 ? c_.next1 : c_.next2;
    preview->setPicture(PreviewTile(sprites_, color));
    preview->repaint();
}

void GameDrawing::LabelsChanged(const DrawnFrame& frame) {
    c_.labels->setVisible(frame.labels.prompt);
    c_.Labelhn->setVisible(frame.labels.table);
    c_.Labelhs->setVisible(frame.labels.table);
    c_.Label2->setVisible(frame.labels.gameOver);
    // The labels break their lines at each carriage return.
    c_.Labelhn->setText(QString::fromStdString(frame.labels.names).replace('\r', '\n'));
    c_.Labelhs->setText(QString::fromStdString(frame.labels.scores).replace('\r', '\n'));
    SetRightAnchoredText(c_.Labelp, QString::fromStdString(frame.ScoreText()));
}
