#pragma once

#include <QRect>
#include <QWidget>
#include <Qt>

#include "view/places.h"

class QLabel;
class QString;
class TLabel;
class TDragLabel;
class TImage;
class TSpeedButton;

// Every visible control of the main window, by name.
struct MainControls {
    TImage* Image1 = nullptr;              // the painted frame, the whole window
    TSpeedButton* SpeedButton6 = nullptr;  // close button
    TDragLabel* Label1 = nullptr;          // title and drag handle
    TImage* Image2 = nullptr;              // side panel with the brick ledge
    TImage* main = nullptr;                // playfield
    QLabel* Labelp = nullptr;              // score, growing to the left
    TImage* next1 = nullptr;               // preview boxes
    TImage* next2 = nullptr;
    TImage* Image3 = nullptr;    // "Next"
    QLabel* labels = nullptr;    // prompt
    QLabel* Labelhn = nullptr;   // high-score names
    QLabel* Labelhs = nullptr;   // high-score scores
    QLabel* Label2 = nullptr;    // game over
    TImage* deathbar = nullptr;  // pressure gauge
    // The cover over the playfield while a game is paused, with its words.
    TImage* Image4 = nullptr;
    QLabel* Label3 = nullptr;  // "一時停止"
    QLabel* Label4 = nullptr;  // "P 押ス"
};

// The words on the cover of a paused game; where the player last used a
// controller, its key word is the controller's button.
inline const char* const PausedText = "一時停止";
inline const char* const ResumePromptText = "P 押ス";
inline const char* const PadResumePromptText = "Start 押ス";

// Creates the controls on `form` at their places, from the bottom of the
// stack to the top, each carrying its name as object name.
MainControls CreateMainControls(QWidget* form);

// Gives the control its name and the place of that name among `places`.
template <typename Control>
Control* PutInPlace(Control* control, const char* name, ControlPlaces places) {
    control->setObjectName(name);
    control->setGeometry(PlaceOf(places, name));
    return control;
}

// A label of the game's windows, at its place: the label font, white, no
// background of its own.
TLabel* MakeGameLabel(QWidget* form, const char* name, ControlPlaces places, const QString& text,
                      Qt::Alignment align);
