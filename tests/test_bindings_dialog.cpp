// The dialog "Controls" driven as a player drives it, by the keyboard and
// by a controller alone (SDL's virtual joysticks, through the game's own
// controller code), under an X server of the test's own, 1920 x 1080, with
// a window manager: a key or a button pressed on a place binds it, one
// another command has is refused and the message names that command,
// Delete or X clears, the presets and the defaults set many at once; OK
// keeps what it shows in the file and the window acts on it at once, Escape
// or B leaves everything as it was. The dialog is whole and centred over
// the game at every size (test_boxes).
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "app/bindings_dialog.h"
#include "app/controls_box.h"
#include "app/input/kept_bindings.h"
#include "support/bound_lines.h"
#include "support/file_bytes.h"
#include "support/menu_watch.h"
#include "support/private_display.h"
#include "support/scratch_mainform.h"
#include "support/virtual_pad.h"

namespace {

struct Press {
    int key;
    int modifiers = Qt::NoModifier;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Press>)

namespace {

QList<Press> Times(int n, int key) {
    return QList<Press>(n, Press{key});
}

QString Message(const QDialog& dialog) {
    return dialog.findChild<QLabel*>("bindingsMessage")->text();
}

// A settings file of the test's own that holds `ini`.
struct SettingsHolding : ScratchSettings {
    explicit SettingsHolding(const QByteArray& ini) {
        if (!ini.isEmpty()) WriteFileBytes(QString::fromStdString(file()), ini);
    }
};

// The window on that file, in front, its controller support started as the
// game starts it.
struct Window : SettingsHolding {
    explicit Window(const QByteArray& ini = {}) : SettingsHolding(ini) {}
    Tmainform w{file()};
    bool Up() {
        w.show();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w, 20000) &&
               QTest::qWaitFor([&] { return w.gamepads.started(); }, 10000);
    }
};

// Presses the buttons one after another, each once the game has read the
// one before; true once all were.
bool PressAll(VirtualPad& pad, const QList<int>& buttons) {
    int pressed = 0;
    Thumb thumb(pad, [&] { return pressed < buttons.size() ? buttons[pressed++] : -1; });
    return QTest::qWaitFor([&] { return pressed == buttons.size() && thumb.idle(); }, 20000);
}

// Opens the dialog over the window, in front; true once it is.
bool Opened(TBindingsDialog& dialog) {
    dialog.open();
    return QTest::qWaitForWindowActive(&dialog, 10000);
}

}  // namespace

