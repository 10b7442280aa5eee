/*
 * Stores named text values in an INI file, either at the path given to useSettingsFile or in the
 * user-scope location that QSettings derives from the organization and application names. Each
 * call opens a new QSettings, so a changed path takes effect on the next read or write.
 */
#include "platform/settings.h"

#include <QSettings>
#include <QString>
#include <memory>

namespace platform {
namespace {

std::string& customPath()
{
    // Function-local static, so the path lasts between calls and starts empty, which selects the
    // user location.
    static std::string path;
    return path;
}

QString keyOf(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::unique_ptr<QSettings> openSettings()
{
    if (!customPath().empty())
        return std::make_unique<QSettings>(QString::fromStdString(customPath()), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Pelunqar"), QStringLiteral("tovemarsk"));
}

} // namespace

void useSettingsFile(const std::string& path)
{
    customPath() = path;
}

std::string settingsFilePath()
{
    return openSettings()->fileName().toStdString();
}

std::optional<std::string> readSetting(std::string_view name)
{
    const auto settings = openSettings();
    const QVariant value = settings->value(keyOf(name));
    // An invalid QVariant means the key is absent; a stored empty text is still valid.
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

bool writeSetting(std::string_view name, std::string_view value)
{
    const auto settings = openSettings();
    if (!settings->isWritable())
        return false;
    settings->setValue(keyOf(name), keyOf(value));
    // Flushed at once so that status() reports whether the file was really written.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace platform
