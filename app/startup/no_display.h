#pragma once

// While the toolkit opens the display, its messages are held back. If it
// finds no display it can open, the program says so in one line on standard
// error, naming the display it tried, and ends with status 1 rather than
// abort; once the application object stands, the held messages go out as
// they came.
class DisplayCheck {
  public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The display is open: the held messages go out, and later ones as usual.
    void Opened();
};
