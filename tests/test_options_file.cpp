// The player's options in the settings file: read back whatever a file
// holds, written only where they changed, beside the high-score table, which stays
// byte for byte as it was, whoever saves what.
#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "records/settings/hiscore.h"
#include "records/settings/options_file.h"
#include "support/file_bytes.h"

namespace {

const QByteArray Table =
    "[HiScore]\nname0=Ann\nscore0=900\nname1=Foo\nscore1=0\nname2=Foo\nscore2=0\n"
    "name3=Foo\nscore3=0\nname4=Foo\nscore4=0\nname5=Foo\nscore5=0\n";

// Counts the times a file is put in place in a folder, by rename, as every
// save of the settings file puts it.
class Replacements {
  public:
    explicit Replacements(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    ~Replacements() { ::close(fd_); }
    // The renames onto `name` since the last call.
    int Of(const char* name) {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                count += event->len > 0 && std::strcmp(event->name, name) == 0;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

  private:
    int fd_;
};

}  // namespace

class TestOptionsFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path_;

  private slots:
    void init() {
        path_ = dir_.filePath("ini.ini");
        QFile::remove(path_);
    }

    // Anything that is not a size of 1 or more, or the word off (or on, for
    // the fullscreen), gives the default: no box, no complaint. A size kept
    // for a larger screen than today's opens at the largest that fits.
    void read_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("fullscreen");
        QTest::newRow("no file") << QByteArray() << 3 << 1 << true << false;
        QTest::newRow("only the table") << Table << 3 << 1 << true << false;
        QTest::newRow("both set") << QByteArray("[Options]\nsize=2\nsound=off\n") << 3 << 2 << false
                                  << false;
        QTest::newRow("the largest")
            << QByteArray("[Options]\nsize=3\n") << 3 << 3 << true << false;
        QTest::newRow("too large for today's screen")
            << QByteArray("[Options]\nsize=3\n") << 2 << 2 << true << false;
        QTest::newRow("0") << QByteArray("[Options]\nsize=0\n") << 3 << 1 << true << false;
        QTest::newRow("99") << QByteArray("[Options]\nsize=99\n") << 3 << 3 << true << false;
        QTest::newRow("negative") << QByteArray("[Options]\nsize=-2\n") << 3 << 1 << true << false;
        QTest::newRow("a word") << QByteArray("[Options]\nsize=abc\nsound=maybe\n") << 3 << 1
                                << true << false;
        QTest::newRow("empty values")
            << QByteArray("[Options]\nsize=\nsound=\n") << 3 << 1 << true << false;
        QTest::newRow("far too large a number")
            << QByteArray("[Options]\nsize=99999999999999\n") << 3 << 1 << true << false;
        QTest::newRow("as a hand may write it")
            << QByteArray("[options]\r\nSize= 2 \r\nSOUND = Off\r\n") << 3 << 2 << false << false;
        QTest::newRow("sound on") << QByteArray("[Options]\nsound=on\n") << 3 << 1 << true << false;
        QTest::newRow("in another section")
            << QByteArray("[HiScore]\nsize=2\nsound=off\nfullscreen=on\n") << 3 << 1 << true
            << false;
        QTest::newRow("fullscreen")
            << QByteArray("[Options]\nfullscreen=on\n") << 3 << 1 << true << true;
        QTest::newRow("fullscreen, as a hand may write it")
            << QByteArray("[Options]\nFullScreen = ON \n") << 3 << 1 << true << true;
        QTest::newRow("fullscreen off")
            << QByteArray("[Options]\nfullscreen=off\n") << 3 << 1 << true << false;
        QTest::newRow("fullscreen, a word")
            << QByteArray("[Options]\nfullscreen=yes\n") << 3 << 1 << true << false;
    }
    void read() {
        QFETCH(QByteArray, text);
        QFETCH(int, largest);
        QFETCH(int, scale);
        QFETCH(bool, soundOn);
        QFETCH(bool, fullscreen);
        const PlayerOptions options = ReadPlayerOptions(text.toStdString(), largest);
        QCOMPARE(options.windowScale, scale);
        QCOMPARE(options.soundOn, soundOn);
        QCOMPARE(options.fullscreen, fullscreen);
        if (!text.isNull()) WriteFileBytes(path_, text);
        const PlayerOptions loaded =
            ReadPlayerOptions(HiScoreFile(path_.toStdString()).ReadText(), largest);
        QCOMPARE(loaded.windowScale, scale);
        QCOMPARE(loaded.soundOn, soundOn);
        QCOMPARE(loaded.fullscreen, fullscreen);
    }

