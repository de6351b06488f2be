#include "desktop/cards/transfer_log_line.h"

#include <QCoreApplication>

#include "core/fmt_size.h"

namespace tolvane {
namespace {

// The log's words, under one context of the catalogue; the arrows, names, sizes and paths
// stay as they are.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(tolvane::TransferLog)
};

// Why the server left an entry of a folder out, in the server's words, read back in the
// session's language; a reason the catalogue does not know shows as it came.
QString left_out_reason(const std::string& reason) {
  static const char* const known[] = {
      QT_TRANSLATE_NOOP("tolvane::TransferLog", "cannot be read"),
      QT_TRANSLATE_NOOP("tolvane::TransferLog", "a link that leads nowhere"),
      QT_TRANSLATE_NOOP("tolvane::TransferLog", "a link that leads outside the folder"),
      QT_TRANSLATE_NOOP("tolvane::TransferLog", "a link to a folder"),
      QT_TRANSLATE_NOOP("tolvane::TransferLog", "not a regular file"),
  };
  for (const char* text : known)
    if (reason == text) return Texts::tr(text);
  // The count of those past the first lines: "12 more left out".
  static const std::string more = " more left out";
  if (reason.size() > more.size() && reason.ends_with(more)) {
    bool number = false;
    const int count =
        QString::fromStdString(reason.substr(0, reason.size() - more.size())).toInt(&number);
    if (number) return Texts::tr("%n more left out", nullptr, count);
  }
  return QString::fromStdString(reason);
}

}  // namespace

QString transfer_log_line(const TransferEvent& event) {
  const QString name = QString::fromStdString(event.name);
  const QString size = QString::fromStdString(fmt_size(event.size));
  switch (event.direction) {
    case TransferDirection::Upload:
      return Texts::tr("[\u2193 Received]   %1 (%2) \u2192 %3")
          .arg(name, size, QString::fromStdString(event.path));
    case TransferDirection::LeftOut:
      return Texts::tr("[\u26A0 Left out] %1 \u2014 %2").arg(name, left_out_reason(event.reason));
    case TransferDirection::Download:
      break;
  }
  return Texts::tr("[\u2191 Downloaded] %1 (%2) by mobile").arg(name, size);
}

}  // namespace tolvane
