#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {
namespace {

QString qpath(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

} // namespace

std::optional<Bytes> readFile(const std::string& path)
{
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return Bytes(data.constData(), static_cast<std::size_t>(data.size()));
}

bool writeFile(const std::string& path, BytesView contents)
{
    QSaveFile file(qpath(path));
    // Never fall back to writing the target in place: that is what loses the
    // old contents when the write fails half-way.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 written = file.write(contents.data(), static_cast<qint64>(contents.size()));
    if (written != static_cast<qint64>(contents.size())) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool fileExists(const std::string& path)
{
    const QFileInfo info(qpath(path));
    return info.exists() && !info.isDir();
}

std::string programFolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

std::vector<std::string> commandLineArguments()
{
    std::vector<std::string> out;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        out.push_back(args[i].toStdString());
    return out;
}

std::string userDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return folder.toStdString();
}

} // namespace platform
