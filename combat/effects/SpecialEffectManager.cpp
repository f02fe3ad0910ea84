/*
 * Plays the special effects attached to an animation effect set. The set's row lists special ids,
 * each id leads to a row with a description text, and the part before '#' picks the effect class
 * while the part after it is parsed by that class. The effect object exists only for the duration
 * of the call: it gets its entity id, parses, plays and is destroyed, so whatever must last is
 * handed to the camera shake or the entity. Parsing works on views into the description and copies
 * text only for the kind word and for log messages.
 */
#include "combat/effects/SpecialEffectManager.h"

#include <cctype>
#include <charconv>
#include <string>

#include "config/ConfAnimationFxSet.h"
#include "config/ConfSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/Debug.h"
#include "world/camera/TPCamera.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
template <class Row>
const Row* SheetRow(int id, const char* sheet) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<Row>(id, sheet, true);
}

// Empty parts are kept, so n separators give n + 1 parts and an empty text gives one empty part;
// callers rely on this when they check counts. The parts point into the given text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars rejects a leading plus, so "+5" is read as "5". A lone "+" is kept and then
    // fails as a number.
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    return text;
}

// Whole-text numbers only; never throws.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    text = Trim(text);
    if (text.empty()) return false;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "3x" fails, and so does "1.5" read as an int. On
    // failure the caller's variable keeps its old value.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

void LogParseError(const char* what, std::string_view text) {
    engine::Debug::LogError(std::string("SpecialEffectManager: ") + what + " is not a number in \"" + std::string(text) +
                            "\"");
}
}  // namespace

bool ShakeCameraSpecialEffect::Parse(std::string_view text) {
    if (text.empty()) return false;
    // Three empty slots, one per axis; an axis that no entry names stays null.
    shakeParams.assign(3, nullptr);
    for (std::string_view entry : Split(text, ',')) {
        // Tolerates a trailing or doubled comma.
        if (entry.empty()) continue;
        const std::vector<std::string_view> numbers = Split(entry, ':');
        if (numbers.size() < 5) return false;
        auto param = std::make_shared<CameraShakeParam>();
        float change = 0, delayMs = 0;
        int axis = 0;
        // The delay is read only when there are exactly six fields and is otherwise 0. The &&
        // chain stops at the first bad field.
        const bool read = ReadNumber(numbers[0], param->Amplitude) && ReadNumber(numbers[1], change) &&
                          ReadNumber(numbers[2], param->CycleCount) && ReadNumber(numbers[3], param->CycleDelta) &&
                          (numbers.size() != 6 || ReadNumber(numbers[5], delayMs)) && ReadNumber(numbers[4], axis);
        if (!read) {
            LogParseError("a shake value", entry);
            return false;
        }
        // The entry "10:200:3:-2:1:500" gives amplitude 10, three cycles, a CycleDelta of -2, 200
        // * 0.001 = 0.2 here and a delay of 0.5 seconds, stored in slot 1.
        param->AmpAcceleration = change * 0.001f;
        param->Delay = delayMs * 0.001f;
        // An axis outside 0 to 2 would index past the slots, so that entry is dropped and the
        // remaining ones are still read.
        if (axis < 0 || axis > 2) continue;
        // A later entry for the same axis replaces the earlier one.
        shakeParams[static_cast<std::size_t>(axis)] = std::move(param);
    }
    return true;
}

// Returns false without a camera or its shake component.
bool ShakeCameraSpecialEffect::Play() {
    TPCamera* camera = TPCamera::get_instance();
    CameraShake* shake = camera ? camera->GetCameraShake() : nullptr;
    if (!shake) return false;
    shake->PlayShake(shakeParams);
    return true;
}

bool TransformationSpecialEffect::Parse(std::string_view text) {
    if (text.empty()) return false;
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 2) return false;
    int id = 0, milliseconds = 0;
    if (!ReadNumber(parts[0], id)) {
        LogParseError("a transformation id", text);
        return false;
    }
    // Stored before the time is read, so the id survives a bad time.
    transformationId = id;
    if (!ReadNumber(parts[1], milliseconds)) {
        LogParseError("a transformation time", text);
        return false;
    }
    // Milliseconds to seconds: 1500 becomes 1.5.
    duringTime = static_cast<float>(milliseconds) / 1000.0f;
    return true;
}

// The entity is looked up by the id given through set_EntityID, which must therefore be called
// first.
bool TransformationSpecialEffect::Play() {
    CharacterEntity* entity = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(get_EntityID());
    if (!entity) {
        engine::Debug::LogError("SpecialEffectManager: no character to transform, entity " +
                                std::to_string(get_EntityID()));
        return false;
    }
    entity->Transformation(transformationId, duringTime);
    return true;
}

void SpecialEffectManager::PlaySpecialEffectByAnimationID(std::int32_t entityId, std::int32_t fxSetId) {
    const ConfAnimationFxSet* set = SheetRow<ConfAnimationFxSet>(fxSetId, "ConfAnimationFxSet");
    if (!set) return;
    for (std::int32_t id : set->specialeffectid_list()) Play(entityId, id);
}

void SpecialEffectManager::Play(std::int32_t entityId, std::int32_t specialId) {
    if (const ConfSkillSpecial* row = SheetRow<ConfSkillSpecial>(specialId, "ConfSkillSpecial"))
        PlaySpecialEffectByDesString(entityId, row->effect1());
}

void SpecialEffectManager::PlaySpecialEffectByDesString(std::int32_t entityId, std::string_view description) {
    if (description.empty()) return;
    const std::vector<std::string_view> parts = Split(description, '#');
    // Exactly one '#' is required; a text with none or with two is ignored without a log entry.
    if (parts.size() != 2) return;
    std::string word(Trim(parts[0]));
    // Makes the kind word case-insensitive. The unsigned char cast matters because std::tolower is
    // undefined for negative char values.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    int type = 2;
    if (word == "shake") {
        type = static_cast<int>(TSpecialEffectType::Shake);
    } else if (word == "transformation") {
        type = static_cast<int>(TSpecialEffectType::Transformation);
    } else if (!ReadNumber(word, type)) {
        engine::Debug::LogError("SpecialEffectManager: no special effect kind \"" + word + "\"");
        type = 2;
    }
    std::unique_ptr<SpecialEffectBase> effect = GetSpecialEffectByType(type);
    if (!effect) return;
    effect->set_EntityID(entityId);
    // Play runs whatever Parse returns: "transformation#5:abc" logs the bad time and still calls
    // Transformation with id 5 and time 0.
    effect->Parse(parts[1]);
    effect->Play();
}

// The cases must match the values of TSpecialEffectType; a new kind needs its enum value, its word
// above and a case here.
std::unique_ptr<SpecialEffectBase> SpecialEffectManager::GetSpecialEffectByType(int type) {
    switch (type) {
        case 0: return std::make_unique<ShakeCameraSpecialEffect>();
        case 1: return std::make_unique<TransformationSpecialEffect>();
        default: return nullptr;
    }
}

}  // namespace zt
