/*
 * Gives each test its own scratch folder, with files reached through file(); the folder and
 * everything in it is deleted when the object goes out of scope.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        // Putting two random numbers in the name makes a clash with a concurrent run unlikely.
        path_ = std::filesystem::temp_directory_path() / ("zk_app_test_" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is barred, so two objects never remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
