#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <optional>

#include "records/settings/inifile.h"
#include "support/file_bytes.h"

namespace {

const QByteArray Missing;  // a null array: no file at all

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

    // Whatever stands at the file's place, reading gives up at once with a
    // reason, and a write leaves it as it is and says why.
    void notARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder"
                                << "a folder, not a regular file";
        QTest::newRow("named pipe") << "fifo"
                                    << "not a regular file";
        QTest::newRow("link to /dev/zero") << "device"
                                           << "not a regular file";
        QTest::newRow("over 16 MiB") << "large"
                                     << "larger than 16 MiB";
    }
    void notARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QByteArray file = QFile::encodeName(path_);
        if (kind == "folder") QVERIFY(QDir(dir_.path()).mkdir("ini.ini"));
        if (kind == "fifo") QVERIFY(mkfifo(file.constData(), 0600) == 0);
        if (kind == "device") QVERIFY(symlink("/dev/zero", file.constData()) == 0);
        if (kind == "large") {
            QFile big(path_);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(qint64(MaxSettingsFileBytes) + 1));
        }
        struct stat before {};
        QVERIFY(lstat(file.constData(), &before) == 0);

        std::string text = "stale", why;
        QCOMPARE(Ini().Read(text, why), FileRead::Failed);
        QCOMPARE(QString::fromStdString(why), reason);
        QVERIFY(text.empty());
        QCOMPARE(QByteArray::fromStdString(Ini().ReadString("HiScore", "name0", "dflt")),
                 QByteArray("dflt"));
        try {
            TIniFile ini = Ini();
            ini.WriteString("HiScore", "name0", "A");
            QFAIL("the write did not fail");
        } catch (const IniWriteError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), path_ + " に書き込めません\n" + reason);
        }

        struct stat after {};
        QVERIFY(lstat(file.constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(
            QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList{"ini.ini"});
        if (kind == "folder")
            QVERIFY(QDir(dir_.path()).rmdir("ini.ini"));
        else
            QVERIFY(QFile::remove(path_));
    }

    // A link stays a link: the file it points to takes the table, wherever it is.
    void linkWrittenThrough_data() {
        QTest::addColumn<QString>("target");  // relative to the link's folder
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("absolute") << "ABSOLUTE" << true;
        QTest::newRow("relative, into another folder") << "../dotfiles/ini.ini" << true;
        QTest::newRow("to a file not made yet") << "../dotfiles/ini.ini" << false;
        QTest::newRow("a link to a link") << "second-link" << true;
    }
    void linkWrittenThrough() {
        QFETCH(QString, target);
        QFETCH(bool, targetExists);
        QTemporaryDir top;
        QVERIFY(QDir(top.path()).mkpath("game") && QDir(top.path()).mkpath("dotfiles"));
        const QString real = top.filePath("dotfiles/ini.ini");
        if (targetExists) WriteFileBytes(real, "; mine\n[HiScore]\nname0=Old\n");
        const QString link = top.filePath("game/ini.ini");
        if (target == "ABSOLUTE") target = real;
        if (target == "second-link")
            QVERIFY(QFile::link("../dotfiles/ini.ini", top.filePath("game/second-link")));
        QVERIFY(symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(link).constData()) == 0);

        TIniFile ini(link.toStdString());
        ini.WriteString("HiScore", "name0", "New");

        QVERIFY(QFileInfo(link).isSymLink());
        if (target == "second-link")
            QVERIFY(QFileInfo(top.filePath("game/second-link")).isSymLink());
        QCOMPARE(QFileInfo(link).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
        QCOMPARE(FileBytes(real), targetExists ? QByteArray("; mine\n[HiScore]\nname0=New\n")
                                               : QByteArray("[HiScore]\nname0=New\n"));
        QCOMPARE(QDir(top.filePath("dotfiles")).entryList(QDir::Files), QStringList{"ini.ini"});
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
                ini.WriteString("HiScore", "name0", "New" + std::string(100, '!'));
            } catch (const IniWriteError& error) {
                const std::string expected =
                    path + " に書き込めません\n" +
                    std::strerror(failure == Failure::ReadOnlyFolder ? EACCES : EFBIG);
                _exit(error.what() == expected ? 0 : 2);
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
            QCOMPARE(left.size(), 2);  // the half-written new file stays beside it,
            TIniFile ini = Ini();
            ini.WriteString("HiScore", "name0", "Next");  // until the next save
            QVERIFY(FileBytes(path_).contains("name0=Next\n"));
        }
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList{"ini.ini"});
    }

    // A real disk with no room left: the save says so, the old file stays
    // whole and nothing is left beside it.
    void fullDisk() {
        const QString disk = dir_.filePath("disk");
        QVERIFY(QDir().mkpath(disk));
        if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no tmpfs can be mounted here (needs root)");
        const auto unmount = qScopeGuard([&] { umount(QFile::encodeName(disk).constData()); });
        const QString path = disk + "/ini.ini";
        const QByteArray old = "[HiScore]\nname0=Old\nscore0=900\n";
        WriteFileBytes(path, old);
        {
            QFile filler(disk + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
            }
        }
        QString message;
        try {
            TIniFile ini(path.toStdString());
            ini.WriteString("HiScore", "name0", std::string(8192, 'N'));
        } catch (const IniWriteError& error) {
            message = QString::fromUtf8(error.what());
        }
        QCOMPARE(message,
                 path + " に書き込めません\n" + QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QCOMPARE(FileBytes(path), old);
        QCOMPARE(QDir(disk).entryList(QDir::Files), (QStringList{"filler", "ini.ini"}));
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
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
