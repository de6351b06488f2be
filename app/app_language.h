#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <Qt>
#include <memory>

namespace tolvane {

// The language the window and the command line speak: the first of the session's languages
// that Tolvane ships a catalogue for, else English, the source. Qt's own catalogue for its
// dialogs and option parser comes along. Made and installed on the GUI thread.
class AppLanguage {
 public:
  // Picks from app_languages (BCP 47 names, the user's preference first, as
  // QLocale::uiLanguages gives them) and loads the catalogues.
  explicit AppLanguage(const QStringList& app_languages);
  AppLanguage(const AppLanguage&) = delete;
  AppLanguage& operator=(const AppLanguage&) = delete;

  // Installs the catalogues into the application object that exists now; an application made
  // later needs its own call. Does nothing for English.
  void install() const;

  // The catalogue's name, e.g. "de" or "pt_BR"; empty for English.
  const QString& name() const { return name_; }
  // Right to left for Arabic and other such languages, else left to right.
  Qt::LayoutDirection direction() const;

  // The names of the embedded catalogues, sorted.
  static QStringList shipped();
  // The first of app_languages that names a shipped catalogue, exactly ("pt-BR") or by its
  // language alone ("pt-PT" takes pt_BR, "de-AT" de; a Traditional Chinese one never takes
  // Simplified); empty when an English one comes first or none matches.
  static QString pick(const QStringList& app_languages, const QStringList& shipped);

 private:
  QString name_;
  std::unique_ptr<QTranslator> tolvane_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace tolvane
