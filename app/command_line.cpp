/*
 * Reads the arguments after the program name for one project path and the language option,
 * stopping with an error at the first bad argument.
 */
#include "app/command_line.h"

#include <QFileInfo>
#include <QUrl>

bool projectArgument(const QStringList& args, QString& project, QString& error, QString* language) {
  project.clear();
  if (language) language->clear();
  bool optionsEnd = false;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args.at(i);
    // After "--" every argument is a project path, even one starting with '-'.
    if (!optionsEnd && a == QLatin1String("--")) {
      optionsEnd = true;
      continue;
    }
    if (!optionsEnd && (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang=")))) {
      // mid(7) is the text after "--lang="; for a bare "--lang" the next argument replaces it. So
      // "--lang en" and "--lang=en" both give en.
      QString value = a.mid(7);
      if (a == QLatin1String("--lang")) {
        if (i + 1 >= args.size()) {
          error = QStringLiteral("--lang needs pl or en");
          return false;
        }
        value = args.at(++i);
      }
      if (value != QLatin1String("pl") && value != QLatin1String("en")) {
        error = QStringLiteral("--lang takes pl or en, not %1").arg(value);
        return false;
      }
      if (language) *language = value;
      continue;
    }
    // A lone "-" is not an option and is taken as a project path.
    if (!optionsEnd && a.startsWith('-') && a.size() > 1) {
      error = QStringLiteral("unknown option %1").arg(a);
      return false;
    }
    if (!project.isEmpty()) {
      error = QStringLiteral("one project at a time (%1 and %2)").arg(project, a);
      return false;
    }
    QString path = a;
    if (a.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
      const QUrl url(a);
      // A file on another host is not a path here.
      const bool otherHost = !url.host().isEmpty() && url.host() != QLatin1String("localhost");
      if (!url.isValid() || !url.isLocalFile() || otherHost || url.path().isEmpty()) {
        error = QStringLiteral("not a local file: %1").arg(a);
        return false;
      }
      path = url.path();
    }
    // Relative paths are made absolute against the current directory.
    project = QFileInfo(path).absoluteFilePath();
  }
  return true;
}
