#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "product/product.h"

namespace tolvane {
namespace {

constexpr int USAGE_ERROR = 2;  // as getopt-style tools exit on a wrong option

// The command line's texts, under one context of the catalogue.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(tolvane::CommandLine)
};

CommandLine fail(const QString& why) {
  const QString line = Texts::tr("tolvane: %1 Try 'tolvane --help'.").arg(why);
  std::fprintf(stderr, "%s\n", qPrintable(line));
  return {std::nullopt, USAGE_ERROR};
}

CommandLine print(const QString& text) {
  // fputs adds no line break, so the text brings its own, as the version line does.
  std::fputs(qPrintable(text), stdout);
  return {std::nullopt, 0};
}

// A port from 1 to 65535 in decimal digits, else nothing.
std::optional<std::uint16_t> port_number(const QString& text) {
  bool ok = false;
  const uint value = text.toUInt(&ok, 10);
  const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  // toUInt alone also takes spaces around the number and a leading plus. The digit test turns away
  // " 80" and "+80"; "00080" passes as 80.
  const bool digits_only =
      !text.isEmpty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), digit);
  // The range is checked before narrowing, since 70000 would wrap to 4464 in 16 bits.
  if (!ok || !digits_only || value < 1 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// An unknown option as the user typed it: Qt names "--bogus" and "-x" alike by the bare name.
QString typed_option(const QStringList& arguments, const QString& name) {
  const QString long_form = QStringLiteral("--") + name;
  for (const QString& argument : arguments) {
    if (argument == QStringLiteral("--")) break;
    if (argument == long_form || argument.startsWith(long_form + u'=')) return long_form;
  }
  return QStringLiteral("-") + name;
}

// The text of --share-text: the value itself, or standard input to its end for "-".
QString share_text_value(const QString& value) {
  if (value != QLatin1String("-")) return value;
  QFile in;
  if (!in.open(stdin, QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(in.readAll());
  // `echo link | tolvane --share-text -` means the link, not the link and a line break.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
  return text;
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      Texts::tr("Send files between this desktop and phones on the same network."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                Texts::tr("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   Texts::tr("Show the version and exit."));
  const QCommandLineOption port(QStringLiteral("port"),
                                Texts::tr("Serve on TCP port N (default %1).").arg(PORT),
                                QStringLiteral("N"));
  const QCommandLineOption private_link(
      QStringLiteral("private"),
      Texts::tr("Let in only the phones that scan this window's QR code."));
  const QCommandLineOption share_text(
      QStringLiteral("share-text"),
      Texts::tr("Share TEXT with phones (\"-\": standard input), in the running window if "
                "there is one."),
      //: The value of --share-text in the usage, as in "--share-text <TEXT>".
      Texts::tr("TEXT"));
  const QCommandLineOption high_contrast(
      QStringLiteral("high-contrast"),
      Texts::tr("Use darker greys in the window (as a high-contrast desktop theme does)."));
  parser.addOptions({help, version, port, private_link, share_text, high_contrast});
  //: The usage's name for the files given on the command line, as in "[FILE...]".
  parser.addPositionalArgument(Texts::tr("FILE"), Texts::tr("A file to share."),
                               Texts::tr("[FILE...]"));

  // Arguments are file names first of all, so they are decoded as the file system names them.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(QFile::decodeName(argv[i]));
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
      return fail(Texts::tr("Unknown option '%1'.").arg(typed_option(arguments, unknown.first())));
    return fail(parser.errorText());
  }

  if (parser.isSet(help)) {
    // Without an application object Qt does not know the program's name.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("tolvane"));
    return print(text);
  }
  if (parser.isSet(version))
    return print(QStringLiteral("tolvane ") + QString::fromUtf8(product::VERSION) +
                 QStringLiteral("\n"));

  LaunchOptions options;
  options.private_link = parser.isSet(private_link);
  options.high_contrast = parser.isSet(high_contrast);
  if (parser.isSet(port)) {
    const QString value = parser.value(port);
    const std::optional<std::uint16_t> number = port_number(value);
    if (!number)
      return fail(Texts::tr("--port takes a number from 1 to 65535, not '%1'.").arg(value));
    options.port = *number;
  }
  if (parser.isSet(share_text)) {
    const QString text = share_text_value(parser.value(share_text));
    if (text.isEmpty()) return fail(Texts::tr("--share-text needs a text that is not empty."));
    if (static_cast<std::uint64_t>(text.toUtf8().size()) > MAX_TEXT_BYTES)
      return fail(
          Texts::tr("--share-text takes at most %1 KB of text.").arg(MAX_TEXT_BYTES / 1024));
    options.text = text;
  }
  for (const QString& file : parser.positionalArguments())
    options.files.push_back(file.isEmpty() ? file : QFileInfo(file).absoluteFilePath());
  return {options, 0};
}

}  // namespace tolvane
