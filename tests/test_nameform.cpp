#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "app/startup/identity.h"
#include "app/u1.h"
#include "records/name.h"
#include "records/settings/hiscore.h"
#include "view/picture.h"
#include "view/places.h"

namespace {

// One key as the window system delivers it.
struct Key {
    bool press;
    int code;
    bool repeat = false;
};

QString TextOf(int code) {
    if (code == Qt::Key_Return || code == Qt::Key_Enter) return "\r";
    if (code == Qt::Key_Escape) return "\x1b";
    if (code == Qt::Key_Backspace) return "\b";
    if (code >= Qt::Key_A && code <= Qt::Key_Z) return QString(QChar('A' + code - Qt::Key_A));
    return {};
}

void Send(QWindow* window, const Key& key) {
    QTest::simulateEvent(window, key.press, key.code, Qt::NoModifier, TextOf(key.code), key.repeat);
}

void Type(QWindow* window, const QString& letters) {
    for (const QChar c : letters) {
        const int code = Qt::Key_A + (c.toUpper().unicode() - 'A');
        QTest::simulateEvent(window, true, code, Qt::NoModifier, c, false);
        QTest::simulateEvent(window, false, code, Qt::NoModifier, c, false);
    }
}

}  // namespace

Q_DECLARE_METATYPE(QList<Key>)
Q_DECLARE_METATYPE(QList<ArcadeKey>)

class TestNameform : public QObject {
    Q_OBJECT

    QTemporaryDir scores_;  // the table a recorded score is saved to
    Tmainform* mainform_ = nullptr;
    TNameform* form_ = nullptr;
    QList<QUrl> opened_;
    std::optional<std::string> handedBack_;  // what the last showing gave the game

    // Shows the dialog as the game does and runs `inside` in its modal loop,
    // once it is the active window. True if it was still open afterwards;
    // then it is closed, so a failing test cannot hang.
    bool Modal(const std::function<void(QWindow*)>& inside) {
        bool active = false;
        bool open = false;
        QTimer::singleShot(0, form_, [&] {
            active = QTest::qWaitForWindowActive(form_);
            if (active) inside(form_->windowHandle());
            QCoreApplication::processEvents();
            open = form_->isVisible();
            if (open) form_->done(QDialog::Rejected);
        });
        handedBack_ = mainform_->AskName();
        if (!active) qWarning("the dialog never became active");
        return open;
    }

  public slots:
    void openUrl(const QUrl& url) { opened_.append(url); }

  private slots:
    void initTestCase() { QDesktopServices::setUrlHandler(HomePage().scheme(), this, "openUrl"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(HomePage().scheme()); }

    void init() {
        mainform_ = new Tmainform(scores_.filePath("ini.ini").toStdString());
        form_ = &mainform_->Nameform();
        handedBack_ = "unset";
        opened_.clear();
    }
    void cleanup() {
        delete mainform_;  // never shown, so never closed: writes no file
    }

    void layout() {
        QCOMPARE(form_->size(), QSize(161, 129));
        QCOMPARE(SizeOf(NameDialogPlaces), QSize(161, 129));
        QVERIFY(form_->windowFlags() & Qt::FramelessWindowHint);
        QList<QWidget*> controls{form_->Image1, form_->SpeedButton1, form_->Label1,
                                 form_->Label2, form_->SpeedButton2, form_->Edit1};
        // At their places, stacked bottom to top in the table's order.
        QCOMPARE(controls.size(), qsizetype(NameDialogPlaces.size()));
        const QObjectList order = form_->children();
        int last = -1;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QCOMPARE(controls[i]->objectName(), QString(NameDialogPlaces[i].name));
            QCOMPARE(controls[i]->geometry(), NameDialogPlaces[i].rect);
            QVERIFY(order.indexOf(controls[i]) > last);
            last = order.indexOf(controls[i]);
        }
        QCOMPARE(form_->SpeedButton1->text(), QString("OK"));
        QCOMPARE(form_->Label1->text(), QString("Enter Your Name "));
        QCOMPARE(form_->Label2->text(), QString("HIGH SCORE!!"));
        QVERIFY(!form_->Edit1->testAttribute(Qt::WA_InputMethodEnabled));
        // Japanese gothic, 12 pixels; the title in the bold label font of 12-pixel cells.
        QCOMPARE(QFontInfo(form_->Edit1->font()).family(), QString("IPAPGothic"));
        QCOMPARE(QFontInfo(form_->Label1->font()).pixelSize(), 12);
        QVERIFY(form_->SpeedButton1->font().bold());
        QVERIFY(form_->Label2->font().bold());
        QVERIFY(QFontMetrics(form_->Label2->font()).height() <= 12);
        // The frame painter's picture fills the dialog.
        QCOMPARE(form_->Image1->picture().size(), QSize(161, 129));
    }

