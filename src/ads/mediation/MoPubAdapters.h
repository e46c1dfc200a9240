/*
 * Models the ad networks behind MoPub as adapters with a common base. The base holds the fixed
 * traits of a network and the rule for choosing between remote and local keys; a subclass adds its
 * local keys, an accessor for each and the map that is built from them. The only state that
 * changes the outcome from outside is `abTestKeysData`, which the accessors read at each call.
 * Types, modules and platforms are sets of bits and are compared with `SharesBit`.
 */
#pragma once

#include "ads/manager/AdModules.h"
#include "ads/mediation/MoPubAbTestKeysData.h"
#include "base/OrderedMap.h"

namespace brisklane::ads {

/// A network, or a set of networks.
enum class MoPubAdapterType {
    // One bit for each network. A new one needs a power of two that is still free: 3, for example,
    // would mean AdColony and AdMob together.
    AdColony = 1,
    AdMob = 2,
    Applovin = 4,
    Chartboost = 8,
    Facebook = 16,
    IronSource = 32,
    Vungle = 128,
    EngineAds = 256,
    Mintegral = 512,
    TikTok = 1024,
    // As an int, -1 has all its bits set, so it shares a bit with any network.
    All = -1,
};
void Describe(TypeBuilder<MoPubAdapterType>& type);

// `Both` is 1 | 2 = 3 and so matches either platform; `None` matches nothing, not even itself.
enum class MoPubAdapterPlatform { None = 0, Ios = 1, Android = 2, Both = Ios | Android };

// True for a partial overlap: 3 and 2 share a bit, 1 and 2 do not. Scoped enums have no `&` of
// their own, hence the casts.
template <class Flags>
[[nodiscard]] constexpr bool SharesBit(Flags a, Flags b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// Marks an adapter's field for an editor.
struct AdapterAttribute {
    MoPubAdapterType adapterType;
};

/// The configuration of one mediated network. Each key's accessor prefers the value of the attached A/B record.
class MoPubAdapter {
public:
    using Configuration = OrderedMap<std::string, std::string>;

    // Lets an adapter be destroyed through a pointer to the base.
    virtual ~MoPubAdapter() = default;

    // Builds a new map at each call, so a map taken earlier does not follow a record that is
    // attached later.
    [[nodiscard]] virtual Configuration AdapterDictionaryInfo() const = 0;
    [[nodiscard]] MoPubAdapterType GetAdapterType() const { return network.type; }
    [[nodiscard]] AdModule AdapterModule() const { return network.modules; }
    // Static, so the answer is the same for all adapters and a subclass cannot override it.
    [[nodiscard]] static MoPubAdapterPlatform GetAdapterPlatform() { return MoPubAdapterPlatform::Both; }
    [[nodiscard]] bool IsAdapterSupported(AdModule adType, MoPubAdapterPlatform adapterPlatform) const;
    [[nodiscard]] std::string
    GetAdapterConfigurationClassName(MoPubAdapterPlatform adapterPlatform = MoPubAdapterPlatform::Android) const;

    // Returns a reference to one of its arguments, which must therefore outlive the use of the
    // result; `Key` copies it at once. With "" and "abc" it gives "abc", with "x" and "abc" it
    // gives "x".
    [[nodiscard]] static const std::string& GetValidKey(const std::string& remoteKey, const std::string& defaultKey) {
        return remoteKey.empty() ? defaultKey : remoteKey;
    }

    // Null until someone attaches a record, and until then the accessors give the local values. It
    // is const and shared, so one record can serve all the adapters.
    std::shared_ptr<const MoPubAbTestKeysData> abTestKeysData;

protected:
    using Keys = MoPubAbTestKeysData;

    // The traits that a subclass fixes in its constructor, in this order, as the constructors fill
    // them by position.
    struct Network {
        MoPubAdapterType type;
        AdModule modules;
        // The views do not own their text. The adapters pass string literals, which last as long
        // as the program; a temporary string would not do.
        std::string_view androidClass;
        std::string_view otherClass;
    };

    explicit MoPubAdapter(const Network& network) : network(network) {}
    [[nodiscard]] std::string Key(std::string Keys::*remote, const std::string& local) const;

private:
    // Private, so subclasses too read it through the getters, and nothing here changes it after
    // construction.
    Network network;
};

/// An adapter that the SDK does not know by itself, so its class name is sent separately.
class CustomMoPubAdapter : public MoPubAdapter {
protected:
    using MoPubAdapter::MoPubAdapter;
};

class AdColonyMoPubAdapter final : public MoPubAdapter {
public:
    AdColonyMoPubAdapter();
    static void Describe(TypeBuilder<AdColonyMoPubAdapter>& type);

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
    [[nodiscard]] std::string AppId() const { return Key(&Keys::adColonyMoPubAdapterAppId, appId); }
    [[nodiscard]] std::vector<std::string> AllZoneIds() const;

private:
    std::string appId;
    // Used without a record, or when the record has no list. The remote list replaces it as a
    // whole; the two are never merged.
    std::vector<std::string> allZoneIds;
};

class AdMobMoPubAdapter final : public MoPubAdapter {
public:
    AdMobMoPubAdapter();
    static void Describe(TypeBuilder<AdMobMoPubAdapter>& type);

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
    [[nodiscard]] std::string ApplicationId() const {
        return Key(&Keys::adMobMoPubAdapterApplicationId, applicationId);
    }
    /// An attached record always wins, also with false.
    [[nodiscard]] bool Npa() const { return abTestKeysData ? abTestKeysData->adMobMoPubAdapterNpa : npa; }

private:
    std::string applicationId;
    // Counts only while no record is attached.
    bool npa = false;
};

class ApplovinMoPubAdapter final : public MoPubAdapter {
public:
    ApplovinMoPubAdapter();
    static void Describe(TypeBuilder<ApplovinMoPubAdapter>& type);

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
    [[nodiscard]] std::string SdkKey() const { return Key(&Keys::applovinMoPubAdapterSdkKey, sdkKey); }

private:
    std::string sdkKey;
};

class ChartboostMoPubAdapter final : public MoPubAdapter {
public:
    ChartboostMoPubAdapter();
    static void Describe(TypeBuilder<ChartboostMoPubAdapter>& type);

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
    [[nodiscard]] std::string AppId() const { return Key(&Keys::chartboostMoPubAdapterAppId, appId); }
    // Falls back independently of `AppId`, so the two can come from different sources.
    [[nodiscard]] std::string AppSignature() const {
        return Key(&Keys::chartboostMoPubAdapterAppSignature, appSignature);
    }

private:
    std::string appId;
    std::string appSignature;
};

// Has no keys, and so neither accessors nor a `Describe`; an attached record has no effect on it.
class FacebookMoPubAdapter final : public MoPubAdapter {
public:
    FacebookMoPubAdapter();

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
};

class IronSourceMoPubAdapter final : public MoPubAdapter {
public:
    IronSourceMoPubAdapter();
    static void Describe(TypeBuilder<IronSourceMoPubAdapter>& type);

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
    [[nodiscard]] std::string ApplicationKey() const {
        return Key(&Keys::ironSourceMoPubAdapterApplicationKey, applicationKey);
    }

private:
    std::string applicationKey;
};

class MintegralMoPubAdapter final : public MoPubAdapter {
public:
    MintegralMoPubAdapter();
    static void Describe(TypeBuilder<MintegralMoPubAdapter>& type);

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
    [[nodiscard]] std::string AppId() const { return Key(&Keys::mintegralMoPubAdapterAppId, appId); }
    // Chosen apart from `AppId`, by the same rule.
    [[nodiscard]] std::string AppKey() const { return Key(&Keys::mintegralMoPubAdapterAppKey, appKey); }

private:
    std::string appId;
    std::string appKey;
};

class EngineAdsMoPubAdapter final : public MoPubAdapter {
public:
    EngineAdsMoPubAdapter();
    static void Describe(TypeBuilder<EngineAdsMoPubAdapter>& type);

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
    [[nodiscard]] std::string GameId() const { return Key(&Keys::engineAdsMoPubAdapterGameId, gameId); }

private:
    std::string gameId;
};

class VungleMoPubAdapter final : public MoPubAdapter {
public:
    VungleMoPubAdapter();
    static void Describe(TypeBuilder<VungleMoPubAdapter>& type);

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
    // Returns a copy, so the text stays valid if the record is replaced afterwards.
    [[nodiscard]] std::string AppId() const { return Key(&Keys::vungleMoPubAdapterAppId, appId); }

private:
    std::string appId;
};

// The one adapter here that derives from `CustomMoPubAdapter`, so a check of the type, such as a
// `dynamic_cast`, tells it apart from the others.
class TikTokMoPubAdapter final : public CustomMoPubAdapter {
public:
    TikTokMoPubAdapter();
    static void Describe(TypeBuilder<TikTokMoPubAdapter>& type);

    [[nodiscard]] Configuration AdapterDictionaryInfo() const override;
    [[nodiscard]] std::string AppKey() const { return Key(&Keys::tikTokMoPubAdapterAppKey, appKey); }

private:
    // The local fallback for `AppKey`, registered under the same name by `Describe`.
    std::string appKey;
};

} // namespace brisklane::ads
