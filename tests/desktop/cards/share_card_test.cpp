// The share card: choosing, removing, clearing and sharing, the rows, and the file-kind icons.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "desktop/cards/file_type_icon.h"
#include "desktop/cards/queue_row.h"
#include "desktop/cards/share_card.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "server/share_registry.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/modal.h"
#include "tests/support/http_client.h"

using namespace tolvane;
using tolvane::test::Harness;

namespace {

// Compared with the label character for character, so the wording, the dash and the spaces all
// count.
const QString EMPTY_TEXT = QStringLiteral("No files chosen \u2014 click Choose Files");

// Searches the whole tree below the card by object name. A missing name gives null, and the
// callers use the result at once, so these names must stay the same in the card and here.
QPushButton* button(const QWidget* card, const char* name) {
  return card->findChild<QPushButton*>(QLatin1String(name));
}

// The colour a row shows between its accent strip and its icon, and on its strip.
QRgb row_colour(QueueRow* row) { return row->grab().toImage().pixel(5, row->height() / 2); }
// x = 2 lies on the strip and x = 5 just past it, while x = 0 is the row's border. The coordinates
// are pixels of the grabbed image, which match widget pixels at a device pixel ratio of 1.
QRgb strip_colour(QueueRow* row) { return row->grab().toImage().pixel(2, row->height() / 2); }

// Reads the queue itself; shown_names() reads the row widgets. Comparing both with the same list
// after a change shows that data and display still agree.
QStringList names(const ShareCard& card) {
  QStringList out;
  for (const QueueItem& item : card.queue()) out << item.name;
  return out;
}

QStringList shown_names(const ShareCard& card) {
  QStringList out;
  for (QueueRow* row : card.rows()) out << row->name_label()->text();
  return out;
}

}  // namespace

// The tests work on one of two cards. The look and the queue are checked on a card of its own from
// open_card(), over shares_ and logged_; the flows that need a server, a log or a message box take
// the card out of a whole window opened by a Harness and use only files_ from here. Qt Test runs
// init() and cleanup() around each test function and each data row, so no test sees another's
// files or shares.
class ShareCardTest : public QObject {
  Q_OBJECT

 private:
  // Holds every file the tests make; destroying it deletes the directory with its contents.
  std::unique_ptr<QTemporaryDir> files_;
  // Passed by reference to the card of open_card(), so it has to outlive card_.
  std::unique_ptr<ShareRegistry> shares_;
  // The lines the card of open_card() has sent. The tests with a whole window read its log through
  // log_lines() instead.
  QStringList logged_;
  std::unique_ptr<ShareCard> card_;

  // Writes the bytes unchanged, as the file is not opened in text mode, and replaces a file of the
  // same name. The contents are on disk on return because f closes as it goes out of scope. A
  // failure ends the run through qFatal: QVERIFY returns without a value, which does not compile
  // in a function that returns a path.
  QString make_file(const QString& name, const QByteArray& content) {
    const QString path = files_->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
      qFatal("cannot write %s", qPrintable(path));
    return path;
  }
  // A card on its own, 420 px wide, with its log lines going to logged_.
  ShareCard* open_card() {
    card_ = std::make_unique<ShareCard>(*shares_);
    // Connected before the card is shown, so that lines sent while it appears are caught as well.
    connect(card_.get(), &ShareCard::log_lines, this,
            [this](const QStringList& m) { logged_ << m; });
    // 420 is a request: the layout's minimum can keep the card wider. Tests that depend on the
    // width therefore read it back from the card or the viewport.
    card_->resize(420, card_->sizeHint().height());
    card_->show();
    return card_.get();
  }
  // Three names in a known order, so that taking out the middle one leaves a neighbour on each
  // side to check.
  QStringList three_files() {
    return {make_file(QStringLiteral("a.txt"), "a"), make_file(QStringLiteral("b.pdf"), "b"),
            make_file(QStringLiteral("c.jpg"), "c")};
  }

 private Q_SLOTS:
  // The test object is the same for all the tests, so the log of the one before has to be emptied
  // by hand.
  void init() {
    files_ = std::make_unique<QTemporaryDir>();
    shares_ = std::make_unique<ShareRegistry>();
    logged_.clear();
  }
  // The card goes first, while the registry it was given still exists. This also runs after a
  // failed test, so the next one starts clean.
  void cleanup() {
    card_.reset();
    shares_.reset();
    files_.reset();
  }

