/*
 * Reads and writes experiment files, enciphering the experiment text with DES in ECB mode under a
 * key taken from a setting or from a built-in default. readExperimentFile turns each failure stage
 * into a message for the user that begins by naming the file.
 */
#include "app/experiment_file.h"

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/settings.h"

std::string experimentKey()
{
    // A stored setting that is empty counts as unset, and the built-in key is used instead.
    auto stored = platform::readSetting(ExperimentKeySetting);
    if (stored && !stored->empty())
        return *stored;
    return std::string(BuiltInExperimentKey);
}

std::string encipherExperimentText(std::string_view text, std::string_view key)
{
    return platform::desEncryptEcb(key, text);
}

int readExperimentFile(const std::string& path, std::string_view key, ExperimentContent& out, std::string& message)
{
    const std::string opening = "无法打开实验文件“" + path + "”。\r\n";
    // The cipher adds at most one block of padding to the longest text.
    platform::Bytes bytes;
    const platform::ReadStatus read = platform::readFile(path, limits::MaxTextBytes + 8, bytes);
    if (read == platform::ReadStatus::TooLarge) {
        message = opening + "实验文件过大。";
        return 0;
    }
    if (read != platform::ReadStatus::Read) {
        message = opening + "文件不存在或不能读取。";
        return 0;
    }
    // A failed decipherment covers a foreign file, a damaged file and a wrong key alike, because
    // these three cannot be told apart here.
    auto text = platform::desDecryptEcb(key, bytes);
    if (!text) {
        message = opening + "这不是Zirkelow实验文件，或者文件已经损坏，或者它是用另一个密钥保存的。";
        return 0;
    }
    std::string reason;
    if (!readExperimentText(*text, out, reason)) {
        message = opening + reason;
        return 0;
    }
    // Cleared on success, so a caller never sees a message left from an earlier attempt.
    message.clear();
    return 1;
}

int writeExperimentFile(const std::string& path, std::string_view key)
{
    return platform::writeFile(path, encipherExperimentText(buildExperimentText(), key)) ? 1 : 0;
}
