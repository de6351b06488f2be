#include "desktop/cards/transfer_log_line.h"

#include "core/fmt_size.h"

namespace tolvane {

QString transfer_log_line(const TransferEvent& event) {
  const QString name = QString::fromStdString(event.name);
  const QString size = QString::fromStdString(fmt_size(event.size));
  switch (event.direction) {
    case TransferDirection::Upload:
      return QStringLiteral("[\u2193 Received]   ") + name + QStringLiteral(" (") + size +
             QStringLiteral(") \u2192 ") + QString::fromStdString(event.path);
    case TransferDirection::LeftOut:
      return QStringLiteral("[\u26A0 Left out] ") + name + QStringLiteral(" \u2014 ") +
             QString::fromStdString(event.reason);
    case TransferDirection::Download:
      break;
  }
  return QStringLiteral("[\u2191 Downloaded] ") + name + QStringLiteral(" (") + size +
         QStringLiteral(") by mobile");
}

}  // namespace tolvane
