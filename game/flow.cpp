#include "game/game.h"

#include <utility>

#include "game/recording_words.h"

// An event reaching the game, written down while a game is recorded.
class Game::RecordedEvent {
  public:
    RecordedEvent(Game& game, Word event, int key = 0)
        : recorder_(game.recorder),
          on_(recorder_.Active() &&
              recorder_.Begin(EventText(event, key), game.GameTimeOfDayMs())) {}
    ~RecordedEvent() {
        if (on_) recorder_.End();
    }
    RecordedEvent(const RecordedEvent&) = delete;
    RecordedEvent& operator=(const RecordedEvent&) = delete;

  private:
    Recorder& recorder_;
    bool on_;
};

void Game::Start(const TableReader& readTable) {
    ChainCount = 0;
    FallSpeed = 3;
    LandingCount = 0;
    RiseThreshold = StartRiseThreshold;
    host_.PlayCue(Cue::Start);
    WorkList = std::make_unique<std::deque<Cell*>>();
    Idle = true;
    NewGame();
    if (readTable) {
        readTable(HiNames, HiScores);
    } else {
        HiNames.fill("Foo");
        HiScores.fill(0);
    }
}

void Game::FreeWorkList() {
    WorkList.reset();
}

void Game::Timer1Timer() {
    if (paused_) return;  // the difficulty clock stands still too
    const RecordedEvent event(*this, Word::Tick);
    DifficultyClock();

    if (CountBlocks() == 0 && !Idle) {
        host_.SetTimerEnabled(false);
        Idle = true;
        EndGame();
        // A close handled inside the name dialog has stopped the timer for good.
        if (!Closing) host_.SetTimerEnabled(true);
        return;
    }
    if (Idle) return;

    if (PieceA.Falling || PieceB.Falling) {
        if (StepPair() == -1) return;
    }
    host_.RenderBoard();

    if (!Resolving && !PieceA.Falling && !PieceB.Falling) {
        ++LandingCount;
        if (LandingCount > RiseThreshold) {
            LandingCount = 0;
            if (RaiseFloor()) return;
        }
        for (int c = 0; c < Board::Columns; ++c) {
            if (board.code(c, -1) != Empty) {
                EndGame();
                return;
            }
        }
        SpawnPair();
    }
}

void Game::FormKeyDown(int key) {
    // Once the window is closing no key may start a game: what the game
    // needs to play is being released.
    if (Closing || paused_) return;
    if (key == VK_RETURN && Idle && !labels.table && recorder.on)
        recorder.GameStarting(GameTimeOfDayMs());
    const RecordedEvent event(*this, Word::Key, key);
    if (key == VK_RETURN) {
        if (Idle && !labels.table) {  // ready: start a game
            LandingCount = 0;
            FallSpeed = 3;
            labels.prompt = false;
            Idle = false;
            Score = 0;
            tally = {};
            host_.GameStarted();
            host_.LabelsChanged();
        } else if (Idle && labels.table) {  // game over: a fresh board
            LandingCount = 0;
            NewGame();
        }
        return;
    }
    if (Idle || Resolving) return;

    const bool both = PieceA.Falling && PieceB.Falling;
    switch (key) {
        case VK_UP:
            if (both) Turn();
            break;
        case VK_DOWN:
            if (PieceA.Falling || PieceB.Falling) Drop();
            break;
        case VK_LEFT:
            if (both) MoveLeft();
            break;
        case VK_RIGHT:
            if (both) MoveRight();
            break;
        default:
            break;
    }
}

void Game::NewGame() {
    Practice = false;
    RiseThreshold = 13;
    FallSpeed = 3;
    labels.table = false;
    labels.gameOver = false;
    labels.prompt = true;
    host_.LabelsChanged();
    SpawnPair();  // takes the queue shown during the game-over table
    Idle = true;
    ClearBoard();
    RefillQueue();
    FillBottomRows();
    host_.RenderBoard();
}

void Game::EndGame() {
    recorder.GameEnded();
    host_.EndGameStarted();
    Idle = true;
    RecordHighScore();
    BuildTableText();
    labels.table = true;
    labels.gameOver = true;
    labels.prompt = false;
    host_.LabelsChanged();
}

void Game::EndEarly() {
    if (Idle || Closing) return;
    const RecordedEvent event(*this, Word::EndEarly);
    if (Resolving) {
        endAsked_ = true;
        return;
    }
    EndGame();
}

void Game::Close() {
    const RecordedEvent event(*this, Word::Close);
    Closing = true;
    Idle = true;
}

void Game::GoOnFrom(const GameState& moment) {
    GameState& state = *this;
    const GameState own = state;
    state = moment;
    HiNames = own.HiNames;
    HiScores = own.HiScores;
    EnteredName = own.EnteredName;
    random = own.random;
    // A game in play shows none of the prompt, the table and game over.
    if (!Idle) labels = InPlayLabels();
    Practice = true;
    tally = {};
    endAsked_ = false;
    waitingPlace_ = -1;
    if (recorder.on) recorder.GameStarting(GameTimeOfDayMs());
    host_.GameStarted();
    ShowQueue();
    host_.LabelsChanged();
    host_.RenderBoard();
}

bool Game::EndAskedFor() {
    if (!std::exchange(endAsked_, false) || Idle) return false;
    EndGame();
    return true;
}

std::string Game::ScoreText() const {
    return std::to_string(Score) + ScoreSuffix;
}
