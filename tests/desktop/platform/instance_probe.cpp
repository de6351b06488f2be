// A launch of its own process for the single-instance tests.
//   instance_probe send FOLDER [PATH...]  claims FOLDER; as a later launch hands PATHs (verbatim)
//                                         and $XDG_ACTIVATION_TOKEN over. Exit 0 handed over,
//                                         2 it was the first launch, 3 hand-over failed, 4 alone.
//   instance_probe send-text FOLDER TEXT [PATH...]  the same, with TEXT to share.
//   instance_probe serve FOLDER           claims FOLDER, prints its role and stays until killed.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <optional>

#include "desktop/platform/single_instance.h"

using tolvane::SingleInstance;

int main(int argc, char** argv) {
  if (argc < 3) return 64;
  QCoreApplication app(argc, argv);
  SingleInstance instance(QFile::decodeName(argv[2]));
  const SingleInstance::Role role = instance.claim();
  if (std::strcmp(argv[1], "serve") == 0) {
    std::puts(role == SingleInstance::Role::Primary ? "primary" : "not primary");
    std::fflush(stdout);
    return QCoreApplication::exec();
  }
  if (role == SingleInstance::Role::Primary) return 2;
  if (role == SingleInstance::Role::Alone) return 4;
  const bool with_text = std::strcmp(argv[1], "send-text") == 0;
  if (with_text && argc < 4) return 64;
  std::optional<QString> text;
  if (with_text) text = QString::fromUtf8(argv[3]);
  QStringList paths;
  for (int i = with_text ? 4 : 3; i < argc; ++i) paths.push_back(QFile::decodeName(argv[i]));
  if (instance.hand_over(paths, qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), text)) return 0;
  std::fprintf(stderr, "%s\n", qPrintable(instance.problem()));
  return 3;
}
