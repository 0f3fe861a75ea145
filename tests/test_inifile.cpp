#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <optional>

#include "records/hiscore.h"
#include "records/inifile.h"

namespace {

const QByteArray Missing;  // a null array: no file at all

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Missing;
    return file.readAll();
}

std::string Std(const QByteArray& bytes) {
    return std::string(bytes.constData(), bytes.size());
}

// How a save is made to fail.
enum class Failure { ReadOnlyFolder, KilledMidWrite, DiskFullMidWrite };

}  // namespace

Q_DECLARE_METATYPE(Failure)

class TestIniFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path_;

    TIniFile Ini() const { return TIniFile(path_.toStdString()); }
    void Prepare(const QByteArray& contents) {
        QFile::remove(path_);
        if (!contents.isNull()) WriteFileBytes(path_, contents);
    }

  private slots:
    void init() {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath("ini.ini");
        QFile::remove(path_);
    }

    void readString_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no file") << Missing << QByteArray("dflt");
        QTest::newRow("no section") << QByteArray("[Other]\nname0=Abc\n") << QByteArray("dflt");
        QTest::newRow("no key") << QByteArray("[HiScore]\nname1=Abc\n") << QByteArray("dflt");
        QTest::newRow("plain") << QByteArray("[HiScore]\nname0=Abc\n") << QByteArray("Abc");
        QTest::newRow("names in any case")
            << QByteArray("[hIsCoRe]\nNAME0=Abc\n") << QByteArray("Abc");
        QTest::newRow("CRLF") << QByteArray("[HiScore]\r\nname0=Abc\r\nscore0=1\r\n")
                              << QByteArray("Abc");
        QTest::newRow("last line without break")
            << QByteArray("[HiScore]\nname0=Abc") << QByteArray("Abc");
        QTest::newRow("empty value") << QByteArray("[HiScore]\nname0=\n") << QByteArray("");
        QTest::newRow("longer than three")
            << QByteArray("[HiScore]\nname0=Abcdefg\n") << QByteArray("Abcdefg");
        QTest::newRow("not UTF-8")
            << QByteArray("[HiScore]\nname0=\xff\xc3\x28\n") << QByteArray("\xff\xc3\x28");
        QTest::newRow("Japanese") << QByteArray("[HiScore]\nname0=名前\n") << QByteArray("名前");
        QTest::newRow("key of another section")
            << QByteArray("[HiScore]\nname1=x\n[Other]\nname0=Abc\n") << QByteArray("dflt");
        QTest::newRow("commented out")
            << QByteArray("[HiScore]\n;name0=Abc\n") << QByteArray("dflt");
        QTest::newRow("blanks around key and section")
            << QByteArray("  [ HiScore ]  \n  name0 =Abc\n") << QByteArray("Abc");
        QTest::newRow("first section of that name")
            << QByteArray("[HiScore]\nname1=x\n[HiScore]\nname0=Abc\n") << QByteArray("dflt");
    }
    void readString() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        Prepare(file);
        QCOMPARE(QByteArray::fromStdString(Ini().ReadString("HiScore", "name0", "dflt")), expected);
    }

    void readInteger_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        const int dflt = 7;
        QTest::newRow("decimal") << QByteArray("1234") << 1234;
        QTest::newRow("plus") << QByteArray("+5") << 5;
        QTest::newRow("minus") << QByteArray("-42") << -42;
        QTest::newRow("blanks") << QByteArray(" 12 ") << 12;
        QTest::newRow("0x") << QByteArray("0x1F") << 31;
        QTest::newRow("0X") << QByteArray("0X1f") << 31;
        QTest::newRow("dollar") << QByteArray("$1F") << 31;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483648LL);
        QTest::newRow("largest hex") << QByteArray("0x7FFFFFFF") << 2147483647;
        QTest::newRow("too large") << QByteArray("2147483648") << dflt;
        QTest::newRow("too small") << QByteArray("-2147483649") << dflt;
        QTest::newRow("hex too large") << QByteArray("0x80000000") << dflt;
        QTest::newRow("very long") << QByteArray("99999999999999999999999") << dflt;
        QTest::newRow("word") << QByteArray("abc") << dflt;
        QTest::newRow("trailing letters") << QByteArray("12abc") << dflt;
        QTest::newRow("empty") << QByteArray("") << dflt;
        QTest::newRow("sign only") << QByteArray("-") << dflt;
        QTest::newRow("prefix only") << QByteArray("0x") << dflt;
        QTest::newRow("dollar only") << QByteArray("$") << dflt;
        QTest::newRow("signed hex") << QByteArray("-0x10") << dflt;
        QTest::newRow("hex digits without prefix") << QByteArray("1F") << dflt;
        QTest::newRow("fraction") << QByteArray("1.5") << dflt;
    }
    void readInteger() {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        Prepare("[HiScore]\nscore0=" + value + "\n");
        QCOMPARE(Ini().ReadInteger("HiScore", "score0", 7), expected);
    }

    void readIntegerMissing() {
        Prepare(Missing);
        QCOMPARE(Ini().ReadInteger("HiScore", "score0", 7), 7);
        Prepare("[HiScore]\nscore1=5\n");
        QCOMPARE(Ini().ReadInteger("HiScore", "score0", 7), 7);
    }

    void write_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << Missing << QByteArray("name0") << QByteArray("Abc")
                                 << QByteArray("[HiScore]\nname0=Abc\n");
        QTest::newRow("replaced in place, the rest kept")
            << QByteArray("; top\n[Other]\na=1\n\n[HiScore]\nname0=Old\nscore0=5\n\n; end\n")
            << QByteArray("name0") << QByteArray("New")
            << QByteArray("; top\n[Other]\na=1\n\n[HiScore]\nname0=New\nscore0=5\n\n; end\n");
        QTest::newRow("CRLF replaced")
            << QByteArray("[HiScore]\r\nname0=Old\r\nscore0=5\r\n") << QByteArray("name0")
            << QByteArray("New") << QByteArray("[HiScore]\r\nname0=New\r\nscore0=5\r\n");
        QTest::newRow("CRLF key added after the last key of its section")
            << QByteArray("[HiScore]\r\nname0=A\r\n\r\n; next\r\n[Other]\r\nx=1\r\n")
            << QByteArray("score0") << QByteArray("9")
            << QByteArray("[HiScore]\r\nname0=A\r\nscore0=9\r\n\r\n; next\r\n[Other]\r\nx=1\r\n");
        QTest::newRow("CRLF section added")
            << QByteArray("[Other]\r\nx=1\r\n") << QByteArray("name0") << QByteArray("A")
            << QByteArray("[Other]\r\nx=1\r\n[HiScore]\r\nname0=A\r\n");
        QTest::newRow("section added after a last line without break")
            << QByteArray("[Other]\nx=1") << QByteArray("name0") << QByteArray("A")
            << QByteArray("[Other]\nx=1\n[HiScore]\nname0=A\n");
        QTest::newRow("key added after a CRLF cut short at the end")
            << QByteArray("[HiScore]\r\nname0=Al\r") << QByteArray("score0") << QByteArray("7")
            << QByteArray("[HiScore]\r\nname0=Al\r\nscore0=7\r\n");
        QTest::newRow("key added to a bare section at the end")
            << QByteArray("[HiScore]") << QByteArray("name0") << QByteArray("A")
            << QByteArray("[HiScore]\nname0=A\n");
        QTest::newRow("names in any case, spelling kept")
            << QByteArray("[hiscore]\nNAME0=old\n") << QByteArray("name0") << QByteArray("new")
            << QByteArray("[hiscore]\nNAME0=new\n");
        QTest::newRow("not UTF-8 kept")
            << QByteArray("[Other]\nv=\xff\xc3\x28\n[HiScore]\nname0=a\n\xfe\n")
            << QByteArray("name0") << QByteArray("b")
            << QByteArray("[Other]\nv=\xff\xc3\x28\n[HiScore]\nname0=b\n\xfe\n");
        QTest::newRow("empty value") << QByteArray("[HiScore]\nname0=Foo\n") << QByteArray("name0")
                                     << QByteArray("") << QByteArray("[HiScore]\nname0=\n");
        QTest::newRow("line breaks in a value add no lines")
            << QByteArray("[HiScore]\nname0=Foo\n") << QByteArray("name0") << QByteArray("\n[X\r")
            << QByteArray("[HiScore]\nname0= [X \n");
    }
    void write() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, after);
        Prepare(before);
        TIniFile ini = Ini();
        ini.WriteString("HiScore", Std(key), Std(value));
        QCOMPARE(FileBytes(path_), after);
        QCOMPARE(QByteArray::fromStdString(ini.ReadString("HiScore", Std(key), "dflt")),
                 QByteArray(value).replace('\n', ' ').replace('\r', ' '));
    }

    void saveWritesTheTwelveKeysInOrder() {
        Prepare(Missing);
        TIniFile ini = Ini();
        SaveHiScores(ini, {"AAA", "", "Abcdef", "名", "E", "F"}, {500, 400, -3, 0, 2, 1});
        QCOMPARE(FileBytes(path_), QByteArray("[HiScore]\n"
                                              "name0=AAA\nscore0=500\n"
                                              "name1=\nscore1=400\n"
                                              "name2=Abcdef\nscore2=-3\n"
                                              "name3=名\nscore3=0\n"
                                              "name4=E\nscore4=2\n"
                                              "name5=F\nscore5=1\n"));
        HiScoreNames names;
        HiScoreValues scores{};
        LoadHiScores(ini, names, scores);
        QCOMPARE(names, (HiScoreNames{"AAA", "", "Abcdef", "名", "E", "F"}));
        QCOMPARE(scores, (HiScoreValues{500, 400, -3, 0, 2, 1}));
    }

    void loadHandEditedTable() {
        Prepare("[hiscore]\r\nname0=Bob\r\nscore0=0x1F\r\nSCORE1=lots\r\nname2=\r\n");
        HiScoreNames names;
        HiScoreValues scores{};
        LoadHiScores(Ini(), names, scores);
        QCOMPARE(names, (HiScoreNames{"Bob", "Foo", "", "Foo", "Foo", "Foo"}));
        QCOMPARE(scores, (HiScoreValues{31, 0, 0, 0, 0, 0}));
        // Written back as read, in decimal, CRLF kept.
        TIniFile ini = Ini();
        SaveHiScores(ini, names, scores);
        QVERIFY(FileBytes(path_).startsWith(
            "[hiscore]\r\nname0=Bob\r\nscore0=31\r\nSCORE1=0\r\nname2=\r\nname1=Foo\r\n"));
    }

    void saveMakesTheFolder() {
        const QString nested = dir_.filePath("config/wispet/ini.ini");
        TIniFile ini(nested.toStdString());
        SaveHiScores(ini, {"A", "B", "C", "D", "E", "F"}, {6, 5, 4, 3, 2, 1});
        QVERIFY(FileBytes(nested).startsWith("[HiScore]\nname0=A\nscore0=6\n"));
    }

    void unreadableFileIsNotReplaced() {
        QVERIFY(QDir(dir_.path()).mkdir("ini.ini"));  // a folder where the file should be
        TIniFile ini = Ini();
        try {
            ini.WriteString("HiScore", "name0", "A");
            QFAIL("the write did not fail");
        } catch (const IniWriteError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), path_ + " に書き込めません");
        }
        QVERIFY(QFileInfo(path_).isDir());
        QVERIFY(QDir(dir_.path()).rmdir("ini.ini"));
    }

    void failedSave_data() {
        QTest::addColumn<Failure>("failure");
        QTest::newRow("read-only folder") << Failure::ReadOnlyFolder;
        QTest::newRow("killed before the rename") << Failure::KilledMidWrite;
        QTest::newRow("disk full") << Failure::DiskFullMidWrite;
    }
    // The save runs in a child process, which fails as the row says; the
    // old file must come through whole, and no stray file may be left.
    void failedSave() {
        QFETCH(Failure, failure);
        const QByteArray old = "; my scores\n[HiScore]\nname0=Old\nscore0=900\n" +
                               QByteArray(300, ';') + "\n[Other]\nkeep=\xff\n";
        Prepare(old);
        if (failure == Failure::ReadOnlyFolder)
            QVERIFY(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                           QFile::ReadOther | QFile::ExeOther));

        const std::string path = path_.toStdString();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (failure == Failure::ReadOnlyFolder && geteuid() == 0 &&
                (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(3);
            if (failure != Failure::ReadOnlyFolder) {
                signal(SIGXFSZ, failure == Failure::KilledMidWrite ? SIG_DFL : SIG_IGN);
                const rlimit limit{64, 64};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
            }
            TIniFile ini(path);
            try {
                SaveHiScores(ini, {"New", "B", "C", "D", "E", "F"}, {1000, 5, 4, 3, 2, 1});
            } catch (const IniWriteError& error) {
                _exit(error.what() == path + " に書き込めません" ? 0 : 2);
            }
            _exit(1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        if (failure == Failure::KilledMidWrite) {
            QVERIFY(WIFSIGNALED(status));
        } else {
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);  // failed, and said so with the path
        }
        QCOMPARE(FileBytes(path_), old);
        const QStringList left = QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        if (failure == Failure::KilledMidWrite) {
            QCOMPARE(left.size(), 2);  // the half-written new file may stay beside it
            for (const QString& name : left)
                if (name != "ini.ini") QFile::remove(dir_.filePath(name));
        } else {
            QCOMPARE(left, QStringList{"ini.ini"});
        }
    }

    void keepsPermissions() {
        Prepare("[HiScore]\n");
        QVERIFY(chmod(path_.toLocal8Bit().constData(), 0640) == 0);
        TIniFile ini = Ini();
        ini.WriteInteger("HiScore", "score0", 5);
        struct stat after {};
        QVERIFY(stat(path_.toLocal8Bit().constData(), &after) == 0);
        QCOMPARE(after.st_mode & 07777, mode_t{0640});
    }

    void chooseFile_data() {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside the program")
            << true << QByteArray("/cfg") << QByteArray("/home/u") << "/opt/wispet/ini.ini";
        QTest::newRow("XDG_CONFIG_HOME")
            << false << QByteArray("/cfg") << QByteArray("/home/u") << "/cfg/wispet/ini.ini";
        QTest::newRow("no XDG_CONFIG_HOME")
            << false << Missing << QByteArray("/home/u") << "/home/u/.config/wispet/ini.ini";
        QTest::newRow("empty XDG_CONFIG_HOME")
            << false << QByteArray("") << QByteArray("/home/u") << "/home/u/.config/wispet/ini.ini";
        QTest::newRow("relative XDG_CONFIG_HOME")
            << false << QByteArray("../cfg") << QByteArray("/home/u")
            << "/home/u/.config/wispet/ini.ini";
    }
    void chooseFile() {
        QFETCH(bool, writable);
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        const std::string chosen =
            ChooseHiScoreFile("/opt/wispet", writable, xdg.isNull() ? nullptr : xdg.constData(),
                              home.isNull() ? nullptr : home.constData());
        QCOMPARE(QString::fromStdString(chosen), expected);
    }

    // An installed game never writes beside itself, even where it could (as root).
    void chooseFileUnderUsr_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("/usr/games") << "/usr/games"
                                    << "/cfg/wispet/ini.ini";
        QTest::newRow("/usr/local/games") << "/usr/local/games"
                                          << "/cfg/wispet/ini.ini";
        QTest::newRow("/usr") << "/usr"
                              << "/cfg/wispet/ini.ini";
        QTest::newRow("/usrx, not under /usr") << "/usrx"
                                               << "/usrx/ini.ini";
    }
    void chooseFileUnderUsr() {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        const std::string chosen = ChooseHiScoreFile(folder.toStdString(), true, "/cfg", "/home/u");
        QCOMPARE(QString::fromStdString(chosen), expected);
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
