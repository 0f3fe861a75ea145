// One language, the player's: the desktop's as Qt reads it (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), Japanese where it asks for ja and English
// otherwise, or the one chosen in the menu, which takes effect at once and
// is kept for the next run and for --help. The suite runs this test under
// LANG=ja_JP.UTF-8, en_US.UTF-8 and C; WISPET_DESKTOP_SPEAKS says which
// language that desktop is to get.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include <system_error>

#include "app/controls_box.h"
#include "app/failure_text.h"
#include "app/startup/language.h"
#include "app/startup/refusal_words.h"
#include "support/file_bytes.h"
#include "support/menu_watch.h"
#include "support/scratch_mainform.h"

namespace {

Spoken DesktopSpeaks() {
    return qEnvironmentVariable("WISPET_DESKTOP_SPEAKS") == "ja" ? Spoken::Japanese
                                                                 : Spoken::English;
}

Spoken Other(Spoken language) {
    return language == Spoken::Japanese ? Spoken::English : Spoken::Japanese;
}

// A few of the texts of each language, as the player meets them.
struct Words {
    QString newGame, language, drop, padHeading;
};
Words WordsOf(Spoken language) {
    if (language == Spoken::Japanese)
        return {"新シイ遊戯(&N)\tCtrl+N", "言語(&L)", "組ヲ落トス", "ゲームコントローラー"};
    return {"&New game\tCtrl+N", "&Language", "drop the pair", "A game controller"};
}

// Runs `inside` with the game's menu once it is open.
void WithMenu(Tmainform& window, const std::function<void(QMenu&)>& inside) {
    const MenuWatch watch(inside);
    window.OpenMenu();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(watch.opened());
}

// The texts of the controls box that F1 opens, and the box closed.
QString ControlsText(Tmainform& window) {
    QString text;
    QTimer poll;
    poll.callOnTimeout([&] {
        auto* box = qobject_cast<TControlsBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (const QLabel* label : box->findChildren<QLabel*>()) text += label->text() + "\n";
        for (const QPushButton* button : box->findChildren<QPushButton*>())
            text += button->text() + "\n";
        box->accept();
    });
    poll.start(10);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&window, &f1);
    return text;
}

