#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// The locale a message is quoted for, LC_ALL, set for as long as it lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* locale)
    {
        if (const char* const was = std::getenv("LC_ALL"); was != nullptr) {
            saved_ = was;
        }
        setenv("LC_ALL", locale, 1);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
    ~ScopedLocale()
    {
        if (saved_) {
            setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

private:
    std::optional<std::string> saved_;
};
