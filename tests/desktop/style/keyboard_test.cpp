// The window by keyboard alone: Tab reaches every button and the website link, Return and
// Enter press what has focus, the focus ring stands out on light and dark buttons, Ctrl+O
// opens "Choose Files" and Ctrl+Q closes; and where the file dialog starts.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "desktop/cards/link_label.h"
#include "desktop/cards/share_card.h"
#include "desktop/style/focus_ring.h"
#include "desktop/style/palette.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/url_recorder.h"
#include "tests/desktop/support/window_test_base.h"

using namespace tolvane;

class KeyboardTest : public test::WindowTestBase {
  Q_OBJECT

 private:
  // Presses Tab until focus is on want (at most 40 times); false when it never gets there.
  bool tab_to(QWidget* want) {
    for (int i = 0; i < 40; ++i) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : app_.data(),
                      Qt::Key_Tab);
      if (QApplication::focusWidget() == want) return true;
    }
    return false;
  }
  template <typename T>
  T* child(const char* name) {
    return app_->findChild<T*>(QString::fromLatin1(name));
  }
  FocusRing* ring_on(QWidget* widget) {
    return widget->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly);
  }

 private Q_SLOTS:
  void init() {
    WindowTestBase::init();
    open();
    QApplication::setActiveWindow(app_);
    QVERIFY(QTest::qWaitForWindowActive(app_));
  }
  void cleanup() {
    delete app_.data();
    harness_.reset();
  }

  void tab_reaches_the_buttons_and_the_link_and_return_presses_them_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void tab_reaches_the_buttons_and_the_link_and_return_presses_them() {
    QFETCH(int, key);
    test::UrlRecorder opened(
        {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")});
    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    auto* folder = child<QPushButton>("folder_button");
    QVERIFY(tab_to(folder));
    QTest::keyClick(folder, Qt::Key(key), modifiers);
    QTRY_COMPARE(opened.opened().size(), 1);
    QCOMPARE(opened.opened()[0].scheme(), QStringLiteral("file"));

    auto* link = app_->findChild<LinkLabel*>();
    QVERIFY(link);
    QVERIFY(tab_to(link));
    QTest::keyClick(link, Qt::Key(key), modifiers);
    QTRY_COMPARE(opened.opened().size(), 2);
    QCOMPARE(opened.opened()[1], link->url());
  }

  // In the window's first size the left column cuts off the end of the about card; the
  // website link, the last stop in it, comes into view when Tab reaches it, and the column
  // goes back up for the folder button.
  void a_stop_in_the_cut_part_of_a_column_is_scrolled_into_view() {
    auto* link = app_->findChild<LinkLabel*>();
    QVERIFY(link);
    QWidget* cell = link->parentWidget();
    while (cell && cell->parentWidget() && cell->objectName() != QStringLiteral("columns") &&
           cell->parentWidget()->objectName() != QStringLiteral("columns"))
      cell = cell->parentWidget();
    QVERIFY(cell);
    const auto in_view = [cell](QWidget* w) {
      const QRect r(w->mapTo(cell, QPoint(0, 0)), w->size());
      return r.top() >= 0 && r.bottom() < cell->height();
    };
    QVERIFY2(!in_view(link), "the window is tall enough to show the whole column");
    QVERIFY(tab_to(link));
    QVERIFY(in_view(link));
    auto* folder = child<QPushButton>("folder_button");
    QVERIFY(tab_to(folder));
    QVERIFY(in_view(folder));
    QVERIFY(in_view(child<QLabel>("url_label")));
  }

  // Gold on the blue "Choose Files", blue on the light folder button; a click shows none.
  void the_focus_ring_stands_out_and_only_follows_the_keyboard() {
    struct Case {
      const char* button;
      const char* ring;
    };
    for (const Case& c :
         {Case{"choose_button", Palette::gold}, Case{"folder_button", Palette::blue}}) {
      auto* button = child<QPushButton>(c.button);
      QVERIFY(tab_to(button));
      FocusRing* ring = ring_on(button);
      QVERIFY2(ring, c.button);
      QCOMPARE(ring->colour(), QColor(c.ring));
      const QImage look = button->grab().toImage();
      QCOMPARE(look.pixelColor(0, button->height() / 2), QColor(c.ring));
      QCOMPARE(look.pixelColor(button->width() / 2, button->height() - 1), QColor(c.ring));
    }
    auto* clear = child<QPushButton>("clear_button");
    clear->setFocus(Qt::MouseFocusReason);
    QVERIFY(clear->hasFocus());
    QVERIFY(!ring_on(clear));
    QVERIFY(!ring_on(child<QPushButton>("folder_button")));  // gone with the focus
  }

  // Every stop that Tab reaches, with two files queued, shows a ring: its look with keyboard
  // focus differs from its look without. The order runs top down, left column first.
  void every_tab_stop_shows_a_ring() {
    QTemporaryDir dir;
    QStringList paths;
    for (const char* name : {"a.txt", "b.jpg"}) {
      QFile f(dir.filePath(QLatin1String(name)));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("x");
      paths << f.fileName();
    }
    app_->queue_outside_files(paths);
    QTest::qWait(50);
    QList<QWidget*> stops;
    for (int i = 0; i < 60; ++i) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : app_.data(), Qt::Key_Tab);
      focus = QApplication::focusWidget();
      QVERIFY(focus);
      if (stops.contains(focus)) break;
      stops << focus;
    }
    QVERIFY2(stops.size() >= 9, qPrintable(QString::number(stops.size())));
    // The chain is a ring: read it from its first stop, the connect card's address box, which
    // Tab reaches so that the address can be copied.
    QVERIFY(stops.contains(child<QPushButton>("folder_button")));
    auto* address = child<QLabel>("url_label");
    QVERIFY(stops.contains(address));
    while (stops.first() != address) stops.append(stops.takeFirst());
    QStringList names;
    for (QWidget* stop : stops)
      names << stop->objectName() + QLatin1Char(':') +
                   QString::fromLatin1(stop->metaObject()->className());
    for (QWidget* stop : stops) {
      QVERIFY(tab_to(stop));
      QVERIFY2(ring_on(stop), qPrintable(names.join(QLatin1Char(' '))));
      const QImage focused = stop->grab().toImage();
      stop->clearFocus();
      QVERIFY(!ring_on(stop));
      QVERIFY2(stop->grab().toImage() != focused, qPrintable(stop->objectName()));
    }
    // Top down: each stop starts no higher than the one before it in its column.
    const int column_edge = app_->width() / 3;
    for (int i = 1; i < stops.size(); ++i) {
      const QPoint a = stops[i - 1]->mapTo(app_, QPoint(0, 0));
      const QPoint b = stops[i]->mapTo(app_, QPoint(0, 0));
      if ((a.x() < column_edge) == (b.x() < column_edge))
        QVERIFY2(b.y() >= a.y(), qPrintable(names[i - 1] + QStringLiteral(" then ") + names[i]));
      else
        QVERIFY2(a.x() < column_edge,
                 qPrintable(names[i - 1] + QStringLiteral(" then ") + names[i]));
    }
  }

  void ctrl_o_chooses_files_and_ctrl_q_closes() {
    auto* card = app_->findChild<ShareCard*>();
    int asked = 0;
    card->set_file_chooser([&asked](QWidget*) {
      ++asked;
      return QStringList();
    });
    QTest::keyClick(app_, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QTest::keyClick(app_, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(app_.isNull());  // closed and destroyed
  }

  // The dialog opens in the home folder, then where the last choice was made.
  void the_file_dialog_starts_at_home_then_at_the_last_folder() {
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath(QStringLiteral("a.txt"));
    QFile(file).open(QIODevice::WriteOnly);
    QStringList seen;
    auto answer = [&](const std::function<void(QFileDialog*)>& then) {
      auto* timer = new QTimer(this);
      connect(timer, &QTimer::timeout, this, [timer, &seen, then] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer->deleteLater();
        seen << QDir(dialog->directory()).canonicalPath();
        then(dialog);
      });
      timer->start(50);
    };
    auto* choose = child<QPushButton>("choose_button");
    answer([&](QFileDialog* d) {
      // Typed into the dialog, as a user may: its listing fills in on a thread of its own.
      d->setDirectory(elsewhere.path());
      auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name);
      name->setText(QFileInfo(file).fileName());
      QMetaObject::invokeMethod(d, "accept");
    });
    choose->click();
    answer([](QFileDialog* d) { d->reject(); });
    choose->click();
    QCOMPARE(seen, (QStringList{QDir(QDir::homePath()).canonicalPath(),
                                QDir(elsewhere.path()).canonicalPath()}));
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
