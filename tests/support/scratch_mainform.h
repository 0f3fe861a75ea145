#pragma once
// The real main window, as the tests show it.

#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "app/u1.h"
#include "support/boards.h"

// A settings file of the test's own, in a scratch folder that goes with it.
class ScratchSettings {
  public:
    std::string file() const { return dir_.filePath("ini.ini").toStdString(); }
    QString folder() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

// The main window, keeping its table and options in a scratch folder of its own.
class ScratchMainform : public ScratchSettings, public Tmainform {
  public:
    ScratchMainform() : Tmainform(file()) {}

    // Shown; true once its first frame is on screen.
    bool Shown() {
        show();
        return QTest::qWaitForWindowExposed(this);
    }
    // Shown and in front, with the keyboard; true once it is.
    bool InFront(int timeoutMs = 5000) {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this, timeoutMs);
    }
};
