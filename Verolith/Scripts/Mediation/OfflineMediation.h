#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Verolith/Scripts/Mediation/IMediation.h"

#include <optional>

namespace Tavrenn::Verolith {

/// A mediation service that reaches no network. Its ads are a labelled banner and a labelled card, and pay nothing.
/// It runs on real time, since a full-screen ad stops the engine's clock.
class OfflineMediation final : public Component, public IMediation {
public:
    /// What is to go wrong, for trying out the handling of it; the debugger page sets these.
    struct Faults {
        bool loads = false;
        bool displays = false;
        bool consentForm = false;
    };

    void Describe(Fields& fields) override;

    std::string Name() const override { return "offline_mediation"; }
    void Initialize(MediationOptions options) override;
    void CreateBanner(const std::string& adUnitId, EBannerPosition position) override;
    void SetBannerPlacement(const std::string& placement) override;
    void SetBannerVisible(bool visible) override;
    void Load(EAdFormat format, const std::string& adUnitId) override;
    bool IsReady(EAdFormat format) const override;
    void Show(EAdFormat format) override;
    void ShowConsentForm(std::function<void(const std::string&)> onClosed) override;
    void ShowDebugger() override;

    const MediationOptions& Options() const { return _options; }
    /// The state of the service and of each format, a line each.
    std::string Report() const;

    Faults faults;

private:
    enum class EState { Off, Loading, Failed, Ready, Showing };

    struct AdUnit {
        EState state = EState::Off;
        std::string id;
        std::string placement;
    };

    void Awake() override;
    AdUnit& Unit(EAdFormat format) { return _units[static_cast<std::size_t>(format)]; }

    Task<> FinishInitializing();
    Task<> Fetch(EAdFormat format);
    Task<> Display(EAdFormat format);
    Task<> AskForConsent(std::function<void(const std::string&)> onClosed);
    void RefreshBanner();
    void PayImpression(EAdFormat format);
    void Trace(EAdFormat format, std::string_view what) const;

    float _latency = 0;       ///< Seconds that starting and loading take.
    float _rewardSeconds = 0; ///< How long a rewarded ad must be watched.
    MediationConfiguration _configuration;
    Ref<Button> _banner;
    Ref<SceneObject> _card;
    Ref<Button> _cardBody;
    Ref<Button> _cardClose;
    Ref<SceneObject> _rewardTimer;
    Ref<Image> _rewardProgress;
    Ref<SceneObject> _consentForm;
    Ref<Button> _consentAccept;
    Ref<Button> _consentDecline;
    Ref<SceneObject> _debugger;

    MediationOptions _options;
    bool _isInitialized = false;
    std::array<AdUnit, AdFormatCount> _units;
    bool _isBannerWanted = false;
    std::optional<EAdFormat> _onScreen;
    std::optional<bool> _consent;
};

}
