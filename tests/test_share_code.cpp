// A recording's code: every kept recording of the tree comes back whole from
// its code, and a code changed by a character, cut, padded, not a code at all
// or beyond a recording's bounds is refused with its reason.
#include <zlib.h>

#include <QtTest>

#include "game/replay.h"
#include "records/recordings/share_code.h"

namespace {

// The recordings and scenarios kept in the tree, by name.
QMap<QString, std::string> KeptTexts() {
    QMap<QString, std::string> texts;
    for (const QString folder : {"/tests/scenarios", "/tools/fuzz/replays"}) {
        const QDir dir(WISPET_SOURCE_DIR + folder);
        for (const QFileInfo& file : dir.entryInfoList({"*.scn", "*.replay"}, QDir::Files)) {
            QFile f(file.filePath());
            if (f.open(QIODevice::ReadOnly)) texts[file.fileName()] = f.readAll().toStdString();
        }
    }
    return texts;
}

std::string Read(const std::string& code, bool& read) {
    std::string text, why = "(nothing said)";
    read = ReadShareCode(code, text, why);
    if (!read && (why.empty() || !text.empty())) qFatal("a refusal that says nothing");
    return read ? text : why;
}

// The code of a zlib stream of these bytes, packed less tightly than the game packs them.
std::string CodeOfStream(const std::string& bytes) {
    uLongf size = compressBound(uLong(bytes.size()));
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
              reinterpret_cast<const Bytef*>(bytes.data()), uLong(bytes.size()), 1);
    stream.resize(size);
    QByteArray base64 = QByteArray::fromStdString(stream).toBase64(QByteArray::Base64UrlEncoding |
                                                                   QByteArray::OmitTrailingEquals);
    return "wispet:" + base64.toStdString();
}

}  // namespace

class TestShareCode : public QObject {
    Q_OBJECT

  private slots:
    void everyKeptRecordingComesBack() {
        const QMap<QString, std::string> texts = KeptTexts();
        QVERIFY(texts.size() >= 10);
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const std::string code = ShareCode(it.value());
            QVERIFY(IsShareCode(code));
            // One line of URL-safe base64 without padding.
            QVERIFY2(QRegularExpression("^wispet:[A-Za-z0-9_-]+$")
                         .match(QString::fromStdString(code))
                         .hasMatch(),
                     qPrintable(it.key()));
            bool read = false;
            QCOMPARE(Read(code, read), it.value());
            QVERIFY(read);
        }
    }

    // Every character of a code changed to every other, and every length it
    // can be cut to: none of them is read.
    void everyChangedOrCutCodeIsRefused() {
        const std::string code = ShareCode(KeptTexts().value("real-game.replay"));
        QVERIFY(code.size() > 200);
        const std::string alphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=+/ .";
        for (size_t i = ShareCodePrefix.size(); i < code.size(); ++i)
            for (const char c : alphabet) {
                if (c == code[i]) continue;
                std::string changed = code;
                changed[i] = c;
                bool read = true;
                const std::string why = Read(changed, read);
                QVERIFY2(!read, qPrintable(QString("character %1 as %2").arg(i).arg(c)));
            }
        for (size_t length = 0; length < code.size(); ++length) {
            bool read = true;
            Read(code.substr(0, length), read);
            QVERIFY2(!read, qPrintable(QString("cut to %1").arg(length)));
        }
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("why");
        const std::string good = ShareCode(KeptTexts().value("bot-game.replay"));
        const auto row = [](const char* name, const std::string& code, const char* why) {
            QTest::newRow(name) << QByteArray::fromStdString(code) << why;
        };
        row("padded", good + "==", "holds what no code holds");
        row("padded by one", good + "=", "holds what no code holds");
        row("a line break after it", good + "\n", "holds what no code holds");
        row("a character more", good + "A", "changed, left out or added");
        row("cut by a character", good.substr(0, good.size() - 1), "changed, left out or added");
        row("the stream and more", good + "AAAA", "changed, left out or added");
        row("not a code", "# wispet recording 2", "does not start with wispet:");
        row("its prefix alone", "wispet:", "changed, left out or added");
        row("the standard alphabet", "wispet:eNo/+w", "holds what no code holds");
        row("over the bound compressed",
            "wispet:" + std::string((LargestRecording * 4) / 3 + 8, 'A'),
            "a code larger than 4 MiB");
        row("over the bound expanded", CodeOfStream(std::string(LargestRecording + 1, '#')),
            "larger than 4 MiB once expanded");
        row("at the bound expanded", ShareCode(std::string(LargestRecording, '#')), "");
        row("a stream the game does not write", CodeOfStream("# wispet recording 2\n"),
            "changed, left out or added");
    }
    void refused() {
        QFETCH(QByteArray, code);
        QFETCH(QString, why);
        bool read = false;
        const std::string said = Read(code.toStdString(), read);
        if (why.isEmpty()) {
            QVERIFY(read);
            QCOMPARE(said.size(), LargestRecording);
            return;
        }
        QVERIFY(!read);
        QVERIFY2(QString::fromStdString(said).contains(why), said.c_str());
    }
};

QTEST_GUILESS_MAIN(TestShareCode)
#include "test_share_code.moc"
