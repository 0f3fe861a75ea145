#pragma once
// A copy of the game run on its command line to its end, and what it answered.

#include <QProcess>
#include <QString>
#include <QStringList>

struct Answer {
    int status = -1;  // -1 when it did not end within a minute, -2 when killed by a signal
    QString out, err;
};

inline Answer RunProgram(const QString& program, const QString& folder,
                         const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(folder);
    game.start(program, arguments);
    Answer answer;
    if (!game.waitForFinished(60000)) return answer;
    answer.status = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -2;
    answer.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    answer.err = QString::fromLocal8Bit(game.readAllStandardError());
    return answer;
}