  void empty_state_at_start() {
    ShareCard* card = open_card();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    auto* empty = card->findChild<QLabel*>(QStringLiteral("empty_label"));
    QVERIFY(empty && empty->isVisible());
    QCOMPARE(empty->text(), EMPTY_TEXT);
    QVERIFY(!button(card, "share_button")->isEnabled());
    QVERIFY(button(card, "choose_button")->isEnabled());
    // Clear stays enabled with nothing queued, unlike Share; remove_and_clear_recolour_the_rows()
    // clicks it in that state.
    QVERIFY(button(card, "clear_button")->isEnabled());
    QCOMPARE(button(card, "choose_button")->text(), QStringLiteral("\uFF0B  Choose Files"));
    QCOMPARE(button(card, "share_button")->text(), QStringLiteral("Share with Mobile  \u2192"));
    auto* area = card->findChild<QFrame*>(QStringLiteral("queue_area"));
    QCOMPARE(area->height(), Metrics::queue_area_height);
    const QImage img = area->grab().toImage();
    // The corner pixel is on the 1 px border and (5, 5) is inside it, clear of the label, which
    // starts 25 px down.
    QCOMPARE(img.pixel(0, 0), QColor(Palette::border).rgb());
    QCOMPARE(img.pixel(5, 5), QColor(Palette::inset).rgb());
    // 24 px of the list's background above the label.
    QCOMPARE(empty->mapTo(area, QPoint(0, 0)).y(), 1 + 24);
    // Opening the card alone neither logs nor shares anything.
    QVERIFY(logged_.isEmpty());
    QCOMPARE(shares_->list().size(), std::size_t{0});
  }

  // The dialog seam: the card asks with itself under the window as parent; a cancel adds
  // nothing; every path gets a fresh lower-case version-4 token.
  void choose_appends_with_fresh_tokens() {
    ShareCard* card = open_card();
    const QStringList paths = three_files();
    int asked = 0;
    // Captured by reference in the chooser, so changing it between clicks changes what the next
    // dialog "returns".
    QStringList answer = paths;
    card->set_file_chooser([&](QWidget* parent) {
      ++asked;
      // QCOMPARE contains a plain return, which does not compile in a lambda returning a list.
      // Inside this inner lambda it does; a mismatch is still recorded as a failure, and the
      // chooser goes on to return its answer.
      [&] { QCOMPARE(parent, card->window()); }();
      return answer;
    });
    button(card, "choose_button")->click();
    answer = {};  // cancelled
    button(card, "choose_button")->click();
    answer = {paths[0]};  // the same file again
    button(card, "choose_button")->click();
    QCOMPARE(asked, 3);
    // 3 + 0 + 1 items: the cancel adds none, and the repeated file is queued again at the end
    // rather than merged with the first.
    QCOMPARE(names(*card), (QStringList{"a.txt", "b.pdf", "c.jpg", "a.txt"}));
    QCOMPARE(card->queue()[0].path, paths[0]);
    // The fixed 4 is the version digit; the digit after the next dash is 8, 9, a or b because its
    // two top bits are the variant, binary 10.
    static const QRegularExpression uuid4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    // A set drops duplicates, so a size of 4 proves that all tokens differ, those of the two a.txt
    // items included.
    QSet<QString> tokens;
    for (const QueueItem& item : card->queue()) {
      QVERIFY2(uuid4.match(item.token).hasMatch(), qPrintable(item.token));
      tokens.insert(item.token);
    }
    QCOMPARE(tokens.size(), 4);
    QVERIFY(button(card, "share_button")->isEnabled());
    QVERIFY(!card->findChild<QLabel*>(QStringLiteral("empty_label"))->isVisible());
  }

