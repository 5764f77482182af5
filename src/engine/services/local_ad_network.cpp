/*
 * Plays an ad network from folders of pictures, drawing the ads on its own overlay canvases. A
 * manager owns one banner and at most one full-screen view. Show checks IsReady, takes the next
 * picture, builds the view and queues the opening event; a routine then reveals the close button
 * and later marks a rewarded ad as watched, which Close reads. The banner reports impressions
 * through its manager, so all ads share one count and one revenue total. The interstitial interval
 * lives in the network.
 */
#include "engine/services/local_ad_network.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content_files.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr int kOverlayOrder = 32767;  // over every canvas of the game, as a vendor's view would be
// Both scale with the canvas: at a height of 1000 the banner is 90 high and 90 * 6.4 = 576 wide.
constexpr float kBannerHeightShare = 0.09f;
constexpr float kBannerAspect = 6.4f;  // 320 by 50
constexpr Color kShade{0.05f, 0.08f, 0.12f, 0.92f};
constexpr Color kButton{1, 1, 1, 0.9f};

// A missing folder gives an empty list, which leads to no fill. Directory order is unspecified, so
// the sort is what makes the turns repeatable.
std::vector<std::filesystem::path> PicturesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return found;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string suffix = entry.path().extension().string();
    if (entry.is_regular_file() && (suffix == ".png" || suffix == ".jpg" || suffix == ".jpeg" || suffix == ".webp")) {
      found.push_back(entry.path());
    }
  }
  std::ranges::sort(found);
  return found;
}

/// Reads the next of the pictures, in turn; none when it cannot be read.
std::shared_ptr<Picture> NextPicture(const std::vector<std::filesystem::path>& pictures, size_t& turn) {
  if (pictures.empty()) return nullptr;
  // The turn moves on even if the read fails, so the next call tries the following file. With two
  // pictures, turns 0, 1 and 2 pick files 0, 1 and 0.
  const auto& file = pictures[turn++ % pictures.size()];
  try {
    return Picture::FromBytes(ReadWholeFile(file), file.string());
  } catch (const std::exception& error) {
    Log::Warning("The local ad network cannot show {}: {}", file.string(), error.what());
    return nullptr;
  }
}

Ref<Object> OverlayCanvas(std::string name) {
  const Ref<RectTransform> root = RectTransform::Create(std::move(name), nullptr);
  root->GetObject().KeepAcrossScenes();
  root->GetObject().Add<Canvas>(CanvasMode::Overlay)->SetOrder(kOverlayOrder);
  return &root->GetObject();
}

Ref<Text> Label(Ref<Object> parent, std::string words, Anchors anchors, Vec2 size, Color color) {
  const Ref<RectTransform> rect = RectTransform::Create("Label", parent, anchors);
  rect->SetSizeDelta(size);
  if (anchors.min == anchors.max) {  // a corner: the label lies inside it
    // The pivot sits on the anchor and the offset points inward: anchors at (0, 1) give an offset
    // of (12, -8).
    rect->SetPivot(anchors.min);
    rect->SetAnchoredPosition({anchors.min.x > 0.5f ? -12.f : 12.f, anchors.min.y > 0.5f ? -8.f : 8.f});
  }
  const Ref<Text> text = rect->GetObject().Add<Text>();
  text->SetText(std::move(words));
  TextStyle style = text->Style();
  style.color = color;
  style.size = size.y * 0.6f;
  text->SetStyle(style);
  return text;
}

// Builds its view on the first successful SetActive and afterwards only hides or shows it, so it
// keeps one picture. In Fail mode it is never ready, and activating it reports "no fill".
class LocalBannerView final : public BannerView {
 public:
  LocalBannerView(AdSize size, std::vector<std::filesystem::path> pictures, LocalAdNetwork::Mode mode,
                  std::function<AdImpression()> impression)
      : BannerView(size), _pictures(std::move(pictures)), _mode(mode), _impression(std::move(impression)) {}

  ~LocalBannerView() override {
    if (_view) Destroy(_view);
  }

  bool IsReady() const override { return _mode == LocalAdNetwork::Mode::Fill && !_pictures.empty(); }

  Rect PixelRect() const override { return _strip ? _strip->ScreenRect() : Rect(); }

  void SetActive(bool active) override {
    if (!active) {
      if (_view) _view->SetActive(false);
      return;
    }
    if (!IsReady()) {
      CallOnMainThread({_lifetime, [this] { events.failedToLoad.Raise("no fill"); }});
      return;
    }
    if (!_view) Build();
    _view->SetActive(true);
    Place();
    // Each activation counts as an impression, even when the banner was already visible.
    CallOnMainThread({_lifetime, [this] { events.opening.Raise(_impression()); }});
  }

