#pragma once

#include <QDialog>

// The box that lists the game's keys and a controller's buttons, with the
// version and a link to the home page, in the language the game speaks,
// its words as large as its owner's. It is as wide as its text: every row on
// one line, whole. Only where the screen's available area is too small for
// it does it scroll, within that area. Escape, Enter, OK and the pad's A or
// B close it.
class TControlsBox : public QDialog {
    Q_OBJECT

  public:
    explicit TControlsBox(QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FitOnScreen();
};
