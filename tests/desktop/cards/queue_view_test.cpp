// The share queue's model and view with many files: only the rows in sight are widgets, and
// wherever the list is scrolled they show the right items, in the right colours and places.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "desktop/cards/queue_model.h"
#include "desktop/cards/queue_row.h"
#include "desktop/cards/queue_view.h"
#include "desktop/style/palette.h"

using namespace tolvane;

class QueueViewTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QueueModel> model_;
  std::unique_ptr<QueueView> view_;

  // Every row in sight is the next position, 2 px below the one before, with the item's name
  // and the colour of its position, across the visible width.
  void check_rows_in_sight() {
    const std::vector<QueueRow*>& rows = view_->rows();
    QVERIFY(!rows.empty());
    QVERIFY(rows.size() <= 6);  // 136 px hold four rows and parts of two more
    QTRY_COMPARE(view_->findChildren<QueueRow*>().size(), qsizetype(rows.size()));
    QWidget* viewport = view_->viewport();
    for (std::size_t k = 0; k < rows.size(); ++k) {
      QueueRow* row = rows[k];
      const int top = row->mapTo(viewport, QPoint(0, 0)).y();
      QVERIFY(top < viewport->height() && top + row->height() > 0);
      if (k > 0) {
        QCOMPARE(row->position(), rows[k - 1]->position() + 1);
        QCOMPARE(top, rows[k - 1]->mapTo(viewport, QPoint(0, 0)).y() + row->height() + 2);
      }
      const QueueItem& item = model_->items()[static_cast<std::size_t>(row->position())];
      QCOMPARE(row->name_label()->text(), item.name);
      const QRgb colour = row->grab().toImage().pixel(5, row->height() / 2);
      QCOMPARE(colour, QColor(row->position() % 2 ? ALTERNATE_ROW : Palette::highlight).rgb());
      QCOMPARE(row->width(), viewport->width() - 2);
    }
  }

 private Q_SLOTS:
  void init() {
    model_ = std::make_unique<QueueModel>();
    view_ = std::make_unique<QueueView>();
    view_->set_model(model_.get());
    view_->resize(400, 136);  // the queue area inside its border
    view_->show();
  }
  void cleanup() {
    view_.reset();
    model_.reset();
  }

  void ten_thousand_files() {
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    QStringList paths;
    for (int i = 0; i < 10000; ++i) paths << QStringLiteral("/nowhere/f%1.txt").arg(i);
    model_->append(paths);
    QApplication::processEvents();
    QScrollBar* bar = view_->verticalScrollBar();
    check_rows_in_sight();
    QCOMPARE(view_->rows().front()->position(), 0);
    for (int value : {bar->maximum() / 2 + 17, bar->maximum() / 3, bar->maximum()}) {
      bar->setValue(value);
      check_rows_in_sight();
      if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(view_->rows().back()->position(), 9999);
    view_->resize(600, 136);
    QApplication::processEvents();
    check_rows_in_sight();

    // A removal in the middle: the rows behind move up and change colour.
    bar->setValue(bar->maximum() / 2);
    QueueRow* row = view_->rows()[1];
    const int position = row->position();
    const QString behind = model_->items()[static_cast<std::size_t>(position) + 1].name;
    QTest::mouseClick(row->remove_button(), Qt::LeftButton);
    QCOMPARE(model_->rowCount(), 9999);
    QueueRow* now = nullptr;
    for (QueueRow* r : view_->rows())
      if (r->position() == position) now = r;
    QVERIFY(now);
    QCOMPARE(now->name_label()->text(), behind);
    check_rows_in_sight();
    QVERIFY(!model_->removeRow(9999));  // out of range: nothing changes
    QVERIFY(!model_->removeRows(9998, 2));
    QCOMPARE(model_->rowCount(), 9999);

    model_->clear();
    QVERIFY(view_->rows().empty());
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(view_->findChild<QLabel*>(QStringLiteral("empty_label"))->isVisible());
    QTRY_COMPARE(view_->findChildren<QueueRow*>().size(), 0);
  }

  // Tab and Shift+Tab walk every item's "✕", out of sight too, and Space removes the focused one.
  void the_keyboard_walks_the_whole_queue() {
    QApplication::setActiveWindow(view_.get());
    QVERIFY(QTest::qWaitForWindowActive(view_.get()));
    QStringList paths;
    for (int i = 0; i < 12; ++i) paths << QStringLiteral("/nowhere/k%1.txt").arg(i);
    model_->append(paths);
    QApplication::processEvents();
    QScrollBar* bar = view_->verticalScrollBar();
    view_->rows().front()->remove_button()->setFocus(Qt::TabFocusReason);
    const auto focused_position = [&] {
      for (QueueRow* row : view_->rows())
        if (row->remove_button()->hasFocus()) return row->position();
      return -1;
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    for (int i = 1; i < 12; ++i) {
      press(Qt::Key_Tab);
      QCOMPARE(focused_position(), i);
    }
    QCOMPARE(bar->value(), bar->maximum());
    for (int i = 10; i >= 0; --i) {
      press(Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(focused_position(), i);
    }
    QCOMPARE(bar->value(), 0);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    QCOMPARE(model_->rowCount(), 11);
    QCOMPARE(model_->items()[1].name, QStringLiteral("k2.txt"));
    QCOMPARE(focused_position(), 1);  // now on the item that moved up
  }
};

QTEST_MAIN(QueueViewTest)
#include "queue_view_test.moc"
