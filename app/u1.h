#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "app/commands.h"
#include "app/game_sound.h"
#include "app/input/bindings.h"
#include "app/input/gamepads.h"
#include "app/kept_table.h"
#include "app/practice.h"
#include "app/watch_room.h"
#include "app/window_mode.h"
#include "app/window_sizes.h"
#include "game/game.h"
#include "records/settings/bindings_file.h"
#include "records/settings/options_file.h"
#include "view/art.h"
#include "view/first_frame.h"
#include "view/layout.h"
#include "view/looks.h"
#include "view/skin.h"
#include "view/sprites.h"

class TNameform;

// The main window. It owns the game and is the game's host: it draws,
// sounds, runs the timer and lets pending messages run when the rules ask.
class Tmainform : public QWidget, public Host, private Stage, private MainControls {
    Q_OBJECT

  public:
    // The high-score table and the player's options are kept in the settings
    // file at settingsFile, the recordings of the table's games in
    // recordingsFolder (by default "recordings" beside the settings file).
    explicit Tmainform(const std::string& settingsFile, const std::string& recordingsFolder = {});
    ~Tmainform() override;

    Game game{*this};
    // Watching a recording in the window, from the menu or --watch.
    WatchRoom watch{*this};
    // --watch: the window only shows a recording, and writes nothing.
    void ShowRecordingsOnly() {
        table.WriteNothing();
        recordingsOnly_ = true;
    }
    // Every game played, kept in the history.
    KeptGames& Games() { return table.Games(); }
    // Ends the game when it is told to from outside (a quit signal, the
    // session ending): closes whatever box is open, then the window, as its
    // close button does.
    void Quit();
    // The name dialog, made on its first use.
    TNameform& Nameform();
    // The game controllers, started a little after the first frame. They
    // steer only while one of the game's windows is the active one; one
    // pulled out pauses a running game, and the pause cover names a key
    // again once the one used last has gone.
    Gamepads gamepads{{[this] { return InFront(); }, [this](PadPress press) { PadPressed(press); },
                       [this](bool usedLast) {
                           if (usedLast) SetPadLast(false);
                           PauseByItself();
                       },
                       [this] { return !game.Idle && !Paused(); }}};

    // The player's options as they are now, and as the window takes them:
    // the size is brought into 1 to LargestWindowScale().
    PlayerOptions Options() const;
    void ApplyOptions(const PlayerOptions& options);

    // The window's size and fullscreen (see WindowSizes); the name dialog
    // opens at the window's scale.
    void SetWindowScale(int scale) { sizes.SetScale(scale); }
    int WindowScale() const { return sizes.Scale(); }
    int LargestWindowScale() const { return sizes.Largest(); }
    void SetFullscreen(bool on) { sizes.SetFullscreen(on); }
    bool Fullscreen() const { return sizes.Fullscreen(); }
    // The figures' look, in the well and the preview boxes, drawn anew at once.
    void SetLook(Look look);
    Look CurrentLook() const { return look_; }
    void SetSoundOn(bool on) { sound.SetOn(on); }
    bool SoundOn() const { return sound.On(); }

    // The player's pause: P and the Pause key, the menu. A running game
    // alone pauses; it also pauses by itself when the window loses the
    // keyboard to another program or is minimised or hidden, and it goes on
    // only when the player resumes it.
    void SetPaused(bool paused);
    bool Paused() const { return game.Paused(); }
    // The menu, opened over the playfield as the Menu key opens it. The game
    // waits while it is open, and goes on when it closes unless it was
    // paused before or the player chose to pause it.
    void OpenMenu();

    // Host: the window's own game draws, and the window keeps what it drew.
    void RenderBoard() override;
    void ShowPreviewTile(int box, int32_t color) override;
    void LabelsChanged() override;
    // Host, and the watch room's Stage
    void ProcessMessages() override;
    void Pause(int ms) override;
    void PlayCue(Cue cue) override { sound.Give(cue); }
    void SetTimerEnabled(bool enabled) override;
    std::optional<std::string> AskName() override;
    void HighScoresChanged() override { table.Changed(); }
    void GameStarted() override { table.Games().Started(); }
    void EndGameStarted() override { table.Games().Ending(); }
    uint32_t TimeOfDayMs() override;
    void PausedChanged() override;
    void WaitWhilePaused() override;

