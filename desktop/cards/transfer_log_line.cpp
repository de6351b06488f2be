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

}  // namespace

QString transfer_log_line(const TransferEvent& event) {
  const QString name = QString::fromStdString(event.name);
  const QString size = QString::fromStdString(fmt_size(event.size));
  switch (event.direction) {
    case TransferDirection::Upload:
      return Texts::tr("[\u2193 Received]   %1 (%2) \u2192 %3")
          .arg(name, size, QString::fromStdString(event.path));
    case TransferDirection::Download:
      break;
  }
  return Texts::tr("[\u2191 Downloaded] %1 (%2) by mobile").arg(name, size);
}

}  // namespace tolvane
