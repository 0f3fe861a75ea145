#pragma once
// The high-score table a copy of the game left in its file, as the game reads it.

#include <QString>
#include <QStringList>

#include "records/hiscore.h"

// The table as "name:score" entries, top first.
inline QStringList TableIn(const QString& path) {
    HiScoreFile file(path.toStdString());
    HiScoreNames names;
    HiScoreValues scores{};
    file.Load(names, scores);
    QStringList table;
    for (int i = 0; i < HiScoreEntries; ++i)
        table << QString::fromStdString(names[i]) + ":" + QString::number(scores[i]);
    return table;
}

// The names alone, top first.
inline QStringList NamesIn(const QString& path) {
    HiScoreFile file(path.toStdString());
    HiScoreNames names;
    HiScoreValues scores{};
    file.Load(names, scores);
    QStringList list;
    for (const std::string& name : names) list << QString::fromStdString(name);
    return list;
}
