// The window on the screen it opens on (run on offscreen screens of several sizes and scales):
// its first size and its minimum fit the screen's available area, its own 920 x 720
// wherever it fits, and a body cut short by the screen scrolls to its end.
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "desktop/cards/log_card.h"
#include "tests/desktop/support/harness.h"

using namespace tolvane;

class ScreenFitTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void first_size_and_minimum_fit_the_screen() {
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    tolvane::test::Harness harness;
    QPointer<MainWindow> app = harness.open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    // Less the frame the platform puts around it.
    const QSize room = available - (app->frameGeometry().size() - app->size());
    QCOMPARE(app->size(), QSize(920, 720).boundedTo(room));
    QCOMPARE(app->minimumSize(), QSize(800, 620).boundedTo(room));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(app->frameGeometry()));
    if (available.width() >= 1920 && qApp->devicePixelRatio() == 1)
      QCOMPARE(app->size(), QSize(920, 720));

    // The body scrolls exactly when the window is smaller than its own 800 x 620, and
    // then its last card comes wholly into view.
    auto* scroll = app->findChild<QScrollArea*>(QStringLiteral("body_scroll"));
    QVERIFY(scroll);
    const bool cut = room.width() < 800 || room.height() < 620;
    QCOMPARE(scroll->verticalScrollBar()->isVisible() || scroll->horizontalScrollBar()->isVisible(),
             cut);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    auto* log = app->findChild<LogCard*>();
    const QRect log_in_view(log->mapTo(scroll->viewport(), QPoint(0, 0)), log->size());
    QVERIFY2(scroll->viewport()->rect().contains(log_in_view),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(log_in_view.x())
                            .arg(log_in_view.y())
                            .arg(log_in_view.width())
                            .arg(log_in_view.height())));
    delete app.data();
  }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
