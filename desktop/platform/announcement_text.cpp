/*
 * Builds the sentences spoken for moved files and for new shares. Both functions name at most
 * ANNOUNCED_NAMES files, each name put through single_line, and then add a count of the rest. The
 * wording is looked up for translation through Texts.
 */
#include "desktop/platform/announcement_text.h"

#include <QCoreApplication>

#include "core/fmt_size.h"
#include "desktop/single_line.h"

namespace tolvane {
namespace {

// What the window says to a screen reader, under one context of the catalogue.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(tolvane::Announcement)
};

}  // namespace

QString transfer_announcement(const std::vector<TransferEvent>& events) {
  QStringList parts;
  const auto total = static_cast<qsizetype>(events.size());
  for (qsizetype i = 0; i < total && i < ANNOUNCED_NAMES; ++i) {
    const TransferEvent& event = events[static_cast<std::size_t>(i)];
    const QString name = single_line(QString::fromStdString(event.name));
    const QString size = QString::fromStdString(fmt_size(event.size));
    // The two-argument arg() fills both places in one pass, so a file name that itself contains %2
    // stays as it is.
    parts << (event.direction == TransferDirection::Upload ? Texts::tr("Received %1, %2")
                                                           : Texts::tr("Phone downloading %1, %2"))
                 .arg(name, size);
  }
  // With 5 events, three are named and the last part counts 2; with exactly 3 there is no count.
  if (total > ANNOUNCED_NAMES)
    parts << Texts::tr("%n more transfers", nullptr, static_cast<int>(total - ANNOUNCED_NAMES));
  return parts.join(QStringLiteral(". "));
}

QString shared_announcement(const QStringList& names) {
  if (names.isEmpty()) return {};
  QStringList shown;
  for (qsizetype i = 0; i < names.size() && i < ANNOUNCED_NAMES; ++i)
    shown << single_line(names[i]);
  QString list = shown.join(QStringLiteral(", "));
  if (names.size() > ANNOUNCED_NAMES)
    list += Texts::tr(" and %n more", nullptr, static_cast<int>(names.size() - ANNOUNCED_NAMES));
  return Texts::tr("Shared with phones: %1").arg(list);
}

}  // namespace tolvane