  void SetPosition(AdPosition position) override {
    BannerView::SetPosition(position);
    if (_view) Place();
  }

 private:
  void Build() {
    _view = OverlayCanvas("LocalBanner");
    const Ref<RectTransform> strip = RectTransform::Create("Banner", _view);
    _strip = strip;
    const Ref<Image> image = strip->GetObject().Add<Image>(NextPicture(_pictures, _turn));
    image->SetColor(kWhite);
    Label(&strip->GetObject(), "Ad", Anchors::At(Anchor::TopLeft), {60, 30}, kWhite);
  }

  void Place() {
    if (!_strip) return;
    const int code = static_cast<int>(Position());
    // The remainder by three picks the column: 0 is the centre, 1 the left, 2 the right. Codes
    // from 3 up go to the bottom, so code 4 gives column 0 and row 0, the bottom left.
    const float column = code % 3 == 0 ? 0.5f : code % 3 == 1 ? 0.f : 1.f;
    const float row = code >= 3 ? 0.f : 1.f;
    const Vec2 anchor{column, row};
    _strip->SetAnchors({anchor, anchor});
    _strip->SetPivot(anchor);
    _strip->SetAnchoredPosition({0, 0});
    const float screenHeight = _view->Get<RectTransform>()->Size().y;
    const float height = screenHeight * kBannerHeightShare;
    _strip->SetSizeDelta({height * kBannerAspect, height});
  }

  std::vector<std::filesystem::path> _pictures;
  LocalAdNetwork::Mode _mode;
  std::function<AdImpression()> _impression;
  Owner _lifetime;
  Ref<Object> _view;
  Ref<RectTransform> _strip;
  size_t _turn = 0;
};

class LocalAdManager final : public AdManager {
 public:
  LocalAdManager(LocalAdNetwork& network, const LocalAdNetwork::Options& options)
      : _network(network),
        _options(options),
        _interstitials(PicturesIn(options.folder / "interstitial")),
        _rewarded(PicturesIn(options.folder / "rewarded")) {
    if (_rewarded.empty()) _rewarded = _interstitials;
    _banner = std::make_unique<LocalBannerView>(AdSize::Banner, PicturesIn(options.folder / "banner"), options.mode,
                                                [this] { return Impression(AdType::Banner); });
  }

  ~LocalAdManager() override {
    if (_view) Destroy(_view);
  }

  // A full-screen ad on display makes every type unready until Close clears _view, so ads cannot
  // stack. In Fail mode full-screen ads may still look ready, and the failure comes from Show.
  bool IsReady(AdType type) const override {
    if (_options.mode == LocalAdNetwork::Mode::NoFill || !IsEnabled(type) || _view) return false;
    if (type == AdType::Interstitial)
      return !_interstitials.empty() && Time::Now(Clock::Real) >= _network.NextInterstitialTime();
    if (type == AdType::Rewarded) return !_rewarded.empty();
    return _banner->IsReady();
  }

  void Show(AdType type) override {
    if (!IsReady(type) || _options.mode == LocalAdNetwork::Mode::Fail) {
      const std::string why = _options.mode == LocalAdNetwork::Mode::Fail ? "told to fail" : "no ad is ready";
      CallOnMainThread({_lifetime, [this, type, why] { Events(type).failedToShow.Raise(why); }});
      return;
    }
    const auto picture = NextPicture(type == AdType::Rewarded ? _rewarded : _interstitials, _turn);
    if (!picture) {
      CallOnMainThread({_lifetime, [this, type] { Events(type).failedToShow.Raise("the picture cannot be read"); }});
      return;
    }
    BuildFullScreen(type, picture);
    // Restarted only once the view is built, so a picture that cannot be read costs no waiting
    // time.
    if (type == AdType::Interstitial) _network.RestartInterstitialInterval();
    CallOnMainThread({_lifetime, [this, type] { Events(type).opening.Raise(Impression(type)); }});
  }

  BannerView& Banner(AdSize /*size*/) override { return *_banner; }
  bool IsTestAdMode() const override { return true; }

 private:
  // Counts as well as describes, so it must run once per impression. At 0.002 each, the third call
  // gives depth 3, a lifetime revenue of 0.006 and an id ending in "-3".
  AdImpression Impression(AdType type) {
    ++_depth;
    _revenue += _options.revenuePerImpression;
    return {.type = type,
            .network = "Local",
            .creativeId = fmt::format("{}-{}", EnumName(type), _depth),
            .lifetimeRevenue = _revenue,
            .impressionDepth = _depth};
  }

