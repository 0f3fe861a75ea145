#pragma once

#include <QDialog>

class Tmainform;

// The name-entry dialog: asks for a name of up to three characters.
class TNameform : public QDialog {
    Q_OBJECT

  public:
    explicit TNameform(Tmainform& mainform);

  private:
    Tmainform& mainform_;
};
