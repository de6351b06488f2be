// What is shared now, and taking shares back: the count under the share button, the list
// with names, sizes and fetches, withdrawing one, some or all, by mouse and by keyboard.
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "desktop/cards/share_card.h"
#include "desktop/cards/shared_now_row.h"
#include "desktop/cards/shares_dialog.h"
#include "server/share_registry.h"
#include "tests/desktop/support/modal.h"

using namespace tolvane;

namespace {

// Gives nullptr when no such child exists; the callers dereference the result unchecked, so a
// renamed button crashes the test instead of failing a check.
QPushButton* button(const QWidget* w, const char* name) {
  return w->findChild<QPushButton*>(QLatin1String(name));
}

// Each row needs an item in this column: QTableWidget returns null for a cell that was never set.
QStringList column(const QTableWidget* table, int col) {
  QStringList out;
  for (int r = 0; r < table->rowCount(); ++r) out << table->item(r, col)->text();
  return out;
}

}  // namespace

// Each test gets a fresh folder and registry from init(), then builds its card, mostly through
// share_three(), and reaches the dialog by clicking the card's own button. Changes made straight
// on the registry stand for ones that come from outside the card.
class SharesDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> files_;
  std::unique_ptr<ShareRegistry> shares_;
  QStringList logged_;
  // Declared after the registry it works on, so it is also destroyed before it.
  std::unique_ptr<ShareCard> card_;

  // A failed write aborts the whole run through qFatal, since every later check depends on these
  // files.
  QString make_file(const QString& name, const QByteArray& content) {
    const QString path = files_->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
      qFatal("cannot write %s", qPrintable(path));
    return path;
  }
  // A card that has shared a.txt (1 byte), <b>.pdf (2 KiB) and c.jpg, through its own button.
  ShareCard* share_three() {
    card_ = std::make_unique<ShareCard>(*shares_);
    connect(card_.get(), &ShareCard::log_lines, this,
            [this](const QStringList& m) { logged_ << m; });
    card_->resize(420, card_->sizeHint().height());
    card_->show();
    card_->add_files({make_file(QStringLiteral("a.txt"), "a"),
                      make_file(QStringLiteral("<b>.pdf"), QByteArray(2048, 'b')),
                      make_file(QStringLiteral("c.jpg"), "c")});
    // The answer is arranged before the click, because a modal box would keep click() from
    // returning.
    test::answer_message_box([](QMessageBox* box) { box->accept(); });
    button(card_.get(), "share_button")->click();
    // Drops what sharing itself logged, so tests compare only the lines of later withdrawals.
    logged_.clear();
    return card_.get();
  }
  // Returns nullptr if no dialog was created or it was not exposed in time. The card has no
  // parent, so window() is the card itself and the search covers its children.
  SharesDialog* open_dialog(ShareCard* card) {
    button(card, "manage_shares_button")->click();
    auto* dialog = card->window()->findChild<SharesDialog*>();
    if (dialog && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
    return dialog;
  }

 private Q_SLOTS:
  void init() {
    files_ = std::make_unique<QTemporaryDir>();
    shares_ = std::make_unique<ShareRegistry>();
    logged_.clear();
  }
  void cleanup() {
    // The card goes first because it still uses the registry; the folder with the shared files
    // goes last.
    card_.reset();
    shares_.reset();
    files_.reset();
  }

  void count_texts() {
    QCOMPARE(SharedNowRow::count_text(0), QStringLiteral("Nothing shared now"));
    QCOMPARE(SharedNowRow::count_text(1), QStringLiteral("1 entry shared now"));
    QCOMPARE(SharedNowRow::count_text(12), QStringLiteral("12 entries shared now"));
  }

  void the_card_counts_what_is_shared() {
    card_ = std::make_unique<ShareCard>(*shares_);
    card_->show();
    auto* count = card_->findChild<QLabel*>(QStringLiteral("shared_count"));
    QCOMPARE(count->text(), QStringLiteral("Nothing shared now"));
    QVERIFY(!button(card_.get(), "manage_shares_button")->isEnabled());
    // Destroys the label that count points to, which is why count is looked up again on the new
    // card.
    card_.reset();
    ShareCard* card = share_three();
    count = card->findChild<QLabel*>(QStringLiteral("shared_count"));
    QCOMPARE(count->text(), QStringLiteral("3 entries shared now"));  // at once, no timer
    QVERIFY(button(card, "manage_shares_button")->isEnabled());
    // Withdrawn elsewhere: the count follows within its second.
    shares_->withdraw(shares_->list()[0].first);
    QTRY_COMPARE(count->text(), QStringLiteral("2 entries shared now"));
  }

  void the_list_shows_names_sizes_and_fetches() {
    SharesDialog* dialog = open_dialog(share_three());
    QVERIFY(dialog);
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("shares_table"));
    QCOMPARE(column(table, 0), (QStringList{"a.txt", "<b>.pdf", "c.jpg"}));  // as plain text
    QCOMPARE(column(table, 1), (QStringList{"1 B", "2.0 KB", "1 B"}));
    QCOMPARE(column(table, 2), (QStringList{"0", "0", "0"}));
    // Entry 1 of the registry is <b>.pdf, the same position as its table row, so the fetch must
    // appear in row 1.
    shares_->count_fetch(shares_->list()[1].first);
    // The item is fetched anew on every try, so the check holds even if a refresh replaces the
    // cell's item.
    QTRY_COMPARE(table->item(1, 2)->text(), QStringLiteral("1"));
    QVERIFY(table->hasFocus());  // the keyboard starts in the list
  }

  void withdrawing_by_keyboard_and_by_button() {
    ShareCard* card = share_three();
    SharesDialog* dialog = open_dialog(card);
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("shares_table"));
    QCOMPARE(table->currentRow(), 0);  // the keyboard starts on the first entry
    // Clearing the selection is enough to disable the button: it needs selected rows.
    table->clearSelection();
    QVERIFY(!button(dialog, "stop_sharing_button")->isEnabled());
    // Taken before the key press, as afterwards index 1 would be c.jpg.
    const std::string middle = shares_->list()[1].first;
    table->selectRow(1);
    QVERIFY(button(dialog, "stop_sharing_button")->isEnabled());
    QTest::keyClick(table, Qt::Key_Delete);
    // Checked without waiting: the key press must have withdrawn the share, updated the table and
    // logged the line by the time it returns.
    QVERIFY(!shares_->contains(middle));
    QCOMPARE(column(table, 0), (QStringList{"a.txt", "c.jpg"}));
    QCOMPARE(logged_, QStringList{QStringLiteral("[\u2715 Stopped] <b>.pdf no longer shared")});
    QCOMPARE(card->findChild<QLabel*>(QStringLiteral("shared_count"))->text(),
             QStringLiteral("2 entries shared now"));

    logged_.clear();
    button(dialog, "stop_all_button")->click();
    QCOMPARE(shares_->size(), 0u);
    QCOMPARE(table->rowCount(), 0);
    // One line for each entry, in list order, rather than a single summary.
    QCOMPARE(logged_, (QStringList{QStringLiteral("[\u2715 Stopped] a.txt no longer shared"),
                                   QStringLiteral("[\u2715 Stopped] c.jpg no longer shared")}));
    QVERIFY(!button(dialog, "stop_all_button")->isEnabled());
    QCOMPARE(card->findChild<QLabel*>(QStringLiteral("shared_count"))->text(),
             QStringLiteral("Nothing shared now"));
    QVERIFY(!button(card, "manage_shares_button")->isEnabled());
  }
};

QTEST_MAIN(SharesDialogTest)
#include "shares_dialog_test.moc"
