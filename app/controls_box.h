#pragma once

#include <QDialog>

class Bindings;

// The box that lists the game's keys and a controller's buttons, the
// player's own among them, with the version and a link to the home page, in
// the language the game speaks, its words as large as its owner's. It is as
// wide as its text: every row on one line, whole. Only where the screen's
// available area is too small for it does it scroll, within that area.
// Escape, Enter, OK and the pad's A or B close it; its button "Keys and
// buttons…" closes it as ChangeControls, for the player to bind them.
class TControlsBox : public QDialog {
    Q_OBJECT

  public:
    static constexpr int ChangeControls = 2;  // besides Accepted and Rejected
    TControlsBox(QWidget* owner, const Bindings& bindings);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FitOnScreen();
};