  void BuildFullScreen(AdType type, std::shared_ptr<Picture> picture) {
    _view = OverlayCanvas("LocalAd");
    const Ref<RectTransform> shade = RectTransform::Create("Shade", _view, Anchors::Fill());
    shade->GetObject().Add<Image>()->SetColor(kShade);
    const Ref<RectTransform> art = RectTransform::Create("Picture", _view, {{0.1f, 0.1f}, {0.9f, 0.9f}});
    const Ref<Image> image = art->GetObject().Add<Image>(std::move(picture));
    image->SetKeepAspect(true);
    Label(_view, type == AdType::Rewarded ? "Reward ad" : "Ad", Anchors::At(Anchor::TopLeft), {200, 50}, kWhite);

    const Ref<RectTransform> close = RectTransform::Create("Close", _view, Anchors::At(Anchor::TopRight));
    close->SetPivot({1, 1});
    close->SetAnchoredPosition({-20, -20});
    close->SetSizeDelta({110, 110});
    close->GetObject().Add<Image>()->SetColor(kButton);
    // The height of 110 serves to set the text size, 110 * 0.6 = 66; the zero size delta then fits
    // the label to the button.
    Label(&close->GetObject(), "X", Anchors::Fill(), {110, 110}, kBlack)->GetRect().SetSizeDelta({0, 0});
    const Ref<Button> button = close->GetObject().Add<Button>();
    button->OnClick().Add({_lifetime, [this, type] { Close(type); }});
    close->GetObject().SetActive(false);
    _shownAt = Time::Now(Clock::Real);
    _watched = false;
    StartRoutine(_view, [](LocalAdManager* self, Ref<Object> closeButton, AdType kind) -> Routine {
      co_await RealSeconds(self->_options.closableAfter);
      closeButton->SetActive(true);
      if (kind != AdType::Rewarded) co_return;
      // Waits only for the remainder: with 2 and 5 seconds, the button appears at 2 and the reward
      // is earned at 5. If rewardAfter is the smaller, the extra wait is 0.
      co_await RealSeconds(std::max(0.f, self->_options.rewardAfter - self->_options.closableAfter));
      self->_watched = true;
    }(this, &close->GetObject(), type));
  }

  // Clears _view before raising the events, so that a handler no longer finds this ad in the way
  // of the next. A second call finds no view and does nothing. An ad closed before its reward is
  // earned raises closed alone.
  void Close(AdType type) {
    if (!_view) return;
    Destroy(_view);
    _view = nullptr;
    if (type == AdType::Rewarded && _watched) Events(type).completed.Raise();
    Events(type).closed.Raise();
  }

  // Held by reference, so the network must outlive its managers, which read and restart its
  // interval.
  LocalAdNetwork& _network;
  LocalAdNetwork::Options _options;
  std::vector<std::filesystem::path> _interstitials;
  std::vector<std::filesystem::path> _rewarded;
  std::unique_ptr<LocalBannerView> _banner;
  Owner _lifetime;
  Ref<Object> _view;
  size_t _turn = 0;
  int _depth = 0;
  double _revenue = 0;
  float _shownAt = 0;
  bool _watched = false;
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(Options options) : _options(std::move(options)) {
  // NextInterstitialTime reads the interval from settings, so a later change there takes effect at
  // once.
  settings.interstitialInterval = _options.interstitialInterval;
}

AdPreset LocalAdNetwork::Preset() const { return {.allowedTypes = 7, .managerCount = 1, .bannerSize = AdSize::Banner}; }

std::shared_ptr<AdManager> LocalAdNetwork::Start(const AdManagerOptions& options, Action started) {
  auto manager = std::make_shared<LocalAdManager>(*this, _options);
  for (const AdType type : EnumValues<AdType>()) {
    manager->SetEnabled(type, (options.enabledTypes >> static_cast<int>(type) & 1) != 0);
  }
  CallOnMainThread(std::move(started));
  return manager;
}

void LocalAdNetwork::RestartInterstitialInterval() { _intervalStart = Time::Now(Clock::Real); }

// With a start of 100 and an interval of 60, the answer is 160. Until the first restart the start
// lies far in the past, so there is no wait.
float LocalAdNetwork::NextInterstitialTime() const {
  return _intervalStart + static_cast<float>(settings.interstitialInterval);
}

}  // namespace engine
