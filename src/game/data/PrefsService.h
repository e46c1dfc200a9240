#pragma once

#include "base/Namespace.h"

#include <limits>
#include <string>

namespace brisklane::game {

/// The game's typed view of the preferences.
class IPrefsService {
public:
    virtual ~IPrefsService() = default;

    /// A stored integer outside `minimum`..`maximum` is damaged, and reads as the backup's or as missing.
    [[nodiscard]] virtual int GetInt(const std::string& key, int defaultValue, int minimum, int maximum) const = 0;
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue) const {
        return GetInt(key, defaultValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    virtual void SetInt(const std::string& key, int value) = 0;
    [[nodiscard]] virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    [[nodiscard]] virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    /// The other modules' keys too.
    virtual void DeleteAll() = 0;
};

/// Deletions are saved at once; other changes when the store sees fit.
class CustomPlayerPrefsService final : public IPrefsService {
public:
    using IPrefsService::GetInt;
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue, int minimum, int maximum) const override;
    void SetInt(const std::string& key, int value) override;
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;
    [[nodiscard]] bool GetBool(const std::string& key, bool defaultValue) const override;
    void SetBool(const std::string& key, bool value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
};

} // namespace brisklane::game
