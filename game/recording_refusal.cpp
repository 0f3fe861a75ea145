/*
 * Puts a recording's refusal into English, and finds the refusal again from such English.
 * RefusalText picks the words by kind and adds the line number; FileRefusal compares a reason with
 * what RefusalText gives, so the wording here also serves as a key for matching.
 */
#include "game/recording_refusal.h"

#include "game/replay.h"

std::string RefusalText(const RecordingRefusal& refusal) {
    using Kind = RecordingRefusal::Kind;
    std::string what;
    // There is no default: a kind added without a case leaves the words empty.
    switch (refusal.kind) {
        case Kind::FileMissing:
            what = "no such file";
            break;
        case Kind::FileIsFolder:
            what = "a folder, not a regular file";
            break;
        case Kind::FileNotRegular:
            what = "not a regular file";
            break;
        case Kind::FileUnreadable:
            // The detail is the whole message, so an empty one gives empty words.
            what = refusal.detail;
            break;
        case Kind::TooLarge:
            // Bytes to whole MiB, rounded down: 3 << 20 would read as 3.
            what = "larger than " + std::to_string(LargestRecording >> 20) + " MiB";
            break;
        case Kind::NotARecording:
            what = "not a recording of Wispet's";
            break;
        case Kind::NewerFormat:
            what = "a recording of a newer format (" + refusal.detail + ") than this game reads (" +
                   std::to_string(RecordingFormat) + ")";
            break;
        case Kind::NameUnreadable:
            what = "a name that cannot be read";
            break;
        case Kind::ScoreUnreadable:
            what = "a score that cannot be read";
            break;
        case Kind::WellRowUnreadable:
            what = "a row of the well that cannot be read";
            break;
        case Kind::HeaderCutShort:
            what = "the header is cut short: it lacks the name, the score or the well";
            break;
        case Kind::LineTooLong:
            what = "a line longer than " + std::to_string(LongestRecordingLine) + " bytes";
            break;
        case Kind::TimeUnreadable:
            what = "a time that cannot be read";
            break;
        case Kind::TooManyTicks:
            what = "more ticks than a game can hold";
            break;
        case Kind::TimeOutOfRange:
            what = "a time out of range";
            break;
        case Kind::EmptyLine:
            what = "an empty line";
            break;
        case Kind::NotALine:
            what = "not a line of a recording: " + refusal.detail;
            break;
        case Kind::TickCannotRun:
            what = "a tick that cannot run";
            break;
    }
    return refusal.line > 0 ? "line " + std::to_string(refusal.line) + ": " + what : what;
}

RecordingRefusal FileRefusal(const std::string& why) {
    using Kind = RecordingRefusal::Kind;
    // These kinds have words that need no detail, so each can be rebuilt and compared whole. If
    // the words of one change only in RefusalText, the old reason falls through to FileUnreadable.
    for (const Kind kind :
         {Kind::FileMissing, Kind::FileIsFolder, Kind::FileNotRegular, Kind::TooLarge})
        if (why == RefusalText(RecordingRefusal(kind))) return RecordingRefusal(kind);
    return RecordingRefusal(Kind::FileUnreadable, 0, why);
}
