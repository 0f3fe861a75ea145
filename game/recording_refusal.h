#pragma once

#include <string>
#include <utility>

// Why a recording cannot be played: what is wrong, on which line, and what
// the words need besides. The window puts it into the game's language;
// RefusalText gives the English, as the tools and tests say it.
struct RecordingRefusal {
    enum class Kind {
        FileMissing,        // the file: there is none
        FileIsFolder,       // a folder, not a regular file
        FileNotRegular,     // a pipe, a device...
        FileUnreadable,     // detail: the system's reason
        TooLarge,           // the file or text as a whole: larger than LargestRecording
        NotARecording,      // the first line is not a recording's
        NewerFormat,        // detail: the format the first line gives
        NameUnreadable,     // the header's name
        ScoreUnreadable,    // the header's score
        WellRowUnreadable,  // a row of the header's well
        HeaderCutShort,     // the header lacks the name, the score or the well
        LineTooLong,        // longer than LongestRecordingLine
        TimeUnreadable,     // a note of a time
        TooManyTicks,       // more than LongestRecordedTicks
        TimeOutOfRange,
        EmptyLine,
        NotALine,       // detail: the start of the line
        TickCannotRun,  // a tick of a "tick N"
    };
    RecordingRefusal() = default;
    explicit RecordingRefusal(Kind kind, int line = 0, std::string detail = {})
        : kind(kind), line(line), detail(std::move(detail)) {}

    Kind kind = Kind::NotARecording;
    int line = 0;  // from 1; 0 for the text as a whole
    std::string detail;
};

// "line 167: not a line of a recording: bogus 1"
std::string RefusalText(const RecordingRefusal& refusal);

// The refusal of a recording file that could not be read, from the reason
// the file reader gives in English (records' ReadRecordingFile); a reason
// of the system's is kept as it stands.
RecordingRefusal FileRefusal(const std::string& why);
