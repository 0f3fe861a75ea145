#pragma once

#include <QString>
#include <optional>
#include <string>

class QMimeData;
class QWidget;

// Recordings shared with the window and from it: a file dropped on it, a
// recording's code from the clipboard, and a recording's code put there.

// The file a drag brings: the first of its addresses that is a local file.
std::optional<std::string> DroppedFile(const QMimeData& data);

// The code the clipboard's text holds, the blanks and line breaks around it
// left out (a line copied from a chat often ends in one); nothing, with
// `why`, for a text that is no code at all.
std::optional<std::string> PastedCode(const QString& text, QString& why);

// Puts the code of a recording (a path or a code, as FindRecording takes
// it) on the clipboard; one that cannot be read is refused in a box over
// `window` that names it and the line. True once it is there.
bool CopyCode(QWidget* window, const std::string& which);
