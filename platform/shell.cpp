/*
 * Opens files, starts programs and prints HTML reports, turning each failure into a translated
 * Windows-1250 message carried in a ShellResult. The system calls go through a ShellBackend: the
 * desktop one by default, or one installed with setShellBackend, such as RecordingShellBackend,
 * which records the printed text and returns a preset outcome. Each public function checks its
 * file first, then calls the backend and maps the backend's answer to a message.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include "platform/i18n.h"
#include "platform/textcodec.h"

namespace platform {
namespace {

QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

class DesktopShell : public ShellBackend {
 public:
  bool openDefault(const std::string& path) override {
    // A relative path is made absolute against the working directory before it becomes a file URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(qs(path)).absoluteFilePath()));
  }

  bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override {
    QStringList args;
    for (const std::string& a : arguments) args << qs(a);
    return QProcess::startDetached(qs(program), args);
  }

  PrintOutcome printOnDefaultPrinter(QTextDocument& document) override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return PrintOutcome::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) return PrintOutcome::Failed;
    // The job is named after the HTML title, or else after the file name of the base URL, which
    // printHtmlFile sets to the report itself.
    QString name = document.metaInformation(QTextDocument::DocumentTitle);
    if (name.isEmpty()) name = document.baseUrl().fileName();
    printer.setDocName(name);
    document.print(&printer);
    return printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed;
  }
};

// Null selects the desktop shell. The installed backend is not owned by this code.
ShellBackend* gBackend = nullptr;

ShellResult failure(const std::string& cp1250) { return {false, cp1250}; }

// The messages in the program's language; `path` (UTF-8) put in.
ShellResult failureAbout(const char* polish, const std::string& path) {
  // The message is translated before the path is put in, so the path lands in the translated text
  // and cannot be taken for a mark.
  return failure(substituted(trCp("Shell", polish), {utf8ToCp1250(path)}));
}

ShellResult cannotOpen(const std::string& path) { return failureAbout(QT_TRANSLATE_NOOP("Shell", "Nie można otworzyć pliku %1"), path); }

// The Writer of LibreOffice under the names it is installed by; the suite's
// own launchers need to be told to start the Writer.
struct WriterCommand {
  const char* name;
  bool needsWriterSwitch;
};
// Tried in this order, and the first one found on the search path is used.
constexpr WriterCommand kWriterCommands[] = {
    {"lowriter", false},
    {"libreoffice", true},
    {"soffice", true},
};

}  // namespace

ShellBackend& shell() {
  static DesktopShell desktop;
  return gBackend ? *gBackend : desktop;
}

void setShellBackend(ShellBackend* backend) { gBackend = backend; }

ShellResult openWithDefault(const std::string& path) {
  if (!QFileInfo::exists(qs(path)) || !shell().openDefault(path)) return cannotOpen(path);
  return {};
}

ShellResult openInWordProcessor(const std::string& path) {
  if (!QFileInfo::exists(qs(path))) return cannotOpen(path);
  // Example: with only soffice installed, the call runs "soffice --writer" followed by the path.
  for (const WriterCommand& command : kWriterCommands) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(command.name));
    if (program.isEmpty()) continue;
    std::vector<std::string> arguments;
    if (command.needsWriterSwitch) arguments.push_back("--writer");
    arguments.push_back(path);
    if (shell().startDetached(program.toStdString(), arguments)) return {};
    break;  // installed but would not start: the default handler may still do
  }
  // Also reached when no Writer is found at all; the default handler then gives its own failure
  // message.
  return openWithDefault(path);
}

ShellResult printHtmlFile(const std::string& path) {
  QFile file(qs(path));
  if (!file.open(QIODevice::ReadOnly)) return failureAbout(QT_TRANSLATE_NOOP("Shell", "Nie można odczytać pliku %1"), path);
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return failureAbout(QT_TRANSLATE_NOOP("Shell", "Nie można odczytać pliku %1"), path);

  QTextDocument document;
  // Relative links (the company logo) are resolved against the report's folder.
  document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
  // The report file is read as Windows-1250 bytes and converted to UTF-8 before Qt parses the
  // HTML.
  document.setHtml(qs(cp1250ToUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))));

  switch (shell().printOnDefaultPrinter(document)) {
    case PrintOutcome::Printed: return {};
    case PrintOutcome::NoPrinter:
      return failure(trCp("Shell", "Nie znaleziono drukarki. Zainstaluj drukarkę w systemie i spróbuj ponownie."));
    case PrintOutcome::Failed: break;
  }
  // A Failed outcome breaks out of the switch and ends here.
  return failure(trCp("Shell", "Błąd drukarki."));
}

PrintOutcome RecordingShellBackend::printOnDefaultPrinter(QTextDocument& document) {
  printed.push_back(document.toPlainText().toStdString());
  return printOutcome;
}

}  // namespace platform
