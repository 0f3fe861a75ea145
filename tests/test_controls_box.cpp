// The list of controls is whole at every size of the window, 1x to the
// largest, in both languages: every row on one line, none cut, the box
// within the screen's available area, scrolling only where that area is
// too small for it. Run on a large screen and on a small one.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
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

QString Where(const QWidget* widget) {
    const QRect r = widget->geometry();
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestControlsBox : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void wholeAtEverySize_data() {
        QTest::addColumn<LanguageChoice>("language");
        QTest::addColumn<int>("scale");
        for (int scale = 1; scale <= LargestOnThisScreen(); ++scale) {
            QTest::addRow("English at %dx", scale) << LanguageChoice::English << scale;
            QTest::addRow("Japanese at %dx", scale) << LanguageChoice::Japanese << scale;
        }
    }
    void wholeAtEverySize() {
        QFETCH(LanguageChoice, language);
        QFETCH(int, scale);
        ScratchMainform w;
        w.ApplyOptions({.windowScale = scale, .language = language});
        QCOMPARE(w.WindowScale(), scale);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TControlsBox box(&w, Bindings());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect area = box.screen()->availableGeometry();
        QVERIFY2(area.contains(box.frameGeometry()), qPrintable(Where(&box)));

        const auto* scroll = box.findChild<QScrollArea*>("controlsArea");
        const QWidget* page = scroll->widget();
        const QSize shown = scroll->viewport()->size(), rows = page->sizeHint();
        const bool across = rows.width() > shown.width(), down = rows.height() > shown.height();
        // It scrolls only where the screen leaves it no more room, and then can.
        if (across || down) {
            const QSize room = area.size() - box.frameGeometry().size() + box.size();
            QVERIFY2((across && box.width() >= room.width() - 16) ||
                         (down && box.height() >= room.height() - 48),
                     qPrintable(Where(&box)));
        }
        QCOMPARE(scroll->horizontalScrollBar()->isVisible(), across);
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), down);
        QVERIFY(page->width() >= rows.width());
        QVERIFY(page->height() >= rows.height());

        const QList<QLabel*> labels = page->findChildren<QLabel*>();
        QVERIFY(labels.size() > 20);
        for (const QLabel* label : labels) {
            const QString row = label->text() + " at " + Where(label);
            // One line, never broken inside a word, and whole.
            QVERIFY2(!label->wordWrap() && !label->text().contains('\n'), qPrintable(row));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(row));
            QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(row));
            QVERIFY2(page->rect().contains(label->geometry()), qPrintable(row));
            if (!across && !down) {
                const QRect seen(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
                QVERIFY2(scroll->viewport()->rect().contains(seen), qPrintable(row));
            }
        }
        // Its words as large as the window's.
        QCOMPARE(box.font().pixelSize(), w.font().pixelSize());
        const auto* ok = box.findChild<QPushButton*>();
        QVERIFY(box.rect().contains(ok->geometry()));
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