    // The language: en or ja as the player chose it, the desktop's for
    // anything else.
    void readLanguage_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<LanguageChoice>("language");
        QTest::newRow("no file") << QByteArray() << LanguageChoice::Desktop;
        QTest::newRow("en") << QByteArray("[Options]\nlanguage=en\n") << LanguageChoice::English;
        QTest::newRow("ja") << QByteArray("[Options]\nlanguage=ja\n") << LanguageChoice::Japanese;
        QTest::newRow("desktop") << QByteArray("[Options]\nlanguage=desktop\n")
                                 << LanguageChoice::Desktop;
        QTest::newRow("as a hand may write it")
            << QByteArray("[OPTIONS]\r\nLanguage = JA \r\n") << LanguageChoice::Japanese;
        QTest::newRow("a language the game does not speak")
            << QByteArray("[Options]\nlanguage=fr\n") << LanguageChoice::Desktop;
        QTest::newRow("a whole locale")
            << QByteArray("[Options]\nlanguage=ja_JP.UTF-8\n") << LanguageChoice::Desktop;
    }
    void readLanguage() {
        QFETCH(QByteArray, text);
        QFETCH(LanguageChoice, language);
        QCOMPARE(ReadPlayerOptions(text.toStdString(), 3).language, language);
    }

    // A language chosen is written alone; the desktop's again is written as such.
    void languageSaved() {
        WriteFileBytes(path_, Table);
        OptionsFile options(path_.toStdString());
        PlayerOptions japanese;
        japanese.language = LanguageChoice::Japanese;
        options.Save({}, japanese);
        QCOMPARE(FileBytes(path_), Table + "[Options]\nlanguage=ja\n");
        options.Save(japanese, {});
        QCOMPARE(FileBytes(path_), Table + "[Options]\nlanguage=desktop\n");
        QCOMPARE(ReadPlayerOptions(FileBytes(path_).toStdString(), 3), PlayerOptions{});
    }

    // Only the options that changed are written, after the table, which
    // stays as it stood to the byte; a save of the table keeps the options.
    void savedBesideTheTable() {
        WriteFileBytes(path_, Table);
        OptionsFile options(path_.toStdString());
        const PlayerOptions silent{1, false};
        options.Save({}, silent);
        QCOMPARE(FileBytes(path_), Table + "[Options]\nsound=off\n");
        options.Save(silent, {3, false});
        QCOMPARE(FileBytes(path_), Table + "[Options]\nsound=off\nsize=3\n");
        options.Save({3, false}, {2, true});
        QCOMPARE(FileBytes(path_), Table + "[Options]\nsound=on\nsize=2\n");
        options.Save({2, true}, {2, true});  // nothing changed: nothing written
        QCOMPARE(FileBytes(path_), Table + "[Options]\nsound=on\nsize=2\n");
        options.Save({2, true}, {2, true, true});
        QCOMPARE(FileBytes(path_), Table + "[Options]\nsound=on\nsize=2\nfullscreen=on\n");
        options.Save({2, true, true}, {2, true, false});
        QCOMPARE(FileBytes(path_), Table + "[Options]\nsound=on\nsize=2\nfullscreen=off\n");

        HiScoreFile table(path_.toStdString());
        HiScoreNames names;
        HiScoreValues scores{};
        table.Load(names, scores);
        names[1] = "Bo";
        scores[1] = 50;
        table.Save(names, scores);
        QCOMPARE(FileBytes(path_),
                 QByteArray(Table).replace("name1=Foo\nscore1=0", "name1=Bo\nscore1=50") +
                     "[Options]\nsound=on\nsize=2\nfullscreen=off\n");
        const PlayerOptions read = ReadPlayerOptions(FileBytes(path_).toStdString(), 3);
        QCOMPARE(read.windowScale, 2);
        QCOMPARE(read.soundOn, true);
    }

    // Each option on its own: changed, it alone is written, under its key,
    // and reads back; changed back, its default's word replaces it; saved
    // unchanged, nothing is written.
    void eachOption_data() {
        QTest::addColumn<PlayerOptions>("chosen");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("back");
        QTest::newRow("size") << PlayerOptions{.windowScale = 3} << QByteArray("size=3")
                              << QByteArray("size=1");
        QTest::newRow("sound") << PlayerOptions{.soundOn = false} << QByteArray("sound=off")
                               << QByteArray("sound=on");
        QTest::newRow("fullscreen") << PlayerOptions{.fullscreen = true}
                                    << QByteArray("fullscreen=on") << QByteArray("fullscreen=off");
        QTest::newRow("English") << PlayerOptions{.language = LanguageChoice::English}
                                 << QByteArray("language=en") << QByteArray("language=desktop");
        QTest::newRow("Japanese") << PlayerOptions{.language = LanguageChoice::Japanese}
                                  << QByteArray("language=ja") << QByteArray("language=desktop");
        QTest::newRow("colour-safe")
            << PlayerOptions{.colourSafe = true} << QByteArray("colours=safe")
            << QByteArray("colours=standard");
    }
    void eachOption() {
        QFETCH(PlayerOptions, chosen);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, back);
        WriteFileBytes(path_, Table);
        OptionsFile options(path_.toStdString());
        options.Save({}, chosen);
        QCOMPARE(FileBytes(path_), Table + "[Options]\n" + line + "\n");
        QCOMPARE(ReadPlayerOptions(FileBytes(path_).toStdString(), 3), chosen);
        options.Save(chosen, chosen);
        QCOMPARE(FileBytes(path_), Table + "[Options]\n" + line + "\n");
        options.Save(chosen, {});
        QCOMPARE(FileBytes(path_), Table + "[Options]\n" + back + "\n");
        QCOMPARE(ReadPlayerOptions(FileBytes(path_).toStdString(), 3), PlayerOptions{});
    }

    // Each save, of an option or of the whole table, writes the file once.
    void eachSaveWritesTheFileOnce() {
        Replacements replaced(dir_.path());
        OptionsFile options(path_.toStdString());
        HiScoreFile table(path_.toStdString());
        HiScoreNames names;
        HiScoreValues scores{};
        table.Load(names, scores);
        table.Save(names, scores);
        QCOMPARE(replaced.Of("ini.ini"), 1);
        options.Save({}, {2, true});
        QCOMPARE(replaced.Of("ini.ini"), 1);
        options.Save({2, true}, {1, false});  // two options in one save
        QCOMPARE(replaced.Of("ini.ini"), 1);
        table.Save(names, scores);
        QCOMPARE(replaced.Of("ini.ini"), 1);
    }

    // The first save of an installed copy makes its folder.
    void saveMakesTheFolder() {
        const QString nested = dir_.filePath("config/wispet/ini.ini");
        OptionsFile(nested.toStdString()).Save({}, {2, true});
        QCOMPARE(FileBytes(nested), QByteArray("[Options]\nsize=2\n"));
    }

    // Another copy of the game saved a score after this one read the file:
    // this copy's option saves keep that score, and its own table save then
    // takes it in too.
    void anotherCopysScoreStays() {
        WriteFileBytes(path_, Table);
        HiScoreFile ours(path_.toStdString());
        HiScoreNames names;
        HiScoreValues scores{};
        ours.Load(names, scores);
        OptionsFile ourOptions(path_.toStdString());

        HiScoreFile theirs(path_.toStdString());
        HiScoreNames theirNames;
        HiScoreValues theirScores{};
        theirs.Load(theirNames, theirScores);
        theirNames[0] = "Zed";
        theirScores[0] = 5000;
        theirs.Save(theirNames, theirScores);
        const QByteArray afterTheirs = FileBytes(path_);

        ourOptions.Save({}, {2, true});
        ourOptions.Save({2, true}, {2, false});
        QCOMPARE(FileBytes(path_), afterTheirs + "[Options]\nsize=2\nsound=off\n");
        ours.Save(names, scores);
        QCOMPARE(QString::fromStdString(names[0]), QString("Zed"));
        QCOMPARE(QString::fromStdString(names[1]), QString("Ann"));
        QVERIFY(FileBytes(path_).endsWith("[Options]\nsize=2\nsound=off\n"));
    }

    // A save that cannot be made throws and leaves whatever stands there.
    void failedSave() {
        QVERIFY(QDir(dir_.path()).mkdir("ini.ini"));
        OptionsFile options(path_.toStdString());
        QVERIFY_THROWS_EXCEPTION(IniWriteError, options.Save({}, {1, false}));
        QVERIFY(QFileInfo(path_).isDir());
        QDir(path_).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TestOptionsFile)
#include "test_options_file.moc"
