#pragma once
// Test support: temporary folders, and NIMBREL_K5_PORT_DIR naming one of them so that COMn leads
// only where a test links it. No Qt here: the port layer's tests use it too.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <stdlib.h>

// A fresh folder, removed with all it holds when the object goes.
class TTempFolder {
public:
    TTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "k5-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        Folder = pattern;
    }
    ~TTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder; }

private:
    std::filesystem::path Folder;
};

// NIMBREL_K5_PORT_DIR names a fresh folder while the object lives; it is put back as it was after.
class TPortFolder {
public:
    TPortFolder()
    {
        if (const char* previous = std::getenv(Variable))
            Previous = previous;
        setenv(Variable, Folder.Path().c_str(), 1);
    }
    ~TPortFolder()
    {
        if (Previous)
            setenv(Variable, Previous->c_str(), 1);
        else
            unsetenv(Variable);
    }
    TPortFolder(const TPortFolder&) = delete;
    TPortFolder& operator=(const TPortFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder.Path(); }

    // COMn becomes a link to `target`.
    void Link(int comNumber, const std::string& target) const
    {
        std::filesystem::create_symlink(target, Folder.Path() / ("COM" + std::to_string(comNumber)));
    }

private:
    static constexpr const char* Variable = "NIMBREL_K5_PORT_DIR";
    TTempFolder Folder;
    std::optional<std::string> Previous;
};
