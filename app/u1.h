#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "app/input/gamepads.h"
#include "game/game.h"
#include "records/settings/hiscore.h"
#include "records/settings/options_file.h"
#include "records/sound/wave_resources.h"
#include "view/art.h"
#include "view/layout.h"
#include "view/skin.h"
#include "view/sprites.h"

class TNameform;

// The main window. It owns the game and is the game's host: it draws,
// sounds, runs the timer and lets pending messages run when the rules ask.
class Tmainform : public QWidget, public Host, private MainControls {
    Q_OBJECT

  public:
    // The high-score table and the player's options are kept in the settings
    // file at settingsFile.
    explicit Tmainform(const std::string& settingsFile);
    ~Tmainform() override;

    Game game{*this};
    // Ends the game when it is told to from outside (a quit signal, the
    // session ending): closes whatever box is open, then the window, as its
    // close button does.
    void Quit();
    // The name dialog, made on its first use.
    TNameform& Nameform();
    // The game controllers, started a little after the first frame. They
    // steer only while one of the game's windows is the active one; one
    // pulled out pauses a running game.
    Gamepads gamepads{{[this] { return InFront(); }, [this](PadPress press) { PadPressed(press); },
                       [this] { PauseByItself(); }}};

    // The window's size: its 120 x 267 pixels enlarged by a whole factor, on
    // top of whatever the desktop scales it by. A factor that does not fit
    // the screen is brought into 1 to LargestWindowScale(). The window keeps
    // its centre and stays on the screen; the name dialog opens at the same
    // factor.
    void SetWindowScale(int scale);
    int WindowScale() const;
    // The largest factor at which both windows fit the available area of the
    // window's screen, in the screen's own pixels; at least 1.
    int LargestWindowScale() const;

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

    // Host
    void RenderBoard() override;
    void ShowPreviewTile(int box, int32_t color) override;
    void LabelsChanged() override;
    void ProcessMessages() override;
    void Pause(int ms) override;
    void PlayCue(Cue cue) override;
    void SetTimerEnabled(bool enabled) override;
    std::string NameformCaption() override;
    void SetNameformCaption(const std::string& caption) override;
    std::optional<std::string> ShowNameformModal() override;
    void HighScoresChanged() override;
    uint32_t TimeOfDayMs() override;
    void PausedChanged() override;
    void WaitWhilePaused() override;

    QTimer Timer1;

    // Sound on or off; off, nothing is mixed or played, and a cue given
    // meanwhile is dropped, never heard later.
    void SetSoundOn(bool on) { WaveMix1.SetOn(on); }
    bool SoundOn() const { return WaveMix1.On(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void FormClose();
    void Timer1Timer();
    // Called wherever a tick may let messages run; see Timer1Timer.
    void LetTicksNest();
    void SpeedButton6Click() { close(); }
    void Label1MouseDown(Qt::MouseButton button, QPoint globalPos);
    // Writes the table; a failure is shown, and the table stays to be written again.
    void SaveHiScores();
    // Run when the process exits before the close has saved, as the toolkit
    // makes it when the X server goes away: the score that waits in the name
    // dialog, and whatever no save has written yet, are saved.
    void SaveBeforeExit();
    // Runs once the window's first frame is on screen.
    void FirstFrameShown();
    bool InFront() const;
    void PadPressed(PadPress press);
    // The shortcuts, handled before any game key: P and Pause, the sizes
    // (Ctrl+=, Ctrl++, Ctrl+-, Ctrl+0), M, the Menu key and Shift+F10. False for
    // any other key.
    bool HandleShortcut(const QKeyEvent& event);
    void OpenMenuAt(QPoint globalPos);
    // The keyboard went to another program, the window was minimised or
    // hidden, or a controller was pulled out.
    void PauseByItself();
    // The list of keys, the version and the home page; a running game pauses.
    void ShowControls();
    // The player's choice of size, by keys or the menu, kept for the next run.
    void ChooseWindowScale(int scale);
    // The player's sound on or off, by M or the menu, kept likewise.
    void ChooseSoundOn(bool on);
    // Runs one save of an option; a failure is told on standard error.
    void SaveOption(const std::function<void()>& save);
    // Called, queued, by the sound output when there is none at all.
    Q_INVOKABLE void NoSoundOutput();

    // The high-score table's settings file. It holds only its path and lives as
    // long as the window: a score entered in a name dialog that the close
    // ended is still saved.
    HiScoreFile IniFile;
    OptionsFile OptionsIniFile;  // the same file's options
    bool closed_ = false;
    bool closeHasSaved_ = false;  // the close has written the table, or tried to
    bool tableUnsaved_ = false;   // the table holds what no save has written yet
    // Where the last change of size put the window, and the centre it was
    // given then in half pixels: while the window stays there, a later size
    // keeps that centre, so that going back to a size puts it back exactly.
    QRect placed_;
    QPoint placedCentreTwice_;
    bool tickHoldsTimer_ = false;  // a tick runs inside the timer's own event
    bool menuOpen_ = false;
    bool pausedAfterMenu_ = false;  // what the pause is to be once the menu closes

    // Working pictures, never shown.
    SpriteSheet sprites{LoadArt("komasrc.xpm"), {}};
    QImage bk = LoadArt("bk.xpm");  // playfield background
    QImage ura;                     // playfield back buffer
    QImage deathbarura;             // gauge back buffer
    FramePictures framePictures = LoadFramePictures();

    // The mixer comes with the window, before FormCreate runs; its output is
    // opened once the first frame is on screen, and plays from the start cue on.
    WaveMix WaveMix1;
    std::unique_ptr<SoundDevice> WaveMix1Output;
    WaveHandle SoundLandA = nullptr;
    WaveHandle SoundLandB = nullptr;
    WaveHandle SoundClear = nullptr;
    WaveHandle SoundRise = nullptr;

    std::unique_ptr<TNameform> Nameform_;  // last, so it goes first
};

// Virtual-key code of a Qt key, 0 for keys the game does not know.
int VirtualKey(int qtKey);
