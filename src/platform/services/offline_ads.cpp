#include "platform/services/offline_ads.hpp"

#include <algorithm>
#include <functional>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/log.hpp"

namespace platform {
namespace {

// Sizes in world units, from the sprites' pixel sizes at 36 pixels a unit.
constexpr Vec2 kBannerSize{720.0f / 36.0f, 112.0f / 36.0f};
constexpr Vec2 kInterstitialSize{720.0f / 36.0f, 1280.0f / 36.0f};
constexpr float kCloseSize = 64.0f / 36.0f;
constexpr float kCloseMargin = 0.5f;

/// The panel object of an advert while it lives. The engine may destroy the object first (when the
/// engine itself ends); its anchor then clears the slot, so the advert never touches a dead object.
using PanelSlot = std::shared_ptr<SceneObject*>;

/// Keeps an advert panel fitted to the main camera's view: a banner strip at the bottom or top edge,
/// or a dark panel filling the whole view with its close control in the top-right corner and the advert's
/// picture as large as it fits in the middle, in its own proportions.
class OfflineAdAnchor : public Component {
public:
    enum class Fit { Strip, FullView };

    OfflineAdAnchor(PanelSlot slot, Fit fit) : slot_(std::move(slot)), fit_(fit) {}

    AdPosition edge = AdPosition::Bottom;

    void place() {
        const Camera* camera = Camera::main();
        if (!camera) return;
        const Vec3 eye = camera->gameObject().position();
        const auto [halfWidth, halfHeight] = camera->halfExtents();
        SceneObject& panel = gameObject();
        if (fit_ == Fit::Strip) {
            const float inset = halfHeight - kBannerSize.y / 2;
            panel.setPosition({eye.x, edge == AdPosition::Bottom ? eye.y - inset : eye.y + inset, 0});
            return;
        }
        panel.setPosition({eye.x, eye.y, 0});
        const Vec2 view{2 * halfWidth, 2 * halfHeight};
        panel.get<SpriteRenderer>()->size = view;
        panel.get<TapTarget>()->size = view;
        if (SceneObject* picture = panel.findChild(kOfflinePictureObject)) {
            const float fit = std::min(view.x / kInterstitialSize.x, view.y / kInterstitialSize.y);
            picture->get<SpriteRenderer>()->size = {kInterstitialSize.x * fit, kInterstitialSize.y * fit};
        }
        if (SceneObject* close = panel.findChild(kOfflineCloseObject)) {
            const float corner = kCloseMargin + kCloseSize / 2;
            close->setLocalPosition({halfWidth - corner, halfHeight - corner, 0});
        }
    }

protected:
    void Update() override { place(); }
    void OnDestroy() override { *slot_ = nullptr; }

private:
    PanelSlot slot_;
    Fit fit_;
};

/// A hidden root object that survives scene loads, drawn with `sprite` and taking every tap on it.
PanelSlot makePanel(std::string_view name, Sprite sprite, Vec2 size, int order, OfflineAdAnchor::Fit fit) {
    SceneObject& panel = engine().CreateObject(std::string(name));
    panel.SetActive(false);
    panel.DontDestroyOnLoad();
    auto slot = std::make_shared<SceneObject*>(&panel);
    panel.addComponent<SpriteRenderer>(std::move(sprite), size, order);
    TapTarget::box(panel, size, order);
    panel.addComponent<OfflineAdAnchor>(slot, fit);
    return slot;
}

void showPanel(const PanelSlot& slot, bool shown) {
    SceneObject* panel = *slot;
    if (!panel) return;
    panel->SetActive(shown);
    if (shown) panel->get<OfflineAdAnchor>()->place();
}

void destroyPanel(const PanelSlot& slot) {
    if (*slot) engine().Destroy(**slot);
}

/// Runs `event` on the main thread `seconds` from now, unless the advert that asked is gone by then.
void deliverLater(const std::shared_ptr<bool>& alive, double seconds, std::function<void()> event) {
    engine().Post(
        [alive = std::weak_ptr<bool>(alive), event = std::move(event)] {
            if (alive.lock()) event();
        },
        seconds);
}

class OfflineBanner : public BannerView {
public:
    OfflineBanner(std::shared_ptr<OfflineAdsSettings> settings, AdPosition position)
        : settings_(std::move(settings)), panel_(makePanel(kOfflineBannerObject, settings_->bannerSprite, kBannerSize,
                                                           kOfflineBannerOrder, OfflineAdAnchor::Fit::Strip)) {
        SetPosition(position);
    }
    ~OfflineBanner() override { destroyPanel(panel_); }