  // Rows alternate highlight / #fffef8, all with the gold strip; removing re-colours them.
  void remove_and_clear_recolour_the_rows() {
    ShareCard* card = open_card();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    card->add_files(three_files());
    QApplication::processEvents();
    QCOMPARE(shown_names(*card), (QStringList{"a.txt", "b.pdf", "c.jpg"}));
    // Odd and even count from one: rows()[0] is the first, odd row and is highlighted, rows()[1]
    // is the second and takes ALTERNATE_ROW.
    const QRgb odd = QColor(Palette::highlight).rgb();
    const QRgb even = QColor(ALTERNATE_ROW).rgb();
    QCOMPARE(row_colour(card->rows()[0]), odd);
    QCOMPARE(row_colour(card->rows()[1]), even);
    QCOMPARE(row_colour(card->rows()[2]), odd);
    for (QueueRow* row : card->rows()) {
      QCOMPARE(strip_colour(row), QColor(Palette::gold).rgb());
      QCOMPARE(row->grab().toImage().pixel(0, 0), QColor(Palette::border).rgb());
      QCOMPARE(row->remove_button()->text(), QStringLiteral("\u2715"));
      QCOMPARE(row->remove_button()->cursor().shape(), Qt::PointingHandCursor);
    }

    // Takes out b.pdf at index 1. c.jpg moves from index 2 to 1 and so has to change from the odd
    // to the even colour.
    QTest::mouseClick(card->rows()[1]->remove_button(), Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(names(*card), (QStringList{"a.txt", "c.jpg"}));
    QCOMPARE(shown_names(*card), (QStringList{"a.txt", "c.jpg"}));
    QCOMPARE(row_colour(card->rows()[0]), odd);
    QCOMPARE(row_colour(card->rows()[1]), even);
    // The rows of earlier renders are gone, not only hidden.
    QTRY_COMPARE(card->findChildren<QueueRow*>().size(), 2);

    // The rows are fetched anew for each click: the first removes a.txt, and c.jpg is then at
    // index 0 for the second. No events are processed in between, so a removal has to update
    // rows() at once.
    QTest::mouseClick(card->rows()[0]->remove_button(), Qt::LeftButton);
    QTest::mouseClick(card->rows()[0]->remove_button(), Qt::LeftButton);
    QVERIFY(card->queue().empty());
    QVERIFY(card->rows().empty());
    QVERIFY(card->findChild<QLabel*>(QStringLiteral("empty_label"))->isVisible());
    QVERIFY(!button(card, "share_button")->isEnabled());

    card->add_files(three_files());
    button(card, "clear_button")->click();
    QVERIFY(card->queue().empty());
    button(card, "clear_button")->click();  // on an empty queue: still the empty state
    QVERIFY(card->findChild<QLabel*>(QStringLiteral("empty_label"))->isVisible());
    QVERIFY(!button(card, "share_button")->isEnabled());
    // Choosing, removing and clearing log nothing; the log lines come with sharing.
    QVERIFY(logged_.isEmpty());
  }

  // Many rows scroll inside the fixed area; the rows follow the visible width.
  void many_rows_scroll_inside_the_fixed_area() {
    ShareCard* card = open_card();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    // One file is enough, as the queue keeps duplicates: the same path twelve times makes twelve
    // rows.
    const QString path = make_file(QStringLiteral("photo.png"), "p");
    card->add_files(QStringList(12, path));
    QApplication::processEvents();
    auto* area = card->findChild<QFrame*>(QStringLiteral("queue_area"));
    auto* scroll = card->findChild<QScrollArea*>(QStringLiteral("queue_scroll"));
    QCOMPARE(area->height(), Metrics::queue_area_height);
    QScrollBar* bar = scroll->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QTRY_VERIFY(bar->maximum() > 0);
    // The range is the list: at the end, the last row's bottom (and its 1 px) is in view.
    bar->setValue(bar->maximum());
    // Fetched after scrolling, since the row widgets follow the scroll position; the last of them
    // is now the last item.
    QueueRow* last = card->rows().back();
    QCOMPARE(last->mapTo(scroll->viewport(), QPoint(0, last->height())).y() + 1,
             scroll->viewport()->height());
    // Wider, then narrower than at the start. The rows are compared with the viewport, not with
    // these numbers, so the scroll bar and a minimum width above 360 do not disturb the check.
    for (int width : {420, 700, 360}) {
      card->resize(width, card->height());
      QApplication::processEvents();
      for (QueueRow* row : card->rows()) QCOMPARE(row->width(), scroll->viewport()->width() - 2);
    }
  }

  // A name wider than its row is cut: the row keeps its height and the card its width.
  void long_names_are_cut_not_wrapped() {
    ShareCard* card = open_card();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    const int width = card->width();  // as narrow as its buttons allow
    // The short name gives the height of a one-line row to compare with. The long one has 124
    // characters, far more than a row of this width can show.
    card->add_files({make_file(QStringLiteral("short.txt"), "s"),
                     make_file(QString(120, QLatin1Char('n')) + QStringLiteral(".txt"), "l")});
    QApplication::processEvents();
    QCOMPARE(card->width(), width);
    QCOMPARE(card->rows()[1]->height(), card->rows()[0]->height());
    QVERIFY(card->rows()[1]->remove_button()->isVisible());
    // The button's left edge must lie inside the card; a label that took its full width would push
    // it out.
    QVERIFY(card->rows()[1]->remove_button()->mapTo(card, QPoint(0, 0)).x() < width);
  }

  // The whole flow with the real server: choose, share, then the phone lists and fetches.
  void share_flow_end_to_end() {
    Harness harness;
    // The pointer becomes null if the window is destroyed elsewhere, which keeps the delete at the
    // end harmless.
    QPointer<MainWindow> app = harness.open();
    auto* card = app->findChild<ShareCard*>();
    QVERIFY(card);
    // The requests below need an open port, and the server may still be starting when open()
    // returns.
    QTRY_COMPARE_WITH_TIMEOUT(harness.server().state(), ListenerState::Listening, 5000);
    const QString first = make_file(QStringLiteral("first.txt"), "first file bytes");
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end. The 10 bytes are the nine written out and the literal's closing zero; the
    // expected contents below are built the same way.
    const QString second = make_file(QStringLiteral("s\u00e9cond \u2192 file.bin"),
                                     QByteArray("\x00\x01second\xff", 10));
    card->set_file_chooser([&](QWidget*) { return QStringList{first, second, first}; });
    button(card, "choose_button")->click();
    // A copy, because sharing empties the queue and the tokens are needed afterwards to match the
    // server's list.
    std::vector<QueueItem> queued = card->queue();
    QCOMPARE(queued.size(), std::size_t{3});
    QVERIFY(queued[0].token != queued[2].token);

    QString box_title;
    QString box_text;
    QMessageBox::Icon box_icon = QMessageBox::NoIcon;
    bool queue_empty_when_shown = false;
    // Set up before the click, which does not return while the box is open. The handler only notes
    // what it sees, and the comparisons follow once the click has returned.
    tolvane::test::answer_message_box([&](QMessageBox* box) {
      box_title = box->windowTitle();
      box_text = box->text();
      box_icon = box->icon();
      // Noted while the box is still open: the queue must be emptied before the user is told, not
      // after the box is closed.
      queue_empty_when_shown = card->queue().empty() && !button(card, "share_button")->isEnabled();
      box->accept();
    });
    // The window has log lines of its own from starting up; counting them first lets mid() leave
    // just those of this share.
    const qsizetype lines_before = tolvane::test::log_lines(*app).size();
    button(card, "share_button")->click();  // returns once the box is closed
    QCOMPARE(box_title, QStringLiteral("Tolvane"));
    QCOMPARE(box_text, QStringLiteral("Files are ready!\nOpen Tolvane on your phone \u2192 "
                                      "Receive tab \u2192 tap \u2193 Save"));
    QCOMPARE(box_icon, QMessageBox::Information);
    QVERIFY(queue_empty_when_shown);
    QVERIFY(card->queue().empty());

    QStringList messages;
    for (const QString& line : tolvane::test::log_lines(*app).mid(lines_before))
      messages << tolvane::test::message_of(line);
    QCOMPARE(messages,
             (QStringList{
                 QStringLiteral("[\u2192 Mobile] first.txt ready for download"),
                 QStringLiteral("[\u2192 Mobile] s\u00e9cond \u2192 file.bin ready for download"),
                 QStringLiteral("[\u2192 Mobile] first.txt ready for download")}));

    const auto list = tolvane::test::request(harness.port(), "GET", "/desktop-files");
    QCOMPARE(list.status, 200);
    const QJsonArray entries =
        QJsonDocument::fromJson(QByteArray::fromStdString(list.body)).array();
    QCOMPARE(entries.size(), 3);
    // In queue order, so one index ties together the listed entry, the queued item and its bytes.
    const QByteArray contents[] = {"first file bytes", QByteArray("\x00\x01second\xff", 10),
                                   "first file bytes"};
    for (qsizetype i = 0; i < 3; ++i) {
      const QJsonObject entry = entries[i].toObject();
      const QueueItem& item = queued[static_cast<std::size_t>(i)];
      QCOMPARE(entry.value(QStringLiteral("token")).toString(), item.token);
      QCOMPARE(entry.value(QStringLiteral("name")).toString(), item.name);
      // The address is made from the token, not the name, so a name with an accent, an arrow or
      // spaces needs no escaping.
      const auto download =
          tolvane::test::request(harness.port(), "GET", "/download/" + item.token.toStdString());
      QCOMPARE(download.status, 200);
      QCOMPARE(QByteArray::fromStdString(download.body), contents[i]);
    }
    // The window goes while the harness it came from still exists.
    delete app.data();
  }

  // A chosen folder is one queue item with the folder icon, shared as one entry that the phone
  // downloads as "<name>.zip".
  void a_folder_is_shared_as_one_entry() {
    Harness harness;
    QPointer<MainWindow> app = harness.open();
    auto* card = app->findChild<ShareCard*>();
    QTRY_COMPARE_WITH_TIMEOUT(harness.server().state(), ListenerState::Listening, 5000);
    // The one file in the directory, which is what makes the count below 1.
    make_file(QStringLiteral("inside.txt"), "in the folder");
    const QString folder = files_->path();
    card->set_folder_chooser([&](QWidget*) { return folder; });
    QCOMPARE(button(card, "choose_folder_button")->text(), QStringLiteral("Choose Folder\u2026"));
    button(card, "choose_folder_button")->click();
    QCOMPARE(card->queue().size(), std::size_t{1});
    QVERIFY(card->queue()[0].folder);
    QCOMPARE(card->queue()[0].name, QDir(folder).dirName());
    QCOMPARE(card->rows()[0]->icon_label()->text(), QStringLiteral("\U0001F4C1"));
    card->set_folder_chooser([](QWidget*) { return QString(); });  // cancelled: nothing
    button(card, "choose_folder_button")->click();
    QCOMPARE(card->queue().size(), std::size_t{1});

    // Read before sharing, which empties the queue.
    const QString token = card->queue()[0].token;
    tolvane::test::answer_message_box([](QMessageBox* box) { box->accept(); });
    button(card, "share_button")->click();
    const auto list = tolvane::test::request(harness.port(), "GET", "/desktop-files");
    const QJsonObject entry =
        QJsonDocument::fromJson(QByteArray::fromStdString(list.body)).array()[0].toObject();
    QCOMPARE(entry.value(QStringLiteral("kind")).toString(), QStringLiteral("folder"));
    QCOMPARE(entry.value(QStringLiteral("count")).toInt(), 1);
    const auto download =
        tolvane::test::request(harness.port(), "GET", "/download/" + token.toStdString());
    QCOMPARE(download.status, 200);
    // Looks just for the name within the header, leaving its quoting and other parts open.
    QVERIFY(QByteArray::fromStdString(download.header("content-disposition"))
                .contains(QDir(folder).dirName().toUtf8() + ".zip"));
    delete app.data();
  }

  // Names from outside are text, never markup or extra lines: in the rows, in the log, and
  // the information box takes no markup either; no label in the window does.
  void outside_names_stay_plain_text() {
    Harness harness;
    QPointer<MainWindow> app = harness.open();
    auto* card = app->findChild<ShareCard*>();
    // Both names need a file system that allows angle brackets and line breaks; elsewhere
    // make_file() would end the run.
    const QString markup = QStringLiteral("<img src=x onerror=alert(1)>.txt");
    const QString broken = QStringLiteral("two\nlines.txt");
    card->add_files({make_file(markup, "m"), make_file(broken, "b")});
    QApplication::processEvents();
    QLabel* name = card->rows()[0]->name_label();
    QCOMPARE(name->text(), markup);
    // As markup the label would show a broken image and ".txt": far narrower than the text.
    QVERIFY(name->sizeHint().width() >= name->fontMetrics().horizontalAdvance(markup) - 2);
    // The line break is replaced by one U+FFFD in the row's text, so the name stays on one line
    // and the row at the usual height.
    QCOMPARE(card->rows()[1]->name_label()->text(), QStringLiteral("two\uFFFDlines.txt"));
    QCOMPARE(card->rows()[1]->height(), card->rows()[0]->height());
    // Covers the labels of the whole window, not just the card's. Labels with a pixmap are left
    // out; any other must be set to PlainText, since QLabel's default, AutoText, turns text that
    // looks like markup into rich text.
    for (QLabel* label : app->findChildren<QLabel*>())
      if (label->pixmap().isNull())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));