    // The dialog is the game's: the window system is told so (it keeps the
    // dialog above the game), and it shows centred on the game, wherever that is.
    void tiedToTheGame() {
        mainform_->createWinId();
        const QRect area = mainform_->screen()->availableGeometry();
        mainform_->move(area.topLeft() + QPoint(40, 30));
        QPoint pos;
        QWindow* transientParent = nullptr;
        Modal([&](QWindow* window) {
            pos = form_->pos();
            transientParent = window->transientParent();
        });
        QCOMPARE(form_->parentWidget(), mainform_);
        QCOMPARE(transientParent, mainform_->windowHandle());
        QCOMPARE(pos, area.topLeft() + QPoint(40 + 59 - 80, 30 + 133 - 64));
    }

    // The dialog opens at the size of the main window: every control at its
    // place enlarged, every font that much larger, centred on the game; at
    // the main window's own size again once that is back.
    void opensAtTheWindowsSize() {
        const int scale = 2;
        QVERIFY(mainform_->LargestWindowScale() >= scale);
        const int edit = QFontInfo(form_->Edit1->font()).pixelSize();
        const int ok = QFontInfo(form_->SpeedButton1->font()).pixelSize();
        const int title = QFontInfo(form_->Label2->font()).pixelSize();
        mainform_->SetWindowScale(scale);
        QSize size;
        QList<QRect> places;
        QList<int> fonts;
        QPoint pos;
        Modal([&](QWindow*) {
            size = form_->size();
            for (const ControlPlace& place : NameDialogPlaces)
                places.append(form_->findChild<QWidget*>(place.name)->geometry());
            for (QWidget* text :
                 QList<QWidget*>{form_->Edit1, form_->Label1, form_->SpeedButton1, form_->Label2})
                fonts.append(QFontInfo(text->font()).pixelSize());
            pos = form_->pos();
        });
        QCOMPARE(size, QSize(161, 129) * scale);
        for (qsizetype i = 0; i < places.size(); ++i)
            QCOMPARE(places[i], QRect(NameDialogPlaces[i].rect.topLeft() * scale,
                                      NameDialogPlaces[i].rect.size() * scale));
        QCOMPARE(fonts, (QList<int>{edit * scale, edit * scale, ok * scale, title * scale}));
        QCOMPARE(pos, mainform_->frameGeometry().center() - QRect(QPoint(), size).center());

        mainform_->SetWindowScale(1);
        Modal([&](QWindow*) { size = form_->size(); });
        QCOMPARE(size, QSize(161, 129));
        QCOMPARE(form_->Edit1->geometry(), PlaceOf(NameDialogPlaces, "Edit1"));
        QCOMPARE(QFontInfo(form_->Edit1->font()).pixelSize(), edit);
    }

