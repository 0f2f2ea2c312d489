#pragma once
// Test support: locales compiled with localedef, in a temporary folder of their own, and the environment
// that makes a program (or this process) use one of them. The machine's own locales are not touched.
//
//   TGeneratedLocales locales({"de_DE.UTF-8"});
//   TScopedLocale german(locales, "de_DE.UTF-8");   // LOCPATH and LC_ALL while it lives

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

class TGeneratedLocales {
public:
    // Each name is "<source>.UTF-8", compiled from /usr/share/i18n/locales/<source>. The folder holds
    // just these names; each is compiled once for the build's test runs (K5_TEST_LOCALE_CACHE), since
    // localedef takes seconds a locale, and the folder links to it.
    explicit TGeneratedLocales(const std::vector<std::string>& names)
    {
        Folder = MadeFolder(std::filesystem::temp_directory_path() / "k5-locales-XXXXXX");
        for (const std::string& name : names) {
            std::error_code ignored;
            std::filesystem::create_symlink(Compiled(K5_TEST_LOCALE_CACHE, name), Folder / name, ignored);
        }
    }
    ~TGeneratedLocales()
    {
        std::error_code ignored;
        if (!Folder.empty())
            std::filesystem::remove_all(Folder, ignored);
    }
    TGeneratedLocales(const TGeneratedLocales&) = delete;
    TGeneratedLocales& operator=(const TGeneratedLocales&) = delete;

    const std::filesystem::path& Path() const { return Folder; }
    bool Has(const std::string& name) const { return std::filesystem::exists(Folder / name / "LC_NUMERIC"); }

private:
    static std::filesystem::path MadeFolder(const std::filesystem::path& pattern)
    {
        std::string name = pattern.string();
        return mkdtemp(name.data()) ? std::filesystem::path(name) : std::filesystem::path();
    }

    static void Compile(const std::string& name, const std::filesystem::path& target)
    {
        const std::string source = name.substr(0, name.find('.'));
        const std::string command = "localedef -i " + source + " -f UTF-8 '" + target.string() + "' >/dev/null 2>&1";
        // localedef may answer 1 for warnings alone; what counts is the compiled locale.
        [[maybe_unused]] const int status = std::system(command.c_str());
    }

    // The locale `name` in `cache`, compiled there first where it is not yet: beside it, then renamed
    // into place whole, so that suites running at once never read a half-written one.
    static std::filesystem::path Compiled(const std::filesystem::path& cache, const std::string& name)
    {
        const std::filesystem::path compiled = cache / name;
        std::error_code ignored;
        if (std::filesystem::exists(compiled / "LC_NUMERIC"))
            return compiled;
        std::filesystem::create_directories(cache, ignored);
        const std::filesystem::path scratch = MadeFolder(cache / ("." + name + "-XXXXXX"));
        Compile(name, scratch / name);
        if (std::filesystem::exists(scratch / name / "LC_NUMERIC"))
            std::filesystem::rename(scratch / name, compiled, ignored); // another run may have been first
        std::filesystem::remove_all(scratch, ignored);
        return compiled;
    }

    std::filesystem::path Folder;
};

// Sets environment variables for this process while it lives and puts back what was there.
class TScopedEnvironment {
public:
    explicit TScopedEnvironment(const std::vector<std::pair<std::string, const char*>>& values)
    {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name.c_str());
            Saved.push_back({name, before != nullptr, before ? before : ""});
            if (value)
                setenv(name.c_str(), value, 1);
            else
                unsetenv(name.c_str());
        }
    }
    ~TScopedEnvironment()
    {
        for (auto it = Saved.rbegin(); it != Saved.rend(); ++it) {
            if (it->Present)
                setenv(it->Name.c_str(), it->Value.c_str(), 1);
            else
                unsetenv(it->Name.c_str());
        }
    }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    struct TSaved {
        std::string Name;
        bool Present;
        std::string Value;
    };
    std::vector<TSaved> Saved;
};

// LOCPATH names the generated locales and LC_ALL the one given, while it lives.
class TScopedLocale : public TScopedEnvironment {
public:
    TScopedLocale(const TGeneratedLocales& locales, const char* name)
        : TScopedEnvironment({{"LOCPATH", locales.Path().c_str()}, {"LC_ALL", name}})
    {
    }
};
