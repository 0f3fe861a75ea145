#pragma once

#include <QString>
#include <string>

// A failure's message, as the settings file and the sound give it in
// English, in the language the game speaks: each line that the game words
// itself, and the system's reasons it knows, in the player's words; the
// settings file's own sentence "<path> に書き込めません" and any text of
// another library's (SDL's reasons) as they stand.
QString FailureText(const std::string& message);
