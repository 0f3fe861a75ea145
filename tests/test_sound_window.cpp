// The main window's cues around its close: once the waves are freed, a
// chain resolution that ends after the close gives its cues to no wave.
#include <QTest>

#include "app/u1.h"
#include "support/scratch_mainform.h"

class TestSoundWindow : public QObject {
    Q_OBJECT

  private slots:
    void cues_after_the_close_are_silent();
};

void TestSoundWindow::cues_after_the_close_are_silent() {
    ScratchMainform mainform;
    for (Cue cue : {Cue::LandA, Cue::LandB, Cue::Clear, Cue::Rise}) mainform.PlayCue(cue);
    mainform.close();
    for (Cue cue : {Cue::Start, Cue::LandA, Cue::LandB, Cue::Clear, Cue::Rise})
        mainform.PlayCue(cue);  // a freed wave would raise EWaveMixError here
}

QTEST_MAIN(TestSoundWindow)
#include "test_sound_window.moc"
