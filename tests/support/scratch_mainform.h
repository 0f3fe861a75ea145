#pragma once

#include <QTemporaryDir>
#include <string>

#include "app/u1.h"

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
};