    void keys_data() {
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("press and release")
            << QList<Key>{{true, Qt::Key_Return}, {false, Qt::Key_Return}} << true;
        QTest::newRow("press alone") << QList<Key>{{true, Qt::Key_Return}} << false;
        QTest::newRow("held: auto-repeat releases") << QList<Key>{{true, Qt::Key_Return},
                                                                  {false, Qt::Key_Return, true},
                                                                  {true, Qt::Key_Return, true},
                                                                  {false, Qt::Key_Return, true},
                                                                  {true, Qt::Key_Return, true}}
                                                    << false;
        QTest::newRow("held, then let go") << QList<Key>{{true, Qt::Key_Return},
                                                         {false, Qt::Key_Return, true},
                                                         {true, Qt::Key_Return, true},
                                                         {false, Qt::Key_Return}}
                                           << true;
        QTest::newRow("pressed before the dialog opened")
            << QList<Key>{{false, Qt::Key_Return}} << true;
        QTest::newRow("keypad Enter")
            << QList<Key>{{true, Qt::Key_Enter}, {false, Qt::Key_Enter}} << true;
        QTest::newRow("Escape does not cancel")
            << QList<Key>{{true, Qt::Key_Escape}, {false, Qt::Key_Escape}} << false;
    }
    void keys() {
        QFETCH(QList<Key>, keys);
        QFETCH(bool, confirmed);
        const bool open = Modal([&](QWindow* window) {
            for (const Key& key : keys) Send(window, key);
        });
        QCOMPARE(open, !confirmed);
        QCOMPARE(handedBack_, confirmed ? std::optional<std::string>("Foo") : std::nullopt);
        QCOMPARE(form_->result(), confirmed ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    // "Foo" is selected at first, so typing replaces it; a fourth letter is
    // refused; the second showing starts with the name of the first.
    void typingAName() {
        QString second;
        QVERIFY(!Modal([&](QWindow* window) {
            Type(window, "ab");
            Type(window, "cd");
            Send(window, {false, Qt::Key_Return});
        }));
        QCOMPARE(handedBack_, std::optional<std::string>("abc"));
        QVERIFY(!Modal([&](QWindow* window) {
            second = form_->Edit1->text();
            Type(window, "x");  // selected again, so replaced
            Send(window, {false, Qt::Key_Return});
        }));
        QCOMPARE(second, QString("abc"));
        QCOMPARE(handedBack_, std::optional<std::string>("x"));
    }

    void fourthLetterIgnored() {
        QVERIFY(!Modal([&](QWindow* window) {
            form_->Edit1->setText("ABC");  // three letters, none selected
            Type(window, "d");
            Send(window, {false, Qt::Key_Return});
        }));
        QCOMPARE(handedBack_, std::optional<std::string>("ABC"));
    }

    // Three characters as the player sees them, however many UTF-16 units or
    // code points each one takes; a fourth is refused, and what is handed
    // back is what the box shows.
    void threeCharactersAsSeen_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("an emoji is one") << QStringList{"A", "B", "😀"} << QString("AB😀");
        QTest::newRow("a fourth after an emoji")
            << QStringList{"A", "😀", "B", "C"} << QString("A😀B");
        QTest::newRow("kanji") << QStringList{"日", "本", "語", "x"} << QString("日本語");
        QTest::newRow("an accent typed as its own code point")
            << QStringList{"e", "\u0301", "f", "g", "h"} << QString("e\u0301fg");
    }
    void threeCharactersAsSeen() {
        QFETCH(QStringList, typed);
        QFETCH(QString, name);
        QString shown;
        QVERIFY(!Modal([&](QWindow* window) {
            for (const QString& text : typed) {
                QTest::simulateEvent(window, true, Qt::Key_unknown, Qt::NoModifier, text, false);
                QTest::simulateEvent(window, false, Qt::Key_unknown, Qt::NoModifier, text, false);
            }
            shown = form_->Edit1->text();
            Send(window, {false, Qt::Key_Return});
        }));
        QCOMPARE(shown, name);
        QCOMPARE(handedBack_, std::optional<std::string>(name.toStdString()));
    }

    // Whatever the box takes, pasted or typed, is what the game is handed
    // back, and the high-score file gives it back unchanged. Line breaks and
    // the other control characters of a pasted text become one blank between
    // words and go at either end; of a paste that would make more than three
    // characters the first ones that fit are kept.
    void pastedNamesRoundTrip_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        const auto same = [](const char* row, const QString& text) {
            QTest::newRow(row) << text << text;
        };
        same("letters", "Kim");
        same("digits and the file's own signs", "9=;");
        same("brackets", "[x]");
        same("quotes and a backslash", "\"'\\");
        same("blanks at either end", " a ");
        same("only blanks", "   ");
        same("accented letters", "Éçø");
        same("an accent as a code point of its own", "e\u0301fg");
        same("kana and kanji", "ひカ漢");
        same("full width", "ＡＢ１");
        same("Hangul from its jamo", "\u1112\u1161\u11ABx");
        same("an emoji with a skin tone", "A👍🏽B");
        same("emoji joined into one", "👨‍👩‍👧");
        same("a flag", "🇯🇵!");
        same("right to left", "שלם");
        same("a joiner and a direction mark", "a\u200Db\u200F");
        same("private use", "\uE000");
        QTest::newRow("a line break inside") << "a\nb"
                                             << "a b";
        QTest::newRow("CR LF inside") << "a\r\nb"
                                      << "a b";
        QTest::newRow("a tab") << "a\tb"
                               << "a b";
        QTest::newRow("a line break at the end") << "Kim\n"
                                                 << "Kim";
        QTest::newRow("line breaks at the start") << "\n\r\nKim"
                                                  << "Kim";
        QTest::newRow("escape and bell") << "a\x1b\x07"
                                         << "a";
        QTest::newRow("a NUL") << QString::fromUtf8("a\0b", 3) << "a b";
        QTest::newRow("line and paragraph separators") << "a\u2028b\u2029"
                                                       << "a b";
        QTest::newRow("next line (U+0085)") << "a\u0085b"
                                            << "a b";
        QTest::newRow("too long once on one line: what fits, no blank at the end") << "ab\ncd"
                                                                                   << "ab";
    }
    void pastedNamesRoundTrip() {
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        QGuiApplication::clipboard()->setText(pasted);
        QString shown;
        QVERIFY(!Modal([&](QWindow* window) {
            QTest::keyClick(form_->Edit1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(form_->Edit1, Qt::Key_V, Qt::ControlModifier);
            shown = form_->Edit1->text();
            Send(window, {false, Qt::Key_Return});
        }));
        QCOMPARE(shown, name);
        QCOMPARE(handedBack_, std::optional<std::string>(name.toStdString()));

        const QString file = scores_.filePath("round-trip.ini");
        QFile::remove(file);
        const std::string path = file.toStdString();
        HiScoreNames names{*handedBack_, "Foo", "Foo", "Foo", "Foo", "Foo"};
        HiScoreValues scores{100, 0, 0, 0, 0, 0};
        HiScoreFile(path).Save(names, scores);
        QCOMPARE(names[0], *handedBack_);
        HiScoreNames read;
        HiScoreValues readScores{};
        HiScoreFile(path).Load(read, readScores);
        QCOMPARE(read, names);
        QCOMPARE(readScores, scores);
    }

    // A paste replaces the selection, and of the pasted text the first whole
    // characters (an emoji or a kanji counts as one) that fit in the three
    // places are kept, the cursor after them; where none fits nothing changes.
    void pasteKeepsWhatFits_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("selectionStart");  // in UTF-16 units
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cursor");
        QTest::newRow("all replaced by a longer name") << "Foo" << 0 << 3 << "Kimberly"
                                                       << "Kim" << 3;
        QTest::newRow("four emoji") << "Foo" << 0 << 3 << "😀😁😂🤣"
                                    << "😀😁😂" << 6;
        QTest::newRow("kanji after one letter kept") << "Foo" << 1 << 2 << "日本語"
                                                     << "F日本" << 3;
        QTest::newRow("into the middle") << "AB" << 1 << 0 << "xyz"
                                         << "AxB" << 2;
        QTest::newRow("a flag is one") << "A" << 1 << 0 << "🇯🇵🇫🇷!"
                                       << "A🇯🇵🇫🇷" << 9;
        QTest::newRow("an accent stays with its letter") << "AB" << 2 << 0 << "e\u0301fg"
                                                         << "ABe\u0301" << 4;
        QTest::newRow("no room: nothing changes") << "ABC" << 1 << 0 << "xyz"
                                                  << "ABC" << 1;
    }
    void pasteKeepsWhatFits() {
        QFETCH(QString, held);
        QFETCH(int, selectionStart);
        QFETCH(int, selected);
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        QFETCH(int, cursor);
        QGuiApplication::clipboard()->setText(pasted);
        QString shown;
        int shownCursor = -1;
        QVERIFY(!Modal([&](QWindow* window) {
            QLineEdit* edit = form_->Edit1;
            edit->setText(held);
            if (selected > 0)
                edit->setSelection(selectionStart, selected);
            else
                edit->setCursorPosition(selectionStart);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            shown = edit->text();
            shownCursor = edit->cursorPosition();
            Send(window, {false, Qt::Key_Return});
        }));
        QCOMPARE(shown, name);
        QCOMPARE(shownCursor, cursor);
    }

