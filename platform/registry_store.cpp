/*
 * Reads and writes named text values in an INI-format settings file through QSettings. The file is
 * reopened on every call, so each read sees what was last synced. writeRegistryValue goes through
 * writeRegistryValues, which syncs after storing and reports the file's status.
 */
#include "platform/registry_store.h"

#include <QSettings>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

std::unique_ptr<QSettings> open() {
  const char* file = std::getenv("VERDIMO_CONFIG");
  // A non-empty VERDIMO_CONFIG names the file; an empty variable counts as unset.
  if (file && *file) return std::make_unique<QSettings>(QString::fromLocal8Bit(file), QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Korvex", "Verdimo");
}

}  // namespace

std::string registryFile() { return open()->fileName().toStdString(); }

bool readRegistryValue(const std::string& name, std::string& text) {
  auto s = open();
  const QString key = QString::fromStdString(name);
  // A missing key returns false and leaves `text` untouched.
  if (!s->contains(key)) return false;
  text = s->value(key).toString().toStdString();
  return true;
}

bool writeRegistryValue(const std::string& name, const std::string& text) { return writeRegistryValues({{name, text}}); }

bool writeRegistryValues(const std::map<std::string, std::string>& values) {
  auto s = open();
  for (const auto& [name, text] : values) s->setValue(QString::fromStdString(name), QString::fromStdString(text));
  // Syncing writes the file now, so the status reflects a failed write.
  s->sync();
  return s->status() == QSettings::NoError;
}

std::map<std::string, std::string> readRegistryValues(const std::vector<std::string>& names) {
  auto s = open();
  std::map<std::string, std::string> out;
  for (const std::string& name : names) {
    const QString key = QString::fromStdString(name);
    if (s->contains(key)) out[name] = s->value(key).toString().toStdString();
  }
  return out;
}

}  // namespace platform
