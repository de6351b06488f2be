// Which catalogue a session's languages choose, and that every shipped catalogue loads and
// speaks its language, with Qt's own catalogue beside it.
#include "app/app_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace tolvane::test {
namespace {

const QStringList SHIPPED{QStringLiteral("ar"),    QStringLiteral("de"), QStringLiteral("es"),
                          QStringLiteral("fr"),    QStringLiteral("it"), QStringLiteral("ja"),
                          QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("zh_CN")};

TEST(AppLanguage, PicksTheFirstShippedLanguageOfTheSession) {
  struct Case {
    QStringList app_languages;
    QString want;  // empty: English
  };
  const Case cases[] = {
      {{"de-DE", "de"}, "de"},
      {{"de-AT"}, "de"},  // another country, the same language
      {{"pt-BR", "pt"}, "pt_BR"},
      {{"pt-PT"}, "pt_BR"},  // Portuguese reads the Brazilian catalogue before English
      {{"zh-Hans-CN", "zh-CN"}, "zh_CN"},
      {{"zh-TW", "zh-Hant"}, ""},  // Traditional Chinese does not take Simplified
      {{"zh-TW", "ja-JP"}, "ja"},  // ... and the next language is asked
      {{"ar-EG"}, "ar"},
      {{"nl-NL", "fr-BE", "de"}, "fr"},  // an unshipped language passes on to the next
      {{"en-US", "de-DE"}, ""},          // English first: the source, not German
      {{"en-GB"}, ""},
      {{"C", "it-IT"}, "it"},  // a name Qt does not know is passed over
      {{"ru"}, "ru"},
      {{}, ""},
      {{"sv-SE"}, ""},  // nothing shipped: English
  };
  for (const Case& c : cases)
    EXPECT_EQ(AppLanguage::pick(c.app_languages, SHIPPED), c.want)
        << c.app_languages.join(u',').toStdString();
}

TEST(AppLanguage, EveryShippedCatalogueLoadsAndSpeaksItsLanguage) {
  int argc = 1;
  char name[] = "app_language_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  ASSERT_EQ(AppLanguage::shipped(), SHIPPED);
  const char* const text = "Show this help and exit.";
  for (const QString& shipped : SHIPPED) {
    // Each language's catalogues leave the application with it, at the end of the turn.
    const AppLanguage language({QString(shipped).replace(u'_', u'-')});
    ASSERT_EQ(language.name(), shipped);
    language.install();
    const QString translated = QCoreApplication::translate("tolvane::CommandLine", text);
    EXPECT_NE(translated, QLatin1String(text)) << shipped.toStdString();
    // Qt's own words, as its option parser prints them, come from the distribution.
    EXPECT_NE(QCoreApplication::translate("QCommandLineParser", "Options:"),
              QLatin1String("Options:"))
        << shipped.toStdString();
    EXPECT_EQ(language.direction(), shipped == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
  }
  // A count takes the plural form of its language: Russian has three.
  {
    const AppLanguage russian({QStringLiteral("ru-RU")});
    russian.install();
    const auto received = [](int n) {
      return QCoreApplication::translate("tolvane::ArrivalNotifier", "Received %n files", nullptr,
                                         n);
    };
    EXPECT_EQ(received(21), QStringLiteral("Получен 21 файл"));
    EXPECT_EQ(received(3), QStringLiteral("Получено 3 файла"));
    EXPECT_EQ(received(11), QStringLiteral("Получено 11 файлов"));
  }
  const AppLanguage english({QStringLiteral("en-US")});
  EXPECT_TRUE(english.name().isEmpty());
  EXPECT_EQ(english.direction(), Qt::LeftToRight);
}

}  // namespace
}  // namespace tolvane::test
