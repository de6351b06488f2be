// The window's text contrast: by default its colours are the palette's, with the two greys
// that fall short of WCAG AA; with high contrast every text reaches AA, in the same hues.
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <cmath>

#include "desktop/main_window.h"
#include "desktop/platform/contrast_preference.h"
#include "desktop/style/contrast.h"
#include "desktop/style/palette.h"
#include "tests/desktop/support/harness.h"

using namespace tolvane;

namespace {

double luminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double ratio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a label's text lies on: its own, or that of the nearest ancestor that fills.
QColor background_of(const QWidget* w) {
  for (; w != nullptr; w = w->parentWidget())
    if (w->autoFillBackground()) return w->palette().color(QPalette::Window);
  return Qt::white;
}

// Text labels in sight, by object name or text, with their contrast; emoji icons are
// decoration and left out.
QMap<QString, double> label_contrast(QWidget* window) {
  QMap<QString, double> out;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->text().isEmpty() ||
        label->property("tolvane_decorative").toBool())
      continue;
    const QString key = label->objectName().isEmpty() ? label->text() : label->objectName();
    out[key] = ratio(label->palette().color(QPalette::WindowText), background_of(label));
  }
  return out;
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { set_high_contrast(false); }

  void default_colours_are_the_palette_with_its_two_short_greys() {
    test::Harness harness;
    QPointer<MainWindow> app = harness.open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    QStringList short_of_aa;
    const QMap<QString, double> contrast = label_contrast(app);
    for (auto it = contrast.begin(); it != contrast.end(); ++it)
      if (it.value() < 4.5) short_of_aa << it.key();
    QCOMPARE(short_of_aa,
             (QStringList{QStringLiteral("empty_label"), QStringLiteral("version_label")}));
    QCOMPARE(shade(Palette::muted_text), Palette::muted_text);
    delete app.data();
  }

  void high_contrast_brings_every_text_to_aa_in_the_same_hues() {
    set_high_contrast(true);
    test::Harness harness;
    QPointer<MainWindow> app = harness.open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    const QMap<QString, double> contrast = label_contrast(app);
    QVERIFY(contrast.size() > 10);
    for (auto it = contrast.begin(); it != contrast.end(); ++it)
      QVERIFY2(it.value() >= 4.5,
               qPrintable(it.key() + QStringLiteral(": ") + QString::number(it.value(), 'f', 2)));
    // Darker, not another colour: the hue stays within a few degrees.
    for (const char* colour : {Palette::muted_text, Palette::border}) {
      const QColor was(colour);
      const QColor now(shade(colour));
      QVERIFY(now.lightnessF() < was.lightnessF());
      QVERIFY(std::abs(now.hslHue() - was.hslHue()) <= 5);
    }
    delete app.data();
  }

  void theme_names_that_ask_for_high_contrast_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("high");
    QTest::newRow("GTK HighContrast") << QByteArray("HighContrast") << true;
    QTest::newRow("GTK inverse") << QByteArray("HighContrastInverse") << true;
    QTest::newRow("with a variant") << QByteArray("HighContrast:dark") << true;
    QTest::newRow("KDE scheme") << QByteArray("BreezeHighContrast") << true;
    QTest::newRow("words") << QByteArray("Breeze High Contrast") << true;
    QTest::newRow("short form") << QByteArray("Adwaita-hc") << true;
    QTest::newRow("plain") << QByteArray("Adwaita") << false;
    QTest::newRow("dark") << QByteArray("Adwaita:dark") << false;
    QTest::newRow("none") << QByteArray() << false;
    // A name that merely contains the letters hc.
    QTest::newRow("hc inside") << QByteArray("Orchis") << false;
  }
  void theme_names_that_ask_for_high_contrast() {
    QFETCH(QByteArray, name);
    QFETCH(bool, high);
    QCOMPARE(names_high_contrast(name), high);
  }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