    void LoadAd() override {
        const bool fail = settings_->failLoads;
        deliverLater(alive_, settings_->loadDelaySeconds, [this, fail] {
            if (fail) {
                if (OnAdFailedToLoad) OnAdFailedToLoad(std::string(kOfflineNoFillMessage));
            } else if (OnAdLoaded) {
                OnAdLoaded();
            }
        });
    }

    void Show() override { showPanel(panel_, true); }

    void SetPosition(AdPosition position) override {
        SceneObject* panel = *panel_;
        if (!panel) return;
        auto* anchor = panel->get<OfflineAdAnchor>();
        anchor->edge = position;
        anchor->place();
    }

private:
    std::shared_ptr<OfflineAdsSettings> settings_;
    PanelSlot panel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class OfflineInterstitial : public InterstitialAd {
public:
    explicit OfflineInterstitial(std::shared_ptr<OfflineAdsSettings> settings)
        : settings_(std::move(settings)),
          panel_(makePanel(kOfflineInterstitialObject, settings_->interstitialSprite, {1, 1}, kOfflineInterstitialOrder,
                           OfflineAdAnchor::Fit::FullView)) {
        // The panel draws the picture stretched over the whole view and tinted black: a plain dark backdrop.
        (*panel_)->get<SpriteRenderer>()->color = Color{0, 0, 0, 1};
        engine()
            .CreateObject(std::string(kOfflinePictureObject), *panel_)
            .addComponent<SpriteRenderer>(settings_->interstitialSprite, kInterstitialSize,
                                          kOfflineInterstitialOrder + 1);
        SceneObject& close = engine().CreateObject(std::string(kOfflineCloseObject), *panel_);
        close.addComponent<SpriteRenderer>(settings_->closeSprite, Vec2{kCloseSize, kCloseSize},
                                           kOfflineInterstitialOrder + 2);
        TapTarget::circle(close, kCloseSize / 2, kOfflineInterstitialOrder + 2);
        close.addComponent<Button>().onClick = [this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.lock()) Close();
        };
    }
    ~OfflineInterstitial() override {
        if (showing_ && *panel_) engine().input().setBackCatcher(nullptr);
        destroyPanel(panel_);
    }

    void LoadAd() override {
        const bool fail = settings_->failLoads;
        deliverLater(alive_, settings_->loadDelaySeconds, [this, fail] {
            if (fail) {
                if (OnAdFailedToLoad) OnAdFailedToLoad(std::string(kOfflineNoFillMessage));
                return;
            }
            loaded_ = true;
            if (OnAdLoaded) OnAdLoaded();
        });
    }

    /// Shows a loaded advert once; an advert that is not loaded, or already shown, stays as it is.
    void Show() override {
        if (!loaded_ || showing_) return;
        loaded_ = false;
        showing_ = true;
        showPanel(panel_, true);
        // The back key closes the advert and does nothing else.
        engine().input().setBackCatcher([this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.lock()) Close();
        });
    }

private:
    // The panel stays up, and keeps taking taps, until the frame's updates are over, so the tap on the
    // close control reaches nothing below it.
    void Close() {
        if (!showing_ || closing_) return;
        closing_ = true;
        deliverLater(alive_, 0, [this] {
            engine().input().setBackCatcher(nullptr);
            showPanel(panel_, false);
            showing_ = closing_ = false;
            if (OnAdClosed) OnAdClosed();
        });
    }

    std::shared_ptr<OfflineAdsSettings> settings_;
    PanelSlot panel_;
    bool loaded_ = false;
    bool showing_ = false;
    bool closing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace

OfflineAdsSdk::OfflineAdsSdk(const OfflineAdsSettings& settings)
    : settings_(std::make_shared<OfflineAdsSettings>(settings)) {}

void OfflineAdsSdk::Initialize(const std::string& appId) { logDebug("Offline adverts for application " + appId); }

std::unique_ptr<BannerView> OfflineAdsSdk::CreateBanner(const std::string&, AdPosition position) {
    return std::make_unique<OfflineBanner>(settings_, position);
}

std::unique_ptr<InterstitialAd> OfflineAdsSdk::CreateInterstitial(const std::string&) {
    return std::make_unique<OfflineInterstitial>(settings_);
}

} // namespace platform