class TestBindingsDialog : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // By the keyboard alone, the focus on the first place when it opens:
    // the arrows go from place to place, Enter waits for the new key.
    void byKeyboard_data() {
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<QStringList>("bound");
        QTest::addColumn<QString>("message");  // a part of what the dialog says
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        const Press down{Qt::Key_Down}, right{Qt::Key_Right}, enter{Qt::Key_Return};
        QTest::newRow("A for Move left")
            << QList<Press>{down, enter, {Qt::Key_A}} << QStringList{"keys:left=A"} << "";
        QTest::newRow("a second key") << QList<Press>{down, right, enter, {Qt::Key_A}}
                                      << QStringList{"keys:left=Left, A"} << "";
        QTest::newRow("Tab, a chord, Shift before its key")
            << QList<Press>{down,
                            enter,
                            {Qt::Key_Tab},
                            right,
                            enter,
                            {Qt::Key_J, ctrl},
                            down,
                            enter,
                            {Qt::Key_Shift, shift},
                            {Qt::Key_F9, shift}}
            << QStringList{"keys:left=Tab, Ctrl+J", "keys:right=Right, Shift+F9"} << "";
        QTest::newRow("a key of another command's is refused")
            << QList<Press>{down, enter, {Qt::Key_Up}} << QStringList()
            << "Up is the key of “Turn” already";
        QTest::newRow("Escape leaves the place as it was")
            << QList<Press>{down, enter, {Qt::Key_Escape}} << QStringList() << "";
        QTest::newRow("Delete clears the second")
            << QList<Press>{right, {Qt::Key_Delete}} << QStringList{"keys:start=Return"} << "";
        QTest::newRow("the first cleared, the second moves up")
            << QList<Press>{{Qt::Key_Backspace}} << QStringList{"keys:start=Enter"} << "";
        QTest::newRow("the only key stays")
            << QList<Press>{down, {Qt::Key_Delete}} << QStringList() << "“Move left” needs a key";
        QTest::newRow("a place of a controller's takes no key")
            << QList<Press>{right, right, enter, {Qt::Key_A}} << QStringList() << "";
        // From the row of a command (the first is 1) down to the presets,
        // under the last command's, then left to the first of them.
        const int commands = int(std::count_if(std::begin(CommandRows), std::end(CommandRows),
                                               [](const CommandRow& r) { return r.binding; }));
        const auto presets = [commands](int row) {
            return Times(commands + 1 - row, Qt::Key_Down) + Times(6, Qt::Key_Left);
        };
        QTest::newRow("WASD") << presets(1) + QList<Press>{right, enter}
                              << QStringList{"keys:drop=S, Down", "keys:left=A, Left",
                                             "keys:right=D, Right", "keys:turn=W, Up"}
                              << "";
        QTest::newRow("ZQSD") << presets(1) + QList<Press>{right, right, enter}
                              << QStringList{"keys:drop=S, Down", "keys:left=Q, Left",
                                             "keys:right=D, Right", "keys:turn=Z, Up"}
                              << "";
        QTest::newRow("a preset refused")
            << Times(6, Qt::Key_Down) + QList<Press>{enter, {Qt::Key_W}} + presets(7) +
                   QList<Press>{right, enter}
            << QStringList{"keys:sound=W"} << "W is the key of “Sound on and off” already";
        QTest::newRow("the arrows again, and the defaults")
            << QList<Press>{down, enter, {Qt::Key_A}} + presets(2) + QList<Press>{enter} +
                   Times(3, Qt::Key_Right) + QList<Press>{enter}
            << QStringList() << "back at its default";
    }
    void byKeyboard() {
        QFETCH(QList<Press>, presses);
        QFETCH(QStringList, bound);
        QFETCH(QString, message);
        ScratchMainform w;
        w.ApplyOptions({.language = LanguageChoice::English});
        QVERIFY(w.InFront());
        TBindingsDialog dialog(&w, Bindings());
        QVERIFY(Opened(dialog));
        for (const Press& press : presses)
            QTest::keyClick(dialog.focusWidget(), Qt::Key(press.key),
                            Qt::KeyboardModifiers(press.modifiers));
        QVERIFY(dialog.isVisible());
        QCOMPARE(BoundLines(dialog.Chosen()), bound);
        QVERIFY2(Message(dialog).contains(message), qPrintable(Message(dialog)));
        // Escape leaves it, Enter on OK takes it.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // By a controller alone: the D-pad goes from place to place, A waits
    // for the new button, X clears, B leaves the dialog; A on OK takes it.
    void byPad_data() {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QStringList>("bound");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("taken");
        constexpr int Down = SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                      Left = SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                      Right = SDL_CONTROLLER_BUTTON_DPAD_RIGHT, A = SDL_CONTROLLER_BUTTON_A,
                      B = SDL_CONTROLLER_BUTTON_B, X = SDL_CONTROLLER_BUTTON_X,
                      Y = SDL_CONTROLLER_BUTTON_Y,
                      LeftShoulder = SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                      RightShoulder = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
        // Down to the last line, left to its first button, right to OK.
        const QList<int> toOk = QList<int>(16, Down) + QList<int>(6, Left) + QList<int>(4, Right)
                                << A;
        QTest::newRow("a shoulder for Move left, taken by OK")
            << (QList<int>{Down, Right, Right, A, LeftShoulder} + toOk)
            << QStringList{"pad:left=leftshoulder"} << "" << true;
        QTest::newRow("a second button for Sound")
            << (QList<int>(6, Down) + QList<int>{Right, Right, Right, A, RightShoulder} + toOk)
            << QStringList{"pad:sound=rightshoulder"} << "" << true;
        QTest::newRow("a button of another command's is refused")
            << QList<int>{Down, Right, Right, A, Y} << QStringList()
            << "Y is the button of “Turn” already" << false;
        QTest::newRow("X clears the second") << QList<int>{Down, Down, Down, Right, Right, Right, X}
                                             << QStringList{"pad:turn=dpup"} << "" << false;
        QTest::newRow("the only button stays") << QList<int>{Down, Right, Right, X} << QStringList()
                                               << "“Move left” needs a button" << false;
        QTest::newRow("a place of the keys' takes no button")
            << QList<int>{A, LeftShoulder} << QStringList() << "" << false;
        QTest::newRow("B leaves") << QList<int>{Down, Right, Right, A, LeftShoulder, B}
                                  << QStringList{"pad:left=leftshoulder"} << "" << false;
    }
    void byPad() {
        QFETCH(QList<int>, presses);
        QFETCH(QStringList, bound);
        QFETCH(QString, message);
        QFETCH(bool, taken);
        Window window;
        window.w.ApplyOptions({.language = LanguageChoice::English});
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(QTest::qWaitFor([&] { return window.w.gamepads.connected() == 1; }, 10000));
        TBindingsDialog dialog(&window.w, Bindings());
        QVERIFY(Opened(dialog));
        QVERIFY(PressAll(pad, presses));
        QCOMPARE(BoundLines(dialog.Chosen()), bound);
        QVERIFY2(Message(dialog).contains(message), qPrintable(Message(dialog)));
        const bool closed = presses.last() == SDL_CONTROLLER_BUTTON_B || taken;
        QTRY_COMPARE(dialog.isVisible(), !closed);
        if (closed) QCOMPARE(dialog.result(), int(taken ? QDialog::Accepted : QDialog::Rejected));
    }

    // From the menu, OK: the new key is in the file beside what it held,
    // and acts at once where the default no longer does; the pause cover
    // names a controller's button of the player's. From the list of
    // controls, by a controller, and left with B: nothing changes.
    void savedAndActing() {
        Window window(
            "[HiScore]\nname0=Ann\nscore0=900\n[Keys]\nsound=M, Q\n[Pad]\n"
            "pause=rightshoulder\n");
        const QString ini = QString::fromStdString(window.file());
        Tmainform& w = window.w;
        bool driven = false;
        QTimer drive;
        drive.callOnTimeout([&] {
            auto* dialog = qobject_cast<TBindingsDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isActiveWindow() || driven) return;
            driven = true;
            for (int key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_A})
                QTest::keyClick(dialog->focusWidget(), Qt::Key(key));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        drive.start(20);
        QVERIFY(window.Up());
        MenuWatch menu([&](QMenu& open) { QTest::keyClick(&open, Qt::Key_K); });
        QTest::keyClick(&w, Qt::Key_Menu);
        QTRY_VERIFY(driven);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(FileBytes(ini),
                 QByteArray("[HiScore]\nname0=Ann\nscore0=900\n[Keys]\nsound=M, Q\nleft=A\n"
                            "[Pad]\npause=rightshoulder\n"));

        w.game.FormKeyDown(VK_RETURN);
        w.game.PieceA = {48, -16, 0, true};
        w.game.PieceB = {32, -16, 1, true};
        QTest::keyClick(&w, Qt::Key_Left);
        QCOMPARE(w.game.PieceA.X, 48);
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(w.game.PieceA.X, 32);
        QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.game.PieceA.X, 32);

        VirtualPad pad;
        QVERIFY(QTest::qWaitFor([&] { return w.gamepads.connected() == 1; }, 10000));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
        QTRY_VERIFY(w.Paused());
        const QString cover = w.findChild<QLabel*>("Label4")->text();
        QVERIFY2(cover.startsWith("Right") && cover.endsWith(QString::fromUtf8(" 押ス")),
                 qPrintable(cover));

        // The list of controls' own button opens the dialog, by the
        // controller alone: right from OK to it, A; B leaves the dialog.
        const QByteArray saved = FileBytes(ini);
        QList<int> presses;
        bool boxSeen = false, dialogSeen = false;
        Thumb thumb(pad, [&]() -> int {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isActiveWindow()) return -1;
            if (qobject_cast<TControlsBox*>(modal) && !boxSeen) {
                boxSeen = true;
                presses << SDL_CONTROLLER_BUTTON_DPAD_RIGHT << SDL_CONTROLLER_BUTTON_A;
            }
            if (qobject_cast<TBindingsDialog*>(modal) && !dialogSeen) {
                dialogSeen = true;
                presses << SDL_CONTROLLER_BUTTON_B;
            }
            return presses.isEmpty() ? -1 : presses.takeFirst();
        });
        QTest::keyClick(&w, Qt::Key_F1);
        QVERIFY(boxSeen && dialogSeen);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(FileBytes(ini), saved);
    }
};

int main(int argc, char* argv[]) {
    return RunOnAPrivateDisplay<TestBindingsDialog>(
        argc, argv, {.windowManager = true, .screen = {1920, 1080}});
}

#include "test_bindings_dialog.moc"