    void emptyNameHandedBack() {
        QVERIFY(!Modal([&](QWindow* window) {
            Send(window, {true, Qt::Key_Backspace});  // clears the selected "Foo"
            Send(window, {false, Qt::Key_Backspace});
            QTest::mouseClick(form_->SpeedButton1, Qt::LeftButton);
        }));
        QCOMPARE(handedBack_, std::optional<std::string>(""));
    }

    // Whenever the box gets the focus other than by a click, all of it is selected.
    void focus_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("window shown") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("tab") << int(Qt::TabFocusReason);
        QTest::newRow("other") << int(Qt::OtherFocusReason);
    }
    void focus() {
        QFETCH(int, reason);
        QString selection;
        Modal([&](QWindow*) {
            form_->Edit1->deselect();
            form_->Edit1->clearFocus();
            form_->Edit1->setFocus(Qt::FocusReason(reason));
            selection = form_->Edit1->selectedText();
        });
        QCOMPARE(selection, QString("Foo"));
    }

    void linkButtonOpensTheHomePage() {
        bool open = false;
        QString text;
        bool focused = false;
        Modal([&](QWindow* window) {
            Type(window, "z");
            QTest::mouseClick(form_->SpeedButton2, Qt::LeftButton);
            open = form_->isVisible();
            text = form_->Edit1->text();
            focused = form_->Edit1->hasFocus();
        });
        QCOMPARE(opened_, QList<QUrl>{HomePage()});
        QVERIFY(HomePage().isValid());
        QVERIFY(open);
        QCOMPARE(text, QString("z"));
        QVERIFY(focused);
        QCOMPARE(handedBack_, std::nullopt);  // closed by the test, not confirmed
    }

    // A controller enters the name the arcade way: the cursor is the one
    // character selected, or the free place after a shorter name.
    void arcade_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");  // -1: all of it selected, as the dialog opens
        QTest::addColumn<QList<ArcadeKey>>("keys");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("under");  // the character under the cursor, "" on the free place
        using enum ArcadeKey;
        const auto row = [](const char* what, const QString& text, int cursor,
                            QList<ArcadeKey> keys, const QString& name, const QString& under) {
            QTest::newRow(what) << text << cursor << keys << name << under;
        };
        row("up from the first", "Foo", -1, {Up}, "Goo", "G");
        row("down from A wraps to the last", "Abc", -1, {Down}, "&bc", "&");
        row("a small letter at its capital's place", "Foo", -1, {Right, Up}, "FPo", "P");
        row("after Z the digits", "Z", -1, {Up, Up}, "1", "1");
        row("after 9 the space", "9", -1, {Up}, " ", " ");
        row("round the end to A", "&", -1, {Up}, "A", "A");
        row("left stops at the first", "Foo", -1, {Left, Up}, "Goo", "G");
        row("right stops at the third", "Foo", -1, {Right, Right, Right, Up}, "FoP", "P");
        row("right stops at the free place", "A", -1, {Right, Right, Right}, "A", "");
        row("up on the free place adds A", "AB", -1, {Right, Right, Up}, "ABA", "A");
        row("down on the free place adds the last", "AB", -1, {Right, Right, Down}, "AB&", "&");
        row("an empty name", "", -1, {Down, Down, Right, Up}, "?A", "A");
        row("delete under the cursor", "Foo", -1, {Right, Delete}, "Fo", "o");
        row("delete on the free place takes the last", "AB", -1, {Right, Right, Delete}, "A", "");
        row("delete all", "Foo", -1, {Delete, Delete, Delete, Delete}, "", "");
        row("an emoji is one character", "A😀B", -1, {Right, Up}, "AAB", "A");
        row("an emoji deleted whole", "😀B", -1, {Delete}, "B", "B");
        row("from where the keyboard left the cursor", "AB", 1, {Up}, "AC", "C");
        row("from the end of three", "ABC", 3, {Down}, "ABB", "B");
    }
    void arcade() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QList<ArcadeKey>, keys);
        QFETCH(QString, name);
        QFETCH(QString, under);
        form_->Edit1->setText(text);
        if (cursor < 0)
            form_->Edit1->selectAll();
        else
            form_->Edit1->setCursorPosition(cursor);
        for (const ArcadeKey key : keys) form_->ArcadeKeyPressed(key);
        QCOMPARE(form_->Edit1->text(), name);
        QCOMPARE(form_->Edit1->selectedText(), under);
    }

    // The controller's confirm hands back what OK would; the keyboard goes on
    // from where the controller left the cursor.
    void arcadeThenKeyboard() {
        QVERIFY(!Modal([&](QWindow*) {
            form_->ArcadeKeyPressed(ArcadeKey::Up);
            form_->ArcadeKeyPressed(ArcadeKey::Confirm);
        }));
        QCOMPARE(handedBack_, std::optional<std::string>("Goo"));
        QVERIFY(!Modal([&](QWindow* window) {
            form_->ArcadeKeyPressed(ArcadeKey::Right);
            Type(window, "z");  // in place of the character under the cursor
            Send(window, {false, Qt::Key_Return});
        }));
        QCOMPARE(handedBack_, std::optional<std::string>("Gzo"));
    }

    // The whole way: a score that earns a place asks for the name.
    void recordThroughTheDialog() {
        Game& game = mainform_->game;
        game.HiNames.fill("Foo");
        game.HiScores = {500, 400, 300, 200, 100, 0};
        game.Score = 350;
        std::string caption;
        bool ticked = false;
        QTimer::singleShot(0, form_, [&] {
            if (!QTest::qWaitForWindowActive(form_)) return form_->done(0);
            caption = form_->windowTitle().toStdString();
            const int32_t tag = game.Tag;  // the main window's ticks go on meanwhile
            ticked = QTest::qWaitFor([&] { return game.Tag != tag; }, 5000);
            Type(form_->windowHandle(), "Zed");
            Send(form_->windowHandle(), {false, Qt::Key_Return});
            if (form_->isVisible()) form_->done(0);
        });
        game.RecordHighScore();
        QCOMPARE(caption, std::string("Game Over"));
        QVERIFY(ticked);
        QCOMPARE(form_->windowTitle(), QString());
        QCOMPARE(game.HiNames[2], std::string("Zed"));
        QCOMPARE(game.HiScores, (std::array<int32_t, 6>{500, 400, 350, 300, 200, 100}));
    }
};

QTEST_MAIN(TestNameform)
#include "test_nameform.moc"
