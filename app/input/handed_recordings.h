#pragma once

#include <QString>
#include <optional>
#include <string>

class QMimeData;

// What a player hands the window to watch: a file dropped on it, or a
// recording's code from the clipboard.

// The file a drag brings: the first of its addresses that is a local file.
std::optional<std::string> DroppedFile(const QMimeData& data);

// The code the clipboard's text holds, the blanks and line breaks around it
// left out (a line copied from a chat often ends in one); nothing, with
// `why`, for a text that is no code at all.
std::optional<std::string> PastedCode(const QString& text, QString& why);
