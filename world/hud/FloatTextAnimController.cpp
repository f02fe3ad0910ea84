#include "world/hud/FloatTextAnimController.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "world/entities/HeadInfoMgr.h"

namespace zt {

ZT_SCRIPT(FloatTextAnimController, engine::MonoBehaviour) {}

void FloatTextAnimController::SetAnimClip(const std::string& name) {
    clip_ = Singleton<HeadInfoMgr>::GetInstance()->GetFloatTextAnimClip(name);
}

void FloatTextAnimController::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void FloatTextAnimController::Play() {
    time_ = 0.0f;
    playing_ = clip_ != nullptr;
}

bool FloatTextAnimController::IsAnimEnd() const { return !playing_ || time_ >= clip_->length; }

void FloatTextAnimController::Update() {
    if (playing_) time_ += engine::Time::deltaTime();
}

}  // namespace zt
