#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>
#include <vector>

// The samples of one of the program's waves, read straight from its file.
inline std::vector<int16_t> WaveSamples(const QString& name) {
    QFile file(":/waves/" + name + ".wav");
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll().mid(44);
    std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}
