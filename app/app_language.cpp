#include "app/app_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace tolvane {
namespace {

// Where qt_add_translations puts the compiled catalogues, tolvane_<name>.qm.
const QString CATALOGUE_FOLDER = QStringLiteral(":/i18n");
const QString CATALOGUE_PREFIX = QStringLiteral("tolvane_");

// "pt_BR" -> pt_BR, "de" -> de.
QLocale locale_of(const QString& name) { return QLocale(name); }

}  // namespace

AppLanguage::AppLanguage(const QStringList& app_languages)
    : name_(pick(app_languages, shipped())),
      tolvane_(std::make_unique<QTranslator>()),
      qt_(std::make_unique<QTranslator>()) {
  if (name_.isEmpty()) return;
  if (!tolvane_->load(CATALOGUE_PREFIX + name_, CATALOGUE_FOLDER)) name_.clear();
  // Qt's own texts (message box buttons, the file dialog, the option parser's words) come
  // from the distribution's catalogues; without them those stay English.
  if (!name_.isEmpty())
    (void)qt_->load(QStringLiteral("qtbase_") + name_,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void AppLanguage::install() const {
  if (name_.isEmpty()) return;
  if (!qt_->isEmpty()) QCoreApplication::installTranslator(qt_.get());
  QCoreApplication::installTranslator(tolvane_.get());  // the last installed is asked first
}

Qt::LayoutDirection AppLanguage::direction() const {
  if (name_.isEmpty()) return Qt::LeftToRight;
  return locale_of(name_).textDirection();
}

QStringList AppLanguage::shipped() {
  QStringList names;
  const QStringList files =
      QDir(CATALOGUE_FOLDER).entryList({CATALOGUE_PREFIX + QStringLiteral("*.qm")}, QDir::Files);
  for (const QString& file : files)
    names.push_back(file.mid(CATALOGUE_PREFIX.size()).chopped(3));  // less ".qm"
  names.sort();
  return names;
}

QString AppLanguage::pick(const QStringList& app_languages, const QStringList& shipped) {
  for (const QString& wanted : app_languages) {
    const QLocale locale(wanted);
    if (locale.language() == QLocale::C) continue;  // a name Qt does not know
    if (locale.language() == QLocale::English) return {};
    // uiLanguages gives "de-DE"; the catalogues are named as QLocale names them, "pt_BR".
    const QString exact = QString(wanted).replace(u'-', u'_');
    if (shipped.contains(exact)) return exact;
    for (const QString& name : shipped) {
      const QLocale candidate = locale_of(name);
      if (candidate.language() != locale.language()) continue;
      if (locale.language() == QLocale::Chinese && candidate.script() != locale.script()) continue;
      return name;
    }
  }
  return {};
}

}  // namespace tolvane
