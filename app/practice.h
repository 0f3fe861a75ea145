#pragma once

#include <QObject>
#include <QPoint>

class Game;
class QWidget;
class TLabel;
struct GameState;

// A practice game: the window's own game, played on from a moment of a
// recording watched. It plays as any other, but its score never enters the
// table (no name is asked for, the table stays as it is), and it is kept in
// the history marked as practice. A mark over the well, "Practice" in the
// game's language, says so while the window shows it, up to the fresh
// board that follows it.
class Practice : public QObject {
  public:
    Practice(QWidget& window, Game& game);

    // Whether one can start now: not while the window closes, nor while
    // the window's own game waits inside a chain.
    bool CanStart() const;
    // Starts one from `moment`, a moment of play between two events. A game
    // of the window's own still in play ends first, as Ctrl+N ends it (the
    // player was asked): its score enters the table where it earns a place.
    void Start(const GameState& moment);

    // The mark, shown while the window shows its own game and that is one.
    void ShowMark(bool ownGameShown);
    void LayOut(int scale, QPoint origin);

  protected:
    // The mark speaks the language the game speaks, also once it changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Say();
    void PlaceMark();

    QWidget& window_;
    Game& game_;
    TLabel* mark_ = nullptr;  // made the first time it shows
    int scale_ = 1;
    QPoint origin_;
};
