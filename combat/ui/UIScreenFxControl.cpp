/*
 * Plays screen effects on pooled objects and keeps two lists, the effects on display and the
 * requests that wait. AddUIScreenFxInfo either queues a request or hands it to PlayScreenFxAtOnce,
 * which plays its sound, takes an object from the pool, puts it under an anchor and starts it. An
 * effect that has ended comes back through Add2Cache, which returns it to the pool and, once
 * nothing is on display, starts the next waiting request.
 */
#include "combat/ui/UIScreenFxControl.h"

#include <charconv>
#include <cstdint>

#include "combat/ui/UIScreenFxInfo.h"
#include "core/ComponentPool.h"
#include "core/services/Sound.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UIScreenFxControl, engine::MonoBehaviour) { t.Field("anchors", &UIScreenFxControl::anchors); }

namespace {
// The sound of an effect text: the part after the first ':' (up to the next
// one) read as a whole decimal number; 0 when there is none or it does not read.
std::int32_t SoundIdOf(const std::string& fxSpec, std::string& effectName) {
    const size_t colon = fxSpec.find(':');
    // With no colon the position is npos, and substr keeps the whole text as the name.
    effectName = fxSpec.substr(0, colon);
    if (colon == std::string::npos) return 0;
    const size_t end = fxSpec.find(':', colon + 1);
    // For "fx_a:12:9" the colons are at 4 and 7, so the part is 7 - 4 - 1 = 2 characters long,
    // "12". Without a second colon npos as the length takes the rest.
    const std::string_view part = std::string_view(fxSpec).substr(colon + 1, end == std::string::npos ? end : end - colon - 1);
    std::int32_t id = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
    // from_chars stops at the first character that does not fit without reporting an error, so the
    // pointer test is what rejects "12a"; a number too large for 32 bits is rejected by ec.
    if (ec != std::errc() || ptr != part.data() + part.size()) return 0;
    return id;
}
}  // namespace

engine::Transform* UIScreenFxControl::get_tran() {
    if (!cachedTran) cachedTran = transform();
    return cachedTran.get();
}

void UIScreenFxControl::AddUIScreenFxInfo(const std::string& fxSpec, ScreenUIEffectPos pos, bool queued,
                                          bool checkDisable) {
    if (fxSpec.empty()) return;
    // A queued request with nothing on display plays at once, since the queue moves on only when
    // an effect ends.
    if (queued && !playingFx.empty()) {
        // Tested here to keep the request out of the queue, and again when it is played, because
        // the setting can change while it waits.
        if (checkDisable && get_disableScreenEffect()) return;
        fxQueue.push_back(ScreenFxInfo{fxSpec, pos, checkDisable});
        return;
    }
    PlayScreenFxAtOnce(fxSpec, pos, checkDisable);
}

void UIScreenFxControl::PlayScreenFxAtOnce(const std::string& fxSpec, ScreenUIEffectPos pos, bool checkDisable) {
    if (checkDisable && get_disableScreenEffect()) return;
    if (fxSpec.empty()) return;
    std::string effectName;
    // The sound starts before an object is asked for, so it is heard even when the pool gives
    // none.
    if (const std::int32_t soundId = SoundIdOf(fxSpec, effectName); soundId != 0)
        services::Sound().playSound(soundId);
    UIScreenFxInfo* fx = SingleBase<ComponentPool>::GetInstance()->GetMonoBehaviour<UIScreenFxInfo>();
    if (!fx) return;
    fx->gameObject()->SetActive(true);
    // Keeps each object in the list once: Add2Cache erases a single entry, and a leftover would
    // hold the queue back.
    bool listed = false;
    for (const auto& playing : playingFx) listed = listed || playing.get() == fx;
    if (!listed) playingFx.emplace_back(fx);
    fx->control = this;
    fx->SetParent(GetTransform(pos));
    fx->Play(effectName);
}

void UIScreenFxControl::PlayScreenFxQuene() {
    if (fxQueue.empty()) return;
    // Copied, because pop_front destroys the element before it is used.
    const ScreenFxInfo next = fxQueue.front();
    fxQueue.pop_front();
    PlayScreenFxAtOnce(next.fxSpec, next.pos, next.checkDisable);
}

void UIScreenFxControl::Add2Cache(UIScreenFxInfo* fx) {
    if (!fx) return;
    fx->Clear();
    // The entry must go before the empty test below, or the last effect would never release the
    // queue.
    for (auto it = playingFx.begin(); it != playingFx.end(); ++it) {
        if (it->get() != fx) continue;
        playingFx.erase(it);
        break;
    }
    SingleBase<ComponentPool>::GetInstance()->AddToCache(fx);
    if (playingFx.empty()) PlayScreenFxQuene();
}

engine::Transform* UIScreenFxControl::GetTransform(ScreenUIEffectPos pos) {
    if (pos >= 0 && static_cast<size_t>(pos) < anchors.size()) return anchors[static_cast<size_t>(pos)].get();
    return get_tran();
}

void UIScreenFxControl::OnClose() {
    // Returning the last one starts the first waiting request, which then
    // plays on outside the list and returns to the pool by itself.
    for (size_t i = playingFx.size(); i-- > 0;) {
        // Add2Cache changes the list during the loop, so the index is tested against its present
        // size.
        if (i >= playingFx.size()) continue;
        Add2Cache(playingFx[i].get());
    }
    playingFx.clear();
    fxQueue.clear();
}

void UIScreenFxControl::OnRemove() {
    // Runs first so that the objects it returns are in the pool when the pool is cleared.
    OnClose();
    SingleBase<ComponentPool>::GetInstance()->ClearPool<UIScreenFxInfo>();
    playingFx.clear();
}

}  // namespace zt