    // Starts as a value the test does not accept, so the comparison also fails if no box is ever
    // shown.
    Qt::TextFormat box_format = Qt::AutoText;
    tolvane::test::answer_message_box([&](QMessageBox* box) {
      box_format = box->textFormat();
      box->accept();
    });
    const qsizetype lines_before = tolvane::test::log_lines(*app).size();
    button(card, "share_button")->click();
    QCOMPARE(box_format, Qt::PlainText);
    const QStringList lines = tolvane::test::log_lines(*app).mid(lines_before);
    // Two files, two lines: a line break let through from the second name would make a third.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(tolvane::test::message_of(lines[0]),
             QStringLiteral("[\u2192 Mobile] ") + markup + QStringLiteral(" ready for download"));
    QCOMPARE(tolvane::test::message_of(lines[1]),
             QStringLiteral("[\u2192 Mobile] two\uFFFDlines.txt ready for download"));
    // The phone gets the name itself, as text for its page to show.
    const auto list = tolvane::test::request(harness.port(), "GET", "/desktop-files");
    const QJsonArray entries =
        QJsonDocument::fromJson(QByteArray::fromStdString(list.body)).array();
    QCOMPARE(entries[0].toObject().value(QStringLiteral("name")).toString(), markup);
    delete app.data();
  }

  // Each row pairs a name with the code point of its icon. 0x1F4CE is the answer for everything
  // unknown: "archive.tar.gz" is judged by "gz" alone, which has no icon of its own.
  void file_kind_icons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("icon");
    const struct {
      const char* name;
      char32_t icon;
    } cases[] = {
        {"a.jpg", 0x1F5BC},          {"a.jpeg", 0x1F5BC},
        {"a.png", 0x1F5BC},          {"a.gif", 0x1F5BC},
        {"a.webp", 0x1F5BC},         {"PHOTO.JPG", 0x1F5BC},  // case is ignored
        {"a.mp4", 0x1F3AC},          {"a.mov", 0x1F3AC},
        {"a.avi", 0x1F3AC},          {"a.mkv", 0x1F3AC},
        {"a.mp3", 0x1F3B5},          {"a.wav", 0x1F3B5},
        {"a.flac", 0x1F3B5},         {"a.pdf", 0x1F4C4},
        {"a.doc", 0x1F4DD},          {"a.DocX", 0x1F4DD},
        {"a.txt", 0x1F4C3},          {"a.zip", 0x1F5DC},
        {"a.rar", 0x1F5DC},          {"a.7z", 0x1F5DC},
        {"a.apk", 0x1F4F1},          {"setup.exe", 0x2699},
        {"archive.tar.gz", 0x1F4CE},  // only the part after the last dot counts
        {"README", 0x1F4CE},          // no dot
        {"ends.", 0x1F4CE},           // empty extension
        {".bashrc", 0x1F4CE},         // "bashrc" is no known kind
        {"movie.mp4.part", 0x1F4CE}, {"", 0x1F4CE},
    };
    // The file name doubles as the row's tag, so a failure names the case.
    for (const auto& c : cases) QTest::newRow(c.name) << QString::fromUtf8(c.name) << uint(c.icon);
  }
  // toUcs4() joins surrogate pairs: 0x1F5BC takes two QChars but gives one element, while 0x2699
  // takes one, so both compare as a list of one.
  void file_kind_icons() {
    QFETCH(QString, name);
    QFETCH(uint, icon);
    const QString got = file_type_icon(name);
    // One code point, no variation selector after it.
    QCOMPARE(got.toUcs4(), QList<uint>{icon});
  }
};

// Makes a QApplication, which widgets need, and runs the private slots. The .moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ShareCardTest)
#include "share_card_test.moc"