void CheckSpeaks(Tmainform& window, Spoken language) {
    const Words words = WordsOf(language), others = WordsOf(Other(language));
    QStringList entries;
    WithMenu(window, [&](QMenu& menu) {
        entries = EntriesOf(menu);
        menu.close();
    });
    QVERIFY2(entries.value(0) == words.newGame, qPrintable(entries.join(" | ")));
    QVERIFY(entries.contains(words.language));
    const QString box = ControlsText(window);
    QVERIFY2(box.contains(words.drop) && box.contains(words.padHeading), qPrintable(box));
    QVERIFY2(!box.contains(others.drop), qPrintable(box));
}

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // What each choice comes to on each desktop.
    void spokenFor_data() {
        QTest::addColumn<LanguageChoice>("choice");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<Spoken>("spoken");
        const auto desktop = LanguageChoice::Desktop;
        QTest::newRow("ja_JP") << desktop << QStringList{"ja-JP", "ja-Jpan-JP", "ja"}
                               << Spoken::Japanese;
        QTest::newRow("en_US") << desktop << QStringList{"en-US", "en-Latn-US", "en"}
                               << Spoken::English;
        QTest::newRow("C") << desktop << QStringList{"C"} << Spoken::English;
        QTest::newRow("nothing") << desktop << QStringList{} << Spoken::English;
        QTest::newRow("French, then Japanese")
            << desktop << QStringList{"fr", "fr-FR", "ja", "ja-JP"} << Spoken::Japanese;
        QTest::newRow("French alone") << desktop << QStringList{"fr-FR", "fr"} << Spoken::English;
        QTest::newRow("English before Japanese")
            << desktop << QStringList{"en-GB", "ja-JP"} << Spoken::English;
        QTest::newRow("English chosen on a Japanese desktop")
            << LanguageChoice::English << QStringList{"ja-JP"} << Spoken::English;
        QTest::newRow("Japanese chosen under C")
            << LanguageChoice::Japanese << QStringList{"C"} << Spoken::Japanese;
    }
    void spokenFor() {
        QFETCH(LanguageChoice, choice);
        QFETCH(QStringList, desktop);
        QFETCH(Spoken, spoken);
        QCOMPARE(SpokenFor(choice, desktop), spoken);
    }

    // With no choice kept, the menu and the controls box speak the desktop's
    // language, and the menu names it.
    void desktopsLanguage() {
        ScratchMainform w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(ChosenLanguage(), LanguageChoice::Desktop);
        QCOMPARE(SpokenLanguage(), DesktopSpeaks());
        CheckSpeaks(w, DesktopSpeaks());
        QStringList choices;
        WithMenu(w, [&](QMenu& menu) {
            auto* languages = menu.findChild<QMenu*>("languageMenu");
            for (const QAction* action : languages->actions())
                choices << action->text() + (action->isChecked() ? " (checked)" : "");
            menu.close();
        });
        const QString desktop = DesktopSpeaks() == Spoken::Japanese ? "日本語" : "English";
        const QString entry =
            DesktopSpeaks() == Spoken::Japanese ? "デスクトップノ言語 (%1)" : "The &desktop's (%1)";
        QCOMPARE(choices,
                 QStringList({entry.arg(desktop) + " (checked)", "&English", "日本語(&J)"}));
    }

    // The other language chosen in the menu's language entry: the next menu
    // and the controls box speak it at once, the file keeps the choice alone,
    // the next run starts in it, and the desktop's again goes back.
    void chosenInTheMenu() {
        ScratchSettings settings;
        const Spoken other = Other(DesktopSpeaks());
        {
            Tmainform w(settings.file());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            WithMenu(w, [&](QMenu& menu) {
                QTest::keyClick(&menu, Qt::Key_L);  // opens the language entry
                QTRY_VERIFY(QApplication::activePopupWidget() != &menu);
                QTest::keyClick(QApplication::activePopupWidget(),
                                other == Spoken::Japanese ? Qt::Key_J : Qt::Key_E);
            });
            QCOMPARE(SpokenLanguage(), other);
            CheckSpeaks(w, other);
            const QByteArray word = other == Spoken::Japanese ? "ja" : "en";
            QCOMPARE(FileBytes(settings.folder() + "/ini.ini"),
                     "[Options]\nlanguage=" + word + "\n");
            w.close();
        }
        Tmainform again(settings.file());
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(SpokenLanguage(), other);
        CheckSpeaks(again, other);
        WithMenu(again, [&](QMenu& menu) {
            QTest::keyClick(&menu, Qt::Key_L);
            QTRY_VERIFY(QApplication::activePopupWidget() != &menu);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);  // the desktop's
        });
        QCOMPARE(ChosenLanguage(), LanguageChoice::Desktop);
        CheckSpeaks(again, DesktopSpeaks());
        // The table the first window saved as it closed follows.
        const QByteArray bytes = FileBytes(settings.folder() + "/ini.ini");
        QVERIFY2(bytes.startsWith("[Options]\nlanguage=desktop\n[HiScore]\n"), bytes.constData());
    }

    // A failure box speaks the language too, but for the settings file's own
    // sentence and what another library says; the reasons the system gives
    // in English come in Japanese.
    void failureText_data() {
        QTest::addColumn<LanguageChoice>("language");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const auto ja = LanguageChoice::Japanese, en = LanguageChoice::English;
        const QString cannot = "/home/p/.config/wispet/ini.ini に書き込めません\n";
        const auto reason = [](int error) {
            return QString::fromStdString(std::generic_category().message(error));
        };
        const QString lock = "another program holds the lock on the folder /home/p/.config/wispet";
        QTest::newRow("the lock, in English") << en << cannot + lock << cannot + lock;
        QTest::newRow("the lock")
            << ja << cannot + lock
            << cannot + "別ノプログラムガ フォルダ /home/p/.config/wispet ヲ押サエテイマス";
        QTest::newRow("a full disk")
            << ja << cannot + reason(ENOSPC) << cannot + "装置ニ空キガアリマセン";
        QTest::newRow("a read-only file system")
            << ja << cannot + reason(EROFS) << cannot + "読ムダケノファイルシステムデス";
        QTest::newRow("no folder, for a file in the way")
            << ja << cannot + "cannot make the folder /home/p/.config: " + reason(ENOTDIR)
            << cannot + "フォルダ /home/p/.config ヲ作レマセン: フォルダデハアリマセン";
        QTest::newRow("no sound output")
            << ja
            << "Cannot open the sound output: No available audio device\nTo play without sound, "
               "start the game with SDL_AUDIODRIVER=dummy."
            << "音ヲ出セマセン: No available audio device\n音無シデ遊ブニハ "
               "SDL_AUDIODRIVER=dummy ヲ付ケテ起動シマス。";
        QTest::newRow("a reason it does not know")
            << ja << cannot + "Exec format error" << cannot + "Exec format error";
    }
    void failureText() {
        QFETCH(LanguageChoice, language);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        SpeakLanguage(language);
        QCOMPARE(FailureText(message.toStdString()), shown);
        SpeakLanguage(LanguageChoice::Desktop);
    }

    // A recording's refusal in English is the reader's own words; in
    // Japanese every one of them is the game's but the system's reason.
    void refusalWords() {
        using Kind = RecordingRefusal::Kind;
        for (int k = 0; k <= static_cast<int>(Kind::TickCannotRun); ++k) {
            // A line for the text's refusals, now and then.
            const auto kind = static_cast<Kind>(k);
            const RecordingRefusal refusal(kind, kind > Kind::TooLarge && k % 2 ? 167 : 0,
                                           "bogus %1");
            const QString english = QString::fromStdString(RefusalText(refusal));
            SpeakLanguage(LanguageChoice::English);
            QCOMPARE(RefusalWords(refusal), english);
            SpeakLanguage(LanguageChoice::Japanese);
            const QString japanese = RefusalWords(refusal);
            const QString what =
                QString::fromStdString(RefusalText(RecordingRefusal(kind, 0, refusal.detail)));
            if (kind == Kind::FileUnreadable)
                QCOMPARE(japanese, english);
            else
                QVERIFY2(!japanese.contains(what), qPrintable(japanese));
        }
        SpeakLanguage(LanguageChoice::Desktop);
    }

    // --help, a refused argument and --check-replay's refusals (a damaged
    // recording, a folder, a file that is not there) speak the language the
    // copy's file keeps, or the desktop's, with the same exit status; the
    // toolkit's own words (its usage line, its list of options) with them.
    void commandLine_data() {
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<Spoken>("spoken");
        QTest::newRow("no choice") << QByteArray() << DesktopSpeaks();
        QTest::newRow("Japanese kept")
            << QByteArray("[Options]\nlanguage=ja\n") << Spoken::Japanese;
        QTest::newRow("English kept") << QByteArray("[Options]\nlanguage=en\n") << Spoken::English;
    }
    void commandLine() {
        QFETCH(QByteArray, kept);
        QFETCH(Spoken, spoken);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString program = folder.filePath("wispet");
        QVERIFY(QFile::copy(WISPET_EXE, program));
        if (!kept.isEmpty()) WriteFileBytes(folder.filePath("ini.ini"), kept);
        const bool japanese = spoken == Spoken::Japanese;
        for (const QStringList& arguments :
             {QStringList{"--help"}, QStringList{"level1", "level2"}}) {
            QProcess game;
            game.start(program, arguments);
            QVERIFY(game.waitForFinished(20000));
            const QString out =
                QString::fromUtf8(game.readAllStandardOutput() + game.readAllStandardError());
            QVERIFY2(out.contains(japanese ? "使い方: " : "Usage: "), qPrintable(out));
            QVERIFY2(out.contains(japanese ? "組ヲ落トス" : "drop the pair"), qPrintable(out));
            QVERIFY2(
                out.contains(japanese ? "此ノ説明ヲ出シテ終ワル。" : "Show this help and exit."),
                qPrintable(out));
            if (arguments.size() == 2)
                QVERIFY2(out.contains(japanese ? "余計ナ引数 'level1' ガアリマス。"
                                               : "Unexpected argument 'level1'."),
                         qPrintable(out));
        }
        WriteFileBytes(folder.filePath("cut.replay"), "# wispet recording 2\n# name A\n");
        QVERIFY(QDir(folder.path()).mkdir("folder.replay"));
        const QStringList refused[] = {
            {"cut.replay",
             japanese ? "2 行目: 頭書キガ途切レテイル" : "line 2: the header is cut short"},
            {"folder.replay",
             japanese ? "ファイルデハナク フォルダデス" : "a folder, not a regular file"},
            {"none.replay", japanese ? "ファイルガアリマセン" : "no such file"},
        };
        for (const QStringList& refusal : refused) {
            QProcess game;
            game.setWorkingDirectory(folder.path());
            game.start(program, {"--check-replay", refusal[0]});
            QVERIFY(game.waitForFinished(20000));
            const QString err = QString::fromUtf8(game.readAllStandardError());
            QVERIFY2(err.startsWith(QString("Wispet: %1: %2").arg(refusal[0], refusal[1])),
                     qPrintable(err));
            QCOMPARE(game.exitCode(), 2);
        }
        // Answering reads the file and leaves it as it was.
        QCOMPARE(QFile::exists(folder.filePath("ini.ini")), !kept.isEmpty());
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
