// The list of controls is whole at every size of the window, 1x to the
// largest, and in fullscreen, in both languages: no scroll bar, every row
// on one line, none cut and none over another, the box within the screen's
// available area and centred over the game; and so the list of the keys
// while a recording is watched. Run on screens of several sizes.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include "app/controls_box.h"
#include "app/input/bindings.h"
#include "support/scratch_mainform.h"
#include "view/places.h"
#include "view/window_scale.h"

namespace {

int LargestOnThisScreen() {
    return LargestScale(QGuiApplication::primaryScreen()->availableGeometry().size(),
                        {SizeOf(MainWindowPlaces), SizeOf(NameDialogPlaces)});
}

QString Where(QRect r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect OnScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

}  // namespace

class TestControlsBox : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void wholeAtEverySize_data() {
        QTest::addColumn<LanguageChoice>("language");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<ControlsFor>("which");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        for (const auto& [language, name] : {std::pair(LanguageChoice::English, "English"),
                                             std::pair(LanguageChoice::Japanese, "Japanese")}) {
            for (int scale = 1; scale <= LargestOnThisScreen(); ++scale)
                QTest::addRow("%s at %dx on %dx%d", name, scale, screen.width(), screen.height())
                    << language << scale << false << ControlsFor::Play;
            QTest::addRow("%s fullscreen on %dx%d", name, screen.width(), screen.height())
                << language << 1 << true << ControlsFor::Play;
            QTest::addRow("%s watching at 1x on %dx%d", name, screen.width(), screen.height())
                << language << 1 << false << ControlsFor::Watching;
            QTest::addRow("%s watching fullscreen on %dx%d", name, screen.width(), screen.height())
                << language << 1 << true << ControlsFor::Watching;
        }
    }
    void wholeAtEverySize() {
        QFETCH(LanguageChoice, language);
        QFETCH(int, scale);
        QFETCH(bool, fullscreen);
        QFETCH(ControlsFor, which);
        ScratchMainform w;
        w.ApplyOptions({.windowScale = scale, .fullscreen = fullscreen, .language = language});
        QVERIFY(w.Shown());
        QTRY_COMPARE(w.isFullScreen(), fullscreen);
        TControlsBox box(&w, Bindings(), which);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect area = box.screen()->availableGeometry();
        QVERIFY2(area.contains(box.frameGeometry()), qPrintable(Where(box.frameGeometry())));

        // Centred over the game, in fullscreen where the game lies in the middle too.
        const QPoint game = OnScreen(w.findChild<QWidget*>("Image1")).center();
        const QPoint off = box.frameGeometry().center() - game;
        QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                 qPrintable(Where(box.frameGeometry()) + " over the game at " +
                            QString("%1,%2").arg(game.x()).arg(game.y())));

        for (const QScrollBar* bar : box.findChildren<QScrollBar*>()) QVERIFY(!bar->isVisible());
        const QList<QLabel*> labels = box.findChildren<QLabel*>();
        QVERIFY(labels.size() > 20);
        for (const QLabel* label : labels) {
            const QString row = label->text() + " at " + Where(OnScreen(label));
            // One line, never broken inside a word, whole, and on the box.
            QVERIFY2(label->isVisible(), qPrintable(row));
            QVERIFY2(!label->wordWrap() && !label->text().contains('\n'), qPrintable(row));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(row));
            QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(row));
            QVERIFY2(OnScreen(&box).contains(OnScreen(label)), qPrintable(row));
            for (const QLabel* other : labels)
                if (other != label)
                    QVERIFY2(!OnScreen(label).intersects(OnScreen(other)),
                             qPrintable(row + " over " + other->text()));
        }
        // Its words as large as the window's where they fit, never larger.
        QVERIFY(box.font().pixelSize() <= w.font().pixelSize());
        if (scale == 1 && !fullscreen) QCOMPARE(box.font().pixelSize(), w.font().pixelSize());
        const auto* ok = box.findChild<QPushButton*>();
        QVERIFY(box.rect().contains(ok->geometry()));
        qInfo("box %s, words of %d pixels (the window's %d)",
              qPrintable(Where(box.frameGeometry())), box.font().pixelSize(), w.font().pixelSize());
    }

    // Escape and Enter close it, as OK does (and so the pad's B and A, which
    // press them).
    void closes_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void closes() {
        QFETCH(int, key);
        ScratchMainform w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TControlsBox box(&w, Bindings());
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QVERIFY(box.focusWidget());  // OK, where the keys go
        QTest::keyClick(box.focusWidget(), Qt::Key(key));
        QTRY_VERIFY(!box.isVisible());
    }
};

QTEST_MAIN(TestControlsBox)
#include "test_controls_box.moc"