    QTimer Timer1;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void FormCreate();
    void FormClose();
    void Timer1Timer();
    // Called wherever a tick may let messages run; see Timer1Timer.
    void LetTicksNest();
    void Label1MouseDown(Qt::MouseButton button, QPoint globalPos);
    // Stage
    QWidget& StageWidget() override { return *this; }
    void DrawBoard() override;
    void DrawPreviews() override;
    void DrawLabels() override;
    void ModeChanged() override;
    bool CanPlayOnFrom() const override { return !recordingsOnly_ && practice.CanStart(); }
    void PlayOnFrom(const GameState& moment) override;
    // What is shown: the watch room's frame while it shows one, else what
    // the window's own game drew last.
    const DrawnFrame& ShownFrame() const;
    // Runs once the window's first frame is on screen.
    void FirstFrameShown();
    bool InFront() const;
    void PadPressed(PadPress press);
    // Of the commands a press is bound to, the first that can act now, or
    // else the first; while a recording is watched the watch room's, and
    // the game's own keys do nothing. A press held down and repeating is
    // taken, and repeats the command only where its row says so.
    void Take(const std::vector<Command>& bound, bool repeat, bool fromPad);
    bool CanAct(Command command) const;
    // What the player asks, by a key, a button or the menu: the one place
    // the window does a command.
    void Do(const Asked& asked);
    void OpenMenuAt(QPoint globalPos);
    // The keyboard went to another program, the window was minimised or
    // hidden, or a controller was pulled out.
    void PauseByItself();
    // The list of keys, the version and the home page (F1, the menu); a
    // running game pauses.
    void ShowControls();
    // The dialog where the player binds keys and buttons (the menu, the
    // list of controls); a running game pauses. What the player saves acts
    // at once and is kept for the next run.
    void ChangeControls();
    // The games kept with the player's figures (the menu); a running game
    // pauses. A game chosen there is watched.
    void ShowGames();
    // The player's choice, by keys or the menu: taken at once, and what
    // changed is kept for the next run (a failure is told on standard error).
    void ChooseOptions(const PlayerOptions& options);
    // The game's controls at a scale, from `origin` on.
    void LayOut(int scale, QPoint origin);
    // The pause cover names the controller's button where it was used last.
    void SetPadLast(bool pad);
    // The prompt and the pause cover name the player's keys.
    void ShowKeyPrompts();

    // The mixer comes with the window, before FormCreate runs.
    GameSound sound;
    KeptTable table;
    Practice practice{*this, game};
    OptionsFile optionsFile;    // the same file's options
    Bindings bindings;          // the keys and buttons of every command
    BindingsFile bindingsFile;  // the player's own, in the same file
    bool closed_ = false;
    bool recordingsOnly_ = false;
    bool tickHoldsTimer_ = false;  // a tick runs inside the timer's own event
    bool menuOpen_ = false;
    bool pausedAfterMenu_ = false;  // what the pause is to be once the menu closes
    bool padLast_ = false;          // the player's last press was a controller's
    Look look_ = Look::Standard;
    DrawnFrame frame_;  // what the window's own game drew last
    WindowSizes sizes{*this, [this](int scale, QPoint at) { LayOut(scale, at); }};
    FirstFrameWatch firstFrame_{[this] { FirstFrameShown(); }};

    // Working pictures, never shown.
    SpriteSheet sprites{LoadArt("komasrc.xpm"), {}};
    QImage bk = LoadArt("bk.xpm");  // playfield background
    QImage ura;                     // playfield back buffer
    QImage deathbarura;             // gauge back buffer
    FramePictures framePictures = LoadFramePictures();

    std::unique_ptr<TNameform> Nameform_;  // last, so it goes first
};
