#pragma once

#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "game/game.h"
#include "records/sound_qt.h"

class TNameform;

// The main window. It owns the game and is the game's host: it draws,
// sounds, runs the timer and lets pending messages run when the rules ask.
class Tmainform : public QWidget, public Host {
    Q_OBJECT

public:
    Tmainform();
    ~Tmainform() override;

    Game game{*this};
    void setNameform(TNameform* nameform) { Nameform = nameform; }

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
    void ShowNameformModal() override;
    uint32_t TimeOfDayMs() override;

    // Paints the window frame onto a picture the size of its window.
    void PaintFrame(QImage& target);

    QTimer Timer1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void Timer1Timer() { game.Timer1Timer(); }

    TNameform* Nameform = nullptr;
    bool closed_ = false;

    QLabel* Label1 = nullptr;
    QLabel* Labelp = nullptr;
    QLabel* labels = nullptr;
    QLabel* Labelhn = nullptr;
    QLabel* Labelhs = nullptr;
    QLabel* Label2 = nullptr;

    // The mixer and its output come with the window, before FormCreate runs.
    WaveMix WaveMix1;
    std::unique_ptr<SoundOutput> WaveMix1Output = OpenSoundOutputOrQuit(WaveMix1);
    WaveHandle SoundLandA = nullptr;
    WaveHandle SoundLandB = nullptr;
    WaveHandle SoundClear = nullptr;
    WaveHandle SoundRise = nullptr;
};

// Virtual-key code of a Qt key, 0 for keys the game does not know.
int VirtualKey(int qtKey);
