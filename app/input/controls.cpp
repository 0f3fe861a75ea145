#include "app/input/controls.h"

#include <QCoreApplication>

#include "app/input/pad_controls.h"

std::vector<ControlLine> KeyLines() {
    std::vector<ControlLine> lines;
    for (const CommandRow& row : CommandRows)
        if (row.line.keys) lines.push_back(row.line);
    return lines;
}

std::vector<ControlLine> PadLines() {
    std::vector<ControlLine> lines;
    for (const CommandRow& row : CommandRows)
        if (row.padLine.keys) lines.push_back(row.padLine);
    lines.insert(lines.end(), std::begin(NameDialogPadLines), std::end(NameDialogPadLines));
    return lines;
}

QString ControlText(const char* text) {
    return QCoreApplication::translate("Controls", text);
}
